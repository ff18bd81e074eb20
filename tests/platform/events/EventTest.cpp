// Multicast events with delegate semantics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/headless/HeadlessHost.h"

namespace woffin {
namespace {

// Exercises an event as an ordered list of delegates that are compared by identity when one is
// removed. Two listener components record what they hear, with OnOther storing the negated value
// so that the two members can be told apart. The fixture's members are built in declaration order,
// so the host exists before the game objects are created.
struct Listener : Component {
  std::vector<int> heard;
  void OnLevel(int n) { heard.push_back(n); }
  void OnOther(int n) { heard.push_back(-n); }
};

class EventTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  Event<int> event;
  Listener& a = GameObject::Create("a").AddComponent<Listener>();
  Listener& b = GameObject::Create("b").AddComponent<Listener>();
};

TEST_F(EventTest, AddingTwiceRunsTwiceAndRemoveTakesTheLastEqualOne) {
  event += Delegate<int>::Bind(&a, &Listener::OnLevel);
  event += Delegate<int>::Bind(&b, &Listener::OnLevel);
  event += Delegate<int>::Bind(&a, &Listener::OnLevel);
  event.Invoke(1);
  EXPECT_EQ(a.heard, (std::vector<int>{1, 1}));

  // Removing drops the last registration of a: the order left is a, b.
  event -= Delegate<int>::Bind(&a, &Listener::OnLevel);
  EXPECT_EQ(event.size(), 2u);
  std::vector<std::string> order;
  Event<int> probe;
  // The size alone cannot tell which entry went, so these callbacks write their names. Removing by
  // the key &order must drop "third"; dropping the earlier match would leave "second", "third".
  probe += Delegate<int>::Keyed(&order, [&](int) { order.push_back("first"); });
  probe += Delegate<int>::Keyed(&a, [&](int) { order.push_back("second"); });
  probe += Delegate<int>::Keyed(&order, [&](int) { order.push_back("third"); });
  probe -= Delegate<int>::Keyed(&order, [](int) {});
  probe.Invoke(0);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

struct EqualityCase {
  const char* name;
  bool equal;
};

TEST_F(EventTest, EqualityIsByObjectAndMemberOrByKey) {
  // Both values are 0, so only their addresses tell the keys apart.
  const int keyA = 0, keyB = 0;
  auto bound = Delegate<int>::Bind(&a, &Listener::OnLevel);
  const std::vector<std::pair<Delegate<int>, bool>> cases = {
      {Delegate<int>::Bind(&a, &Listener::OnLevel), true},
      {Delegate<int>::Bind(&b, &Listener::OnLevel), false},
      {Delegate<int>::Bind(&a, &Listener::OnOther), false},
      {Delegate<int>::Keyed(&a, [](int) {}), false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(bound == cases[i].first, cases[i].second) << "case " << i;
  // The two lambdas have different types and bodies, yet the delegates are equal because the key
  // alone is compared. That is what lets a caller remove a keyed callback without having kept the
  // original.
  EXPECT_TRUE(Delegate<int>::Keyed(&keyA, [](int) {}) == Delegate<int>::Keyed(&keyA, [](int) { return; }));
  EXPECT_FALSE(Delegate<int>::Keyed(&keyA, [](int) {}) == Delegate<int>::Keyed(&keyB, [](int) {}));
}

TEST_F(EventTest, RemovingWhatWasNeverAddedAndRaisingEmptyDoNothing) {
  event -= Delegate<int>::Bind(&a, &Listener::OnLevel);
  EXPECT_TRUE(event.empty());
  event.Invoke(3);
  EXPECT_TRUE(a.heard.empty());
}

TEST_F(EventTest, ListenersMayUnsubscribeDuringTheCallWithoutSkippingOthers) {
  // This callback runs first and removes b in the middle of the raise. b still hears 7, as the
  // raise keeps to the list it started with, but it misses 8.
  event += Delegate<int>::Keyed(&event, [&](int) { event -= Delegate<int>::Bind(&b, &Listener::OnLevel); });
  event += Delegate<int>::Bind(&b, &Listener::OnLevel);
  event.Invoke(7);
  EXPECT_EQ(b.heard, (std::vector<int>{7})) << "the raise runs over the list as it was";
  event.Invoke(8);
  EXPECT_EQ(b.heard, (std::vector<int>{7}));
}

TEST_F(EventTest, CallbacksOfDestroyedComponentsAreSkipped) {
  event += Delegate<int>::Bind(&a, &Listener::OnLevel);
  event += Delegate<int>::Bind(&b, &Listener::OnLevel);
  // Nothing unsubscribes a here, so its delegate is still registered when the event is raised.
  // After the step the test must not read a.heard either, which is why b alone is checked.
  Destroy(&a.gameObject());
  host.Step();
  event.Invoke(5);  // would touch freed memory if a were called (the sanitizer build checks)
  EXPECT_EQ(b.heard, (std::vector<int>{5}));
}

}  // namespace
}  // namespace woffin
