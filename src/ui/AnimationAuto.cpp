/*
 * Starts one endless tween on the component's own transform; the random delay and duration keep
 * several such objects from moving in step.
 */
#include "ui/AnimationAuto.h"

#include "platform/random/Random.h"
#include "platform/tween/Tweens.h"

namespace woffin {

void AnimationAuto::Start() {
  Random& random = Random::Shared();
  const float delay = random.Range(0.0f, 0.1f);
  Tween tween;
  if (animationType == AnimationType::scale)
    tween = DOScale(transform(), ToTarget, random.Range(0.2f, 0.3f));
  else
    tween = DOLocalRotate(transform(), {0, 0, -2}, random.Range(0.6f, 0.75f));
  // Yoyo plays every second leg backwards, so the motion returns to its starting pose without a
  // jump.
  tween.SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo).SetDelay(delay);
}

}  // namespace woffin
