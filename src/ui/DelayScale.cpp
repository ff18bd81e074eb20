#include "ui/DelayScale.h"

#include "platform/tween/Tweens.h"

namespace woffin {

void DelayScale::Awake() { targetScale = transform().localScale(); }

void DelayScale::OnEnable() {
  DOKill(transform());  // a second show restarts the pop-in instead of racing the first
  transform().SetLocalScale(Vector3::zero());
  DOScale(transform(), targetScale, kDuration).SetDelay(delayTime);
}

}  // namespace woffin
