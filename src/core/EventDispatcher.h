#pragma once
// A process-wide dispatcher of game events keyed by an enumeration (the game uses GameEvent).
// Each event has a multicast callback taking one untyped argument, with delegate semantics:
// registering an equal callback twice runs it twice, removing drops the last equal registration,
// and an event whose callbacks were all removed keeps an empty entry that notifies nobody.
// Bind member callbacks with EventCallback::Bind(this, &Panel::OnCoinChange) so that removing
// with an equal binding finds them; callbacks of destroyed components are skipped.
//
//   EventDispatcher<GameEvent>::Instance().RegisterEvent(GameEvent::coin_change, callback);
//   EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::coin_change, 50);

#include <any>
#include <map>

#include "core/EventSingleton.h"
#include "platform/events/Event.h"

namespace woffin {

using EventCallback = Delegate<const std::any&>;

template <class T>
class EventDispatcher : public EventSingleton<EventDispatcher<T>> {
 public:
  // The new callback runs after those already registered.
  void RegisterEvent(T eventId, EventCallback callback) { allCallbacks[eventId].Add(std::move(callback)); }

  void RemoveEvent(T eventId, const EventCallback& callback) {
    auto it = allCallbacks.find(eventId);
    if (it != allCallbacks.end()) it->second.Remove(callback);
  }

  // Runs the event's callbacks in registration order; nothing when it has none.
  void NotifyEvent(T eventId, const std::any& param = {}) {
    auto it = allCallbacks.find(eventId);
    if (it == allCallbacks.end() || it->second.empty()) return;
    // Invoke runs over a snapshot, so callbacks may register or remove during the call.
    it->second.Invoke(param);
  }

  void ClearEvent() { allCallbacks.clear(); }

  std::map<T, Event<const std::any&>> allCallbacks;
};

}  // namespace woffin
