/*
 * Times the effect's removal by a coroutine, so its lifetime holds whether or not a sound is set
 * or finished.
 */
#include "level_content/Bang.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

void Bang::PlaySoundAndDestroy() {
  if (AudioSource* sound = _bangSound.get()) sound->Play();
  StartCoroutine(CrDestroy(_lifeTime));
}

Routine Bang::CrDestroy(float time) {
  co_await Wait(time);
  Destroy(&gameObject());
}

}  // namespace woffin
