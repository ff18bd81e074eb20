#pragma once
// The exit popup, toggled by the back key on the main menu (UiStateControl): "Quit" saves the
// player record and asks the platform to end the game; "Stay" closes the popup.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace woffin {

class PopupExit : public Component {
 public:
  Ref<Button> quitButton;  // scene wiring
  Ref<Button> stayButton;

  void OnEnable() override;
  void OnDisable() override;

  void QuitGame();
  void Stay();
};

}  // namespace woffin
