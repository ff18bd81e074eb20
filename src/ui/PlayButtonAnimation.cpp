/*
 * Takes the scale found at the call as the base of the loop.
 */
#include "ui/PlayButtonAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace woffin {

void PlayButtonAnimation::Start() {
  _rectTransform = gameObject().GetComponent<RectTransform>();
  PlayAnimation();
}

void PlayButtonAnimation::PlayAnimation() {
  // Calling this again mid-pulse would take the enlarged scale as the new base.
  const Vector3 scale = transform().localScale();
  DOScale(transform(), scale + _offset, _duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace woffin
