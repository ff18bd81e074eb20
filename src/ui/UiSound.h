#pragma once
// The sounds the screens play, through the audio manager when there is one.

#include "audio/AudioClipId.h"

namespace woffin {

// AudioManager.PlaySfx when a manager runs; nothing otherwise (tests and tools without sound).
void PlayUiSfx(AudioClipId id);
// The button click every screen plays.
inline void PlayClickSound() { PlayUiSfx(AudioClipId::buttonClick); }

}  // namespace woffin
