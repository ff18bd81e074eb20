#pragma once
// Tells the player, on whatever screen is up, that their progress is not being kept: a short
// toast ("Progress could not be saved") shown when a save of the record fails. It shows once
// while the failure lasts (the writer keeps trying: platform/stores/StoreWriter.h), goes as
// soon as a write succeeds, and a later failure shows it again. It takes no presses, and its time
// on screen waits while a full-screen advert covers the game (Input::heldByOverlay).

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

class SaveFailedToast : public Component {
 public:
  static constexpr const char* kMessage = "Progress could not be saved";
  // Unscaled seconds on screen, and of its fade in and out.
  static constexpr float kShowSeconds = 3.5f;
  static constexpr float kFadeSeconds = 0.25f;

  // The toast's picture (a child, hidden between showings) and its fade.
  Ref<GameObject> panel;
  Ref<CanvasGroup> fade;
  // Whether a store file's newest state is off the disk; the store writer's when empty.
  std::function<bool()> unstored;

  void Awake() override;
  void Update() override;

  // Times the toast has been shown.
  int showCount() const { return shows_; }

 private:
  void Hide();

  bool failing_ = false;
  float shownFor_ = -1;  // below 0 while hidden
  int shows_ = 0;
};

}  // namespace woffin
