// Trigger-enter reports from the physics step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace woffin {
namespace {

// Records every trigger enter its object receives, as "self<-other".
class TriggerJournal : public Component {
 public:
  // The journal is held by reference, so the vector must outlive the component.
  explicit TriggerJournal(std::vector<std::string>& out) : out_(out) {}
  void OnTriggerEnter(Collider& other) override { out_.push_back(name() + "<-" + other.name()); }

 private:
  std::vector<std::string>& out_;
};

class TriggerTest : public ::testing::Test {
 protected:
  // Solid bodies get a journal as well as triggers, so a test sees the reports to both sides. The
  // box keeps its default size, one unit along each edge: centres 1.05 apart leave a gap of 0.05.
  GameObject& Body(const char* name, Vector3 position, bool trigger) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<BoxCollider>().SetTrigger(trigger);
    go.AddComponent<TriggerJournal>(reports);
    return go;
  }
  void Step() { host.Step(0.02f); }  // one physics step per frame

  // Declared before the host and so destroyed after it: the journals refer to this vector for as
  // long as the engine keeps them.
  std::vector<std::string> reports;
  HeadlessHost host;
};

TEST_F(TriggerTest, NewOverlapIsReportedOnceToBothObjects) {
  GameObject& a = Body("a", {0, 0, 0}, true);
  Body("b", {3, 0, 0}, false);
  Step();
  EXPECT_TRUE(reports.empty());

  // The face of a moves to x = 3, past the near face of b at 2.5.
  a.transform().SetPosition({2.5f, 0, 0});
  Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"a<-b", "b<-a"}));
  Step();
  Step();
  EXPECT_EQ(reports.size(), 2u) << "a lasting overlap is reported once";

  a.transform().SetPosition({0, 0, 0});
  // The step with the boxes apart is needed: moving away and back between two steps would look
  // like one lasting overlap.
  Step();
  a.transform().SetPosition({2.5f, 0, 0});
  Step();
  EXPECT_EQ(reports.size(), 4u) << "leaving and coming back is a new enter";
}

TEST_F(TriggerTest, TouchingFacesAtDistanceZeroCountNearMissesDoNot) {
  GameObject& a = Body("a", {0, 0, 0}, true);
  Body("b", {1.05f, 0, 0}, false);
  Step();
  EXPECT_TRUE(reports.empty()) << "0.05 apart";
  a.transform().SetPosition({0.1f, 0, 0});
  Step();
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(TriggerTest, TwoSolidCollidersOrTwoOfOneObjectAreNotReported) {
  Body("a", {0, 0, 0}, false);
  Body("b", {0.5f, 0, 0}, false);
  // Its trigger and its solid box share one place, 10 units from a and b, so the only overlap with
  // a trigger in it is within c itself.
  GameObject& c = Body("c", {10, 0, 0}, true);
  c.AddComponent<BoxCollider>();  // a second, solid collider on the same object
  Step();
  EXPECT_TRUE(reports.empty());
}

TEST_F(TriggerTest, SwitchingATriggerOnAtAnOverlapReportsIt) {
  GameObject& a = Body("a", {0, 0, 0}, true);
  Body("b", {0.5f, 0, 0}, false);
  auto* box = a.GetComponent<BoxCollider>();
  box->SetEnabled(false);
  Step();
  Step();
  EXPECT_TRUE(reports.empty());
  // Nothing has moved, so switching the collider on is the only thing that makes the overlap new.
  box->SetEnabled(true);
  Step();
  EXPECT_THAT(reports, ::testing::UnorderedElementsAre("a<-b", "b<-a"));
}

// A report that destroys or disables the other object must not crash or report to the dead.
class DisableOtherOnEnter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggerTest, AReportMaySwitchTheOtherObjectOff) {
  GameObject& a = Body("a", {0, 0, 0}, true);
  // Body has already added the journal, so a notes its report before this component switches b
  // off. The report to b is then still to come and must be dropped.
  a.AddComponent<DisableOtherOnEnter>();
  Body("b", {0.5f, 0, 0}, false);
  Step();
  EXPECT_EQ(reports, (std::vector<std::string>{"a<-b"})) << "b was switched off before its report";
}

}  // namespace
}  // namespace woffin
