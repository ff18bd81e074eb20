#pragma once
// The level-failed screen: a plain panel that fades in. Its retry, skip and back-to-menu buttons
// are wired by the UI hub.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

class LoseLevelPanel : public Component {
 public:
  float _fadeDuration = 0.2f;
  Ref<CanvasGroup> _canvasGroup;  // found on the panel when created
  // The page of the maker's other games (a setting of the account file; empty: the button does
  // nothing).
  std::string moreGameLink;

  void Awake() override;
  // Shows the panel and fades it to full opacity from whatever opacity it has.
  void Open();
  // Hides the panel at once.
  void Close();
  void MoreGame();
};

}  // namespace woffin
