// Scene singletons: one instance, found or made on demand, kept across scene loads; a later
// duplicate removes its own object.
#include <gtest/gtest.h>

#include "core/MonoSingleton.h"
#include "platform/headless/HeadlessHost.h"

namespace woffin {
namespace {

// The tests load scenes into a headless engine, ask for the probe's instance and then count the
// probes left in the scene. The probe runs the shared singleton Awake first and its own counter
// second, so a second awakening of the same probe would show. Where an object is expected to go
// away, a Step comes before the check, because destruction takes effect during the frame and not
// at the call.
struct BannerProbe : MonoSingleton<BannerProbe> {
  int awakes = 0;
  void Awake() override {
    // This override replaces the base Awake, so without the explicit call the singleton's own work
    // there would never run for the probe.
    MonoSingleton<BannerProbe>::Awake();
    ++awakes;
  }
};

// Adds up the probes in every root's hierarchy, so a leftover second one is noticed even while
// Instance() keeps returning the first.
int CountObjectsWith(Engine& engine) {
  int count = 0;
  for (const auto& root : engine.roots())
    count += static_cast<int>(root->GetComponentsInChildren<BannerProbe>(true).size());
  return count;
}

class MonoSingletonTest : public ::testing::Test {
 protected:
  MonoSingletonTest() {
    // Scene 1 carries an authored probe when `authored` is set; scene 0 is empty.
    host.engine().RegisterScene(0, [](Engine&) {});
    // The builder captures the fixture and reads `authored` when the scene loads, so a test sets
    // the flag after construction but before the load.
    host.engine().RegisterScene(1, [this](Engine&) {
      if (authored) GameObject::Create("Authored").AddComponent<BannerProbe>();
    });
  }
  HeadlessHost host;
  bool authored = false;
};

TEST_F(MonoSingletonTest, InstanceWithNoneInTheSceneMakesOneObjectNamedAfterTheTypeThatSurvivesLoads) {
  host.engine().LoadSceneImmediately(0);
  BannerProbe& made = BannerProbe::Instance();
  EXPECT_EQ(&BannerProbe::Instance(), &made);
  EXPECT_EQ(made.gameObject().name(), "BannerProbe");
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
  EXPECT_EQ(made.awakes, 1);

  host.engine().LoadSceneImmediately(0);
  host.Step();
  ASSERT_NE(host.engine().FindRoot("BannerProbe"), nullptr) << "the singleton's object survives the load";
  EXPECT_EQ(&BannerProbe::Instance(), &made);
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
}

TEST_F(MonoSingletonTest, InstanceTakesAnExistingComponentOfTheScene) {
  authored = true;
  host.engine().LoadSceneImmediately(1);
  BannerProbe& found = BannerProbe::Instance();
  EXPECT_EQ(found.gameObject().name(), "Authored");
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
}

TEST_F(MonoSingletonTest, ADuplicateInALaterSceneDestroysItsOwnObject) {
  authored = true;
  host.engine().LoadSceneImmediately(1);
  BannerProbe& first = BannerProbe::Instance();
  host.engine().LoadSceneImmediately(1);  // builds a second authored probe
  host.Step();
  EXPECT_EQ(&BannerProbe::Instance(), &first);
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
  int authoredRoots = 0;
  for (const auto& root : host.engine().roots()) authoredRoots += root->name() == "Authored";
  EXPECT_EQ(authoredRoots, 1) << "the duplicate's whole object is gone, the first one stays";
}

TEST_F(MonoSingletonTest, InstanceAskedWhileASceneIsBuildingStillMakesOnlyOne) {
  host.engine().RegisterScene(2, [](Engine&) {
    // Both calls run inside the scene builder; the second must find what the first made, or the
    // count below would be 2.
    BannerProbe::Instance();
    BannerProbe::Instance();
  });
  host.engine().LoadSceneImmediately(2);
  host.Step();
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
  EXPECT_EQ(BannerProbe::Instance().awakes, 1);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceReadsAsMissingAndIsMadeAgain) {
  BannerProbe& made = BannerProbe::Instance();
  Destroy(&made.gameObject());
  host.Step();
  // Asked before Instance(), which would make a new probe and hide that the old one is gone.
  EXPECT_FALSE(BannerProbe::HasInstance());
  EXPECT_EQ(BannerProbe::Instance().gameObject().name(), "BannerProbe");
  EXPECT_EQ(CountObjectsWith(host.engine()), 1);
}

}  // namespace
}  // namespace woffin
