#pragma once
// Carried by the panels that show the medium rectangle while they are open: when the panel's
// object becomes active it shows the rectangle (or, with `enableShowRectangle` off, takes a
// rectangle that is showing away); when it becomes inactive with `hideOnDisable` set it hides the
// rectangle, which brings the bottom banner back. `MoreGame()` opens another game of ours.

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
};

}  // namespace woffin
