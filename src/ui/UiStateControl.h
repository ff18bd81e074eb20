#pragma once
// The back key (the Android back button, Escape on the desktop). Each press: nothing while a
// popup that forbids it shows; else the first showing popup of `listPopup` closes; else, out of
// play, the exit popup toggles; in play, the in-play options toggle.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace woffin {

class OptionsPanel;

class UiStateControl : public Component {
 public:
  bool isPlaying = false;  // kept by UIHandler::ActiveUIGamePlay
  Ref<OptionsPanel> playingSetting;
  Ref<GameObject> popupExit;
  std::vector<Ref<GameObject>> listPopup;          // closed by the back key, in priority order
  std::vector<Ref<GameObject>> listPupupCantBack;  // while one shows, the back key does nothing

  void Update() override;
  void Back();
  bool PopupCantBackIsActive() const;
  int IndexPopupActive() const;
};

}  // namespace woffin
