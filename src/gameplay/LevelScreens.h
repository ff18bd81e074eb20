#pragma once
// What the level sequence needs of the screens, and the hub's three level events.
//
// The UI hub implements this contract and the level sequence holds it as its `_ui`: the hub
// decides *when* the player goes back, restarts or moves on and raises one of its events; the
// sequence decides *what happens to the level*. The contract sits here, below the screens, so
// that the sequence never includes the screens' folder.

#include <functional>

#include "platform/events/Event.h"

namespace woffin {

class ILevelScreens {
 public:
  virtual ~ILevelScreens() = default;

  // Raised when the player has gone back to the main menu.
  Event<> BackwardClicked;
  // Raised when the player restarts the level.
  Event<> RestartClicked;
  // Raised when the player moves on (after a win, or after a skip).
  Event<> NextClicked;

  // true: a level was won, show the level-complete panel after the hub's delay;
  // false: a level is being (re)spawned, fade the panel out.
  virtual void ChangeCompletePanelState(bool state) = 0;
  // Refreshes the main menu's level label.
  virtual void RaiseLevelCounter() = 0;
  // The in-level overlay's level label (`InGameOverlay.SetLevelText`).
  virtual void SetOverlayLevelText() = 0;
  // The level-failed panel (`LoseLevelPanel.Open` / `Close`).
  virtual void OpenLoseLevelPanel() = 0;
  virtual void CloseLoseLevelPanel() = 0;
  // Shows the bonus-level offer; `closeAction` runs once when it closes (by then the bonus flag
  // is set if the player watched its advert).
  virtual void OfferBonusLevel(std::function<void()> closeAction) = 0;
};

}  // namespace woffin
