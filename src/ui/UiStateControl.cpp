/*
 * Polls the back key each frame and lets Back answer a press with the first case that applies, in
 * a fixed order. Which popups show is read from the scene at each press, while isPlaying has to be
 * kept current from outside.
 */
#include "ui/UiStateControl.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "ui/OptionsPanel.h"

namespace woffin {

namespace {
// An unset reference counts as hidden, and so does a popup whose parent is inactive.
bool Showing(const Ref<GameObject>& popup) { return popup && popup->activeInHierarchy(); }
}  // namespace

void UiStateControl::Update() {
  if (gameObject().engine().input().backKeyDown()) Back();
}

void UiStateControl::Back() {
  if (PopupCantBackIsActive()) return;
  if (const int index = IndexPopupActive(); index != -1) {
    listPopup[static_cast<std::size_t>(index)]->SetActive(false);
    return;
  }
  if (!isPlaying) {
    if (popupExit) popupExit->SetActive(!popupExit->activeSelf());
    return;
  }
  if (!playingSetting) return;
  GameObject& options = playingSetting->gameObject();
  options.SetActive(!options.activeSelf());
  // Read again after the toggle, so ShowPanel runs on opening but not on closing.
  if (options.activeSelf()) playingSetting->ShowPanel();
}

bool UiStateControl::PopupCantBackIsActive() const {
  for (const auto& popup : listPupupCantBack)
    if (Showing(popup)) return true;
  return false;
}

int UiStateControl::IndexPopupActive() const {
  for (std::size_t i = 0; i < listPopup.size(); ++i)
    if (Showing(listPopup[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace woffin
