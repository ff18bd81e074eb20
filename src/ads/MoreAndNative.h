#pragma once
// Carried by the panels that show the medium rectangle while they are open: when the panel's
// object becomes active it shows the rectangle (or, with `enableShowRectangle` off, takes a
// rectangle that is showing away); when it becomes inactive with `hideOnDisable` set it hides the
// rectangle, which brings the bottom banner back. `MoreGame()` opens another game of ours.
//
// A popup opened over such a panel (the daily bonus over the menu, the rating over the complete
// panel) carries one with `enableShowRectangle` and `hideOnDisable` off: the rectangle would lie
// over its lower buttons. While it is open no panel shows the rectangle; when the last such popup
// closes, the rectangle comes back if a panel that shows it is still open beneath.

#include <string>

#include "platform/scene/Component.h"

namespace woffin {

class MoreAndNative : public Component {
 public:
  bool enableShowRectangle = true;
  bool hideOnDisable = true;
  // The cross-promotion page (a setting of the account file); empty opens nothing.
  std::string moreGameLink;

  void MoreGame();

  void OnEnable() override;
  void OnDisable() override;

  // True while a popup that keeps the rectangle off is open.
  static bool KeepsRectangleOff() { return openClearing_ > 0; }

 private:
  // How many panels that show the rectangle are open, and how many popups that keep it off.
  static int openShowing_;
  static int openClearing_;
  bool clearing_ = false;
};

}  // namespace woffin
