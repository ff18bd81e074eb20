#include "ui/PopupRate.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "player_data/PersistedKeys.h"
#include "ui/UiMotion.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {

// A value from `from` to `to` over `duration`, written to the group's opacity on every step.
Tween FadeAlpha(CanvasGroup& group, float from, float to, float duration) {
  group.SetAlpha(from);
  return FadeGroup(group, to, duration);
}

}  // namespace

void PopupRate::Awake() { canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

void PopupRate::OnEnable() {
  if (rateButton) rateButton->onClick() += Delegate<>::Bind(this, &PopupRate::Rate);
  if (laterButton) laterButton->onClick() += Delegate<>::Bind(this, &PopupRate::Close);
}

void PopupRate::OnDisable() {
  if (rateButton) rateButton->onClick() -= Delegate<>::Bind(this, &PopupRate::Rate);
  if (laterButton) laterButton->onClick() -= Delegate<>::Bind(this, &PopupRate::Close);
}

void PopupRate::Show() {
  if (!canvasGroup) return;
  Tweens::Kill(*canvasGroup);
  // Taps count again once it shows (a close still fading out had stopped them).
  canvasGroup->SetInteractable(true);
  FadeAlpha(*canvasGroup, 0, 1, kFade);
}

void PopupRate::ClickStar(int star) {
  current = star;
  for (std::size_t i = 0; i < starActive.size(); ++i)
    if (starActive[i]) starActive[i]->gameObject().SetActive(static_cast<int>(i) <= star);
}

void PopupRate::Rate() {
  PlayClickSound();
  Stores::SaveFile().SaveInt(keys::Rate, 1);
  if (!storeLink.empty()) Services::appInfo().OpenLink(storeLink);
  else Log::Warning("no store page is set: rating opens nothing");
  // One rating per showing: a second tap while it waits to close would open the store again.
  if (canvasGroup) canvasGroup->SetInteractable(false);
  StartCoroutine(CloseAfterRate());
}

Routine PopupRate::CloseAfterRate() {
  co_await Wait(kCloseAfterRate);
  Close();
}

void PopupRate::Close() {
  const Ref<GameObject> self(&gameObject());
  if (!canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  Tweens::Kill(*canvasGroup);
  canvasGroup->SetInteractable(false);
  FadeAlpha(*canvasGroup, 1, 0, kFade).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace woffin
