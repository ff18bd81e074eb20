/*
 * Plays the popup's opening and closing as sequences that share one handle, sequence_. Enabling
 * resets opacity and scale, then fades in and grows the body; CloseObject replaces whatever is
 * running with the reverse and deactivates the popup at its end. Without a canvas group or body,
 * both skip the motion.
 */
#include "ui/PopupNoInternet.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/UiMotion.h"
#include "ui/UiSound.h"

namespace woffin {

CanvasGroup* PopupNoInternet::Group() { return gameObject().GetComponent<CanvasGroup>(); }

// Replaces the handle with an empty one, so that a killed sequence is not kept.
void PopupNoInternet::KillSequence() {
  sequence_.Kill();
  sequence_ = Sequence();
}

void PopupNoInternet::OnEnable() {
  if (btnClose) {
    btnClose->SetInteractable(true);
    btnClose->onClick() += Delegate<>::Bind(this, &PopupNoInternet::CloseObject);
  }
  CanvasGroup* group = Group();
  if (group == nullptr || !mainContent) return;
  KillSequence();
  // Every activation starts from nothing, whatever the last one left.
  group->SetAlpha(0);
  mainContent->transform().SetLocalScale(Vector3::zero());
  // The steps follow one another: the body stays at zero scale during the 0.5 s fade, then springs
  // up over 1 s.
  sequence_ = Tweens::Sequence()
                  .Append(FadeGroup(*group, 1, kFadeIn))
                  .Append(DOScale(mainContent->transform(), 1.0f, kGrow).SetEase(Ease::OutElastic));
  sequence_.OnComplete([this] { sequence_ = Sequence(); });
}

void PopupNoInternet::OnDisable() {
  if (btnClose) btnClose->onClick() -= Delegate<>::Bind(this, &PopupNoInternet::CloseObject);
}

void PopupNoInternet::CloseObject() {
  if (btnClose) btnClose->SetInteractable(false);
  PlayClickSound();
  CanvasGroup* group = Group();
  if (group == nullptr || !mainContent) {
    gameObject().SetActive(false);
    return;
  }
  KillSequence();
  // The closing sequence may finish after the popup or its body is gone, so its callback holds
  // references and tests self before it touches any member.
  const Ref<GameObject> self(&gameObject());
  const Ref<GameObject> content = mainContent;
  sequence_ = Tweens::Sequence()
                  .Append(FadeGroup(*group, 0, kFadeOut))
                  .Append(DOScale(mainContent->transform(), 0.0f, kShrink).SetEase(Ease::OutElastic));
  sequence_.OnComplete([this, self, content] {
    if (!self) return;
    if (CanvasGroup* g = Group()) g->SetAlpha(0);
    if (content) content->transform().SetLocalScale(Vector3::zero());
    sequence_ = Sequence();
    self->SetActive(false);
  });
}

}  // namespace woffin
