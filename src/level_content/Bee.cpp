/*
 * Starts one endless tween to where the end point stands at that moment; Yoyo flies every second
 * loop backwards.
 */
#include "level_content/Bee.h"

#include "platform/tween/Tweens.h"

namespace woffin {

void Bee::LoopMove() {
  flight_ = DOMove(_model->transform(), _endPoint->transform().position(), _duration)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace woffin
