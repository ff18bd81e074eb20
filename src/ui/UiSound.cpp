/*
 * Passes a clip to the audio manager, or drops it when there is none.
 */
#include "ui/UiSound.h"

#include "audio/AudioManager.h"

namespace woffin {

void PlayUiSfx(AudioClipId id) {
  if (AudioManager* manager = AudioManager::instance.get()) manager->PlaySfx(id);
}

}  // namespace woffin
