// The game-event dispatcher: delegate semantics per event, in registration order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "platform/headless/HeadlessHost.h"

namespace woffin {
namespace {

// Exercises the one dispatcher shared by the whole process, which keeps a list of callbacks per
// event. Because that state outlives a test, the fixture clears it before and after each one. Most
// tests register Recorder callbacks, notify, and compare the labels gathered in seen. The later
// ones let a component subscribe through its enable and disable hooks, and let a callback remove
// itself while it runs.
class EventDispatcherTest : public ::testing::Test {
 protected:
  EventDispatcherTest() { dispatcher.ClearEvent(); }
  ~EventDispatcherTest() override { dispatcher.ClearEvent(); }

  // A callback that records `label` and the coin change it was given; equal to any other
  // recorder made with the same key.
  EventCallback Recorder(const void* key, std::string label) {
    // The text shows whether a parameter came along: label "a" with -250 gives "a=-250", and
    // without a parameter just "a". A parameter that is not an int makes any_cast throw.
    return EventCallback::Keyed(key, [this, label](const std::any& param) {
      seen.push_back(label + (param.has_value() ? "=" + std::to_string(std::any_cast<int>(param)) : ""));
    });
  }

  EventDispatcher<GameEvent>& dispatcher = EventDispatcher<GameEvent>::Instance();
  std::vector<std::string> seen;
  // Only the addresses matter, as identities for callbacks. The values are never read.
  int keyA = 0, keyB = 0;
};

TEST_F(EventDispatcherTest, OneProcessWideInstance) {
  EXPECT_EQ(&EventDispatcher<GameEvent>::Instance(), &dispatcher);
}

TEST_F(EventDispatcherTest, NotifyingAnEventNobodyRegisteredDoesNothing) {
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.NotifyEvent(GameEvent::notimenu_change);
  EXPECT_TRUE(seen.empty());
  // Notifying must look the event up without inserting an empty entry for it.
  EXPECT_FALSE(dispatcher.allCallbacks.contains(GameEvent::notimenu_change));
}

TEST_F(EventDispatcherTest, CallbacksRunInRegistrationOrderWithTheParameter) {
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyB, "b"));
  dispatcher.NotifyEvent(GameEvent::coin_change, -250);
  EXPECT_EQ(seen, (std::vector<std::string>{"a=-250", "b=-250"}));
}

TEST_F(EventDispatcherTest, AnEqualCallbackTwiceRunsTwiceAndRemovingOnceLeavesOne) {
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.NotifyEvent(GameEvent::coin_change, 50);
  EXPECT_EQ(seen.size(), 2u);
  seen.clear();
  // This is a newly made callback, not the registered object. It matches because both carry the
  // address of keyA.
  dispatcher.RemoveEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.NotifyEvent(GameEvent::coin_change, 50);
  EXPECT_EQ(seen, (std::vector<std::string>{"a=50"}));
}

TEST_F(EventDispatcherTest, RemovingDropsTheLastEqualRegistration) {
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "first"));
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyB, "other"));
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "last"));
  // The label plays no part in the match, only the key does. Of the two registrations under keyA
  // the later one goes, so "first" keeps its place ahead of "other".
  dispatcher.RemoveEvent(GameEvent::coin_change, Recorder(&keyA, "any label"));
  dispatcher.NotifyEvent(GameEvent::coin_change, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first=1", "other=1"}));
}

TEST_F(EventDispatcherTest, AfterEverySubscriberLeftTheEntryStaysEmptyAndNotifiesNobody) {
  dispatcher.RegisterEvent(GameEvent::notimenu_change, Recorder(&keyA, "menu"));
  dispatcher.RemoveEvent(GameEvent::notimenu_change, Recorder(&keyA, "menu"));
  dispatcher.RemoveEvent(GameEvent::notimenu_change, Recorder(&keyA, "menu"));  // nothing left to remove
  dispatcher.RemoveEvent(GameEvent::coin_change, Recorder(&keyA, "menu"));      // no entry at all
  dispatcher.NotifyEvent(GameEvent::notimenu_change);
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(dispatcher.allCallbacks.contains(GameEvent::notimenu_change));
  // Removing the last callback leaves an empty list behind, whereas removing from an event that
  // never had an entry does not create one.
  EXPECT_TRUE(dispatcher.allCallbacks.at(GameEvent::notimenu_change).empty());
  EXPECT_FALSE(dispatcher.allCallbacks.contains(GameEvent::coin_change));
}

TEST_F(EventDispatcherTest, ClearEventRemovesEveryEntry) {
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyA, "a"));
  dispatcher.RegisterEvent(GameEvent::notimenu_change, Recorder(&keyB, "b"));
  dispatcher.ClearEvent();
  dispatcher.NotifyEvent(GameEvent::coin_change, 3);
  dispatcher.NotifyEvent(GameEvent::notimenu_change);
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(dispatcher.allCallbacks.empty());
}

// A panel that subscribes while enabled, as the screens do.
struct CoinPanel : Component {
  std::vector<int> changes;
  void OnEnable() override {
    EventDispatcher<GameEvent>::Instance().RegisterEvent(GameEvent::coin_change,
                                                         EventCallback::Bind(this, &CoinPanel::OnCoinChange));
  }
  // Bind builds a second callback here, so removal works only because two bindings of the same
  // object and method compare equal. Otherwise the panel would stay registered while disabled and
  // be called again.
  void OnDisable() override {
    EventDispatcher<GameEvent>::Instance().RemoveEvent(GameEvent::coin_change,
                                                       EventCallback::Bind(this, &CoinPanel::OnCoinChange));
  }
  // Expects the coin change as an int. A notification with no parameter or another type would
  // throw here.
  void OnCoinChange(const std::any& param) { changes.push_back(std::any_cast<int>(param)); }
};

TEST_F(EventDispatcherTest, MemberCallbacksBoundTwiceCompareEqualSoAPanelCanLeave) {
  HeadlessHost host;
  auto& object = GameObject::Create("Shop");
  auto& panel = object.AddComponent<CoinPanel>();
  // Adding the component to an active object has already enabled it, so the 50 arrives without any
  // further call.
  dispatcher.NotifyEvent(GameEvent::coin_change, 50);
  object.SetActive(false);
  dispatcher.NotifyEvent(GameEvent::coin_change, -100);  // not enabled: not reached
  object.SetActive(true);
  dispatcher.NotifyEvent(GameEvent::coin_change, 7);
  EXPECT_EQ(panel.changes, (std::vector<int>{50, 7}));
  // Two enables with one disable between them leave a single registration, so a later change would
  // be recorded once.
  EXPECT_EQ(dispatcher.allCallbacks.at(GameEvent::coin_change).size(), 1u);
}

TEST_F(EventDispatcherTest, CallbacksMayRemoveThemselvesWhileBeingNotified) {
  // The callback shortens the list that is being walked. The one registered after it must still
  // get the first notification, giving "once" and "b=1", and the second notification reaches only
  // "b=2".
  EventCallback self = EventCallback::Keyed(&keyA, [&](const std::any&) {
    seen.push_back("once");
    // The function can be null because this callback is only compared by its key and never run.
    dispatcher.RemoveEvent(GameEvent::coin_change, EventCallback::Keyed(&keyA, nullptr));
  });
  dispatcher.RegisterEvent(GameEvent::coin_change, self);
  dispatcher.RegisterEvent(GameEvent::coin_change, Recorder(&keyB, "b"));
  dispatcher.NotifyEvent(GameEvent::coin_change, 1);
  dispatcher.NotifyEvent(GameEvent::coin_change, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"once", "b=1", "b=2"}));
}

}  // namespace
}  // namespace woffin
