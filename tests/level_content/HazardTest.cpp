// What each hazard does when a walking dog runs into it, and the endless motion of bees and cars.

#include <gmock/gmock.h>

#include "LevelContentFixture.h"
#include "level_content/Bee.h"
#include "level_content/Car.h"
#include "services/TrackingClass.h"

namespace woffin::testing {
namespace {

// What one hazard must do to a dog that walks into it; the defaults describe the common case, a
// vibration and no sound.
struct ContactCase {
  std::string name;
  std::string hazard;      // the object, on the dog's way at about (0, 0)
  std::string failreason;  // after the contact; "before" is the reason the level started with
  bool vibrates = true;
  bool bangSound = false;  // only the wall plays the explosion's sound
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContactCase. It makes failure output show the case's name.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, because the fixture already brings the test base class;
// TestWithParam would bring a second one.
class HazardContactTest : public LevelContentFixture, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(HazardContactTest, ReactsThenLosesTheLevel) {
  const ContactCase& c = GetParam();
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(c.hazard));
  Frames(2);
  // The reason is static and outlives a test, so it gets a known marker once the level is running.
  // Cases that expect "before" thereby demand that the contact leaves it untouched.
  TrackingClass::failreason = "before";
  Draw({{0, -6, 0}, {0, 6, 0}});
  for (int i = 0; i < 150 && outcome.empty(); ++i) Frames(1);

  EXPECT_EQ(outcome, "lost");
  EXPECT_EQ(TrackingClass::failreason, c.failreason);
  // Compares the whole list, so a second vibration fails as surely as a missing one.
  EXPECT_EQ(services.nativeBridge.vibrations(), c.vibrates ? std::vector<std::int64_t>{250} : std::vector<std::int64_t>{});
  GameObject* bang = RootNamed("Bang");
  ASSERT_NE(bang, nullptr) << "an explosion where the dog was";
  const Vector3 dog = UnitAt(0).transform().position();
  EXPECT_NEAR(bang->transform().position().x, dog.x, 1e-4f);
  EXPECT_NEAR(bang->transform().position().y, dog.y, 1e-4f);
  // The dog walks up from y = -6 and the hazard is centred on 0, so a stop on contact leaves it
  // below 0.
  EXPECT_LT(dog.y, 0) << "stopped at the hazard, not at home";
  EXPECT_EQ(audio.Count("play explosion"), c.bangSound ? 1 : 0);
  Seconds(1.1f);
  // Looked up afresh: the earlier pointer must not be used once the explosion has removed itself.
  EXPECT_EQ(RootNamed("Bang"), nullptr) << "the explosion removes itself";
}

// Each hazard is kept practically still at (0, 0). The enemy's watch at (5, 9) is far from the
// dog's line, so it finds no target. The bee needs 100 s for 0.2 units and the car 100 s for 0.5,
// so in the 3 s of the loop the car moves at most 0.015. The lever at (4, -8) lies off the line,
// so the gate stays closed. The last argument turns case names into test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryHazard, HazardContactTest,
    ::testing::Values(
        ContactCase{"Enemy", R"({"Enemy": {"position": [0, 0], "detector": {"position": [5, 9], "radius": 0.1}}})",
                    "hit_enermy"},
        ContactCase{"Bee", R"({"Bee": {"position": [0, 0], "end": [0.2, 0], "duration": 100}})", "before"},
        ContactCase{"Car", R"({"Car": {"position": [0, 0], "end": [0.5, 0], "duration": 100}})", "hit_car"},
        ContactCase{"Rock", R"({"Rock": {"position": [0, 0]}})", "hit_rock"},
        ContactCase{"Wall", R"({"Wall": {"position": [0, 0], "size": [3, 0.6]}})", "hit_trap/wall", true, true},
        ContactCase{"ClosedGate",
                    R"({"Gates": {"color": "red", "gate": {"position": [0, 0], "size": [3, 0.6]}, "lever": {"position": [4, -8]}}})",
                    "before", false}),
    [](const auto& info) { return info.param.name; });

class HazardRepeatTest : public LevelContentFixture {};

// After the loss the swarm keeps flying over the stopped dog and touches it again and again:
// every touch still reaches the dog, but the player feels the loss once.
TEST_F(HazardRepeatTest, ASwarmPassingTheStoppedDogAgainVibratesOnce) {
  // The swarm flies along the dog's own line at 20 units a second and is back every 0.6 s. The 4 s
  // after the loss hold more than six round trips, so three touches is a loose lower bound.
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(
      R"({"Bee": {"position": [0, -3], "end": [0, 3], "duration": 0.3}})"));
  Frames(2);
  int touches = 0;
  // Subscribed before the line is drawn, so the touch that loses the level is counted as well.
  UnitAt(0).WasCollision += Delegate<>::Keyed(&touches, [&touches] { ++touches; });
  Draw({{0, -6, 0}, {0, 6, 0}});
  for (int i = 0; i < 150 && outcome.empty(); ++i) Frames(1);
  ASSERT_EQ(outcome, "lost");
  Seconds(4);
  ASSERT_GE(touches, 3) << "the swarm came back over the dog";
  EXPECT_EQ(services.nativeBridge.vibrations(), std::vector<std::int64_t>{250});
}

class HazardMotionTest : public LevelContentFixture {};

TEST_F(HazardMotionTest, ABeeSwarmFliesToItsEndAndBackEveryTwoLegs) {
  LoadContent(LevelText().Dog("Male", -4, -8).Home("Male", -4, 8).Object(
      R"({"Bee": {"position": [-2, 0], "end": [2, 1], "duration": 2}})"));
  // The flight is read from the child "Model", the part whose position follows the path.
  GameObject& model = *Find<Bee>().gameObject().Find("Model");
  auto at = [&] { return model.transform().position(); };
  Seconds(1);
  EXPECT_THAT(at(), Near(Vector3{0, 0.5f, 0})) << "half-way after 1 s, before any line is drawn";
  Seconds(1);
  EXPECT_THAT(at(), Near(Vector3{2, 1, 0}));
  Seconds(2);
  EXPECT_THAT(at(), Near(Vector3{-2, 0, 0})) << "back at the start every 4 s";
  // This makes 8.5 s in all: two round trips of 4 s and 0.5 s more, a quarter of a 2 s leg. Hence
  // x = -2 + 4 / 4 = -1 and y = 0.25, which also shows an even speed.
  Seconds(4.5f);
  EXPECT_THAT(at(), Near(Vector3{-1, 0.25f, 0})) << "and on without end";
}

TEST_F(HazardMotionTest, ACarDrivesToItsEndThenStartsOverFromItsStart) {
  LoadContent(LevelText().Dog("Male", -4, -8).Home("Male", -4, 8).Object(
      R"({"Car": {"position": [-3, 2], "end": [3, 2], "duration": 3}})"));
  Car& car = Find<Car>();
  auto x = [&] { return car.transform().position().x; };
  Seconds(1.5f);
  EXPECT_NEAR(x(), 0, 1e-3f);
  // The car covers 6 units in 3 s, or 0.04 in a frame of 0.02 s. After 2.98 s it is at 2.96, and
  // two frames later, at 3.02 s, it is at -2.96.
  Seconds(1.48f);
  EXPECT_NEAR(x(), 3 - 6 * 0.02f / 3, 1e-3f) << "one frame before the end";
  Frames(2);
  EXPECT_NEAR(x(), -3 + 6 * 0.02f / 3, 1e-3f) << "reappears at its start every 3 s";
  // Two whole loops later the car must be at the same spot, so no drift builds up from one loop to
  // the next.
  Seconds(6);
  EXPECT_NEAR(x(), -3 + 6 * 0.02f / 3, 1e-3f);
  EXPECT_TRUE(car.IsDriving());
}

TEST_F(HazardMotionTest, AHitCarStaysWhereItStopped) {
  // At 2 units in 40 s the car crawls along near the dog's line, so the dog is sure to run into
  // it.
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(
      R"({"Car": {"position": [-1, 0], "end": [1, 0], "duration": 40}})"));
  Draw({{0, -6, 0}, {0, 6, 0}});
  Seconds(2);
  ASSERT_EQ(outcome, "lost");
  Car& car = Find<Car>();
  const float stoppedAt = car.transform().position().x;
  // Still driving, the car would move 0.15 units in this time, which the exact comparison below
  // would catch.
  Seconds(3);
  EXPECT_FALSE(car.IsDriving());
  EXPECT_EQ(car.transform().position().x, stoppedAt);
}

}  // namespace
}  // namespace woffin::testing
