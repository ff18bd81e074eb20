/*
 * Looks for a level above the hazard and vibrates if that level still grants it, or if there is no
 * level at all.
 */
#include "level_content/ContactVibration.h"

#include <cstdint>

#include "audio/Vibrate.h"
#include "gameplay/Level.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
constexpr std::int64_t kContactVibration = 250;
}

void VibrateOnContact(Component& hazard) {
  Level* level = hazard.gameObject().GetComponentInParent<Level>();
  if (level != nullptr && !level->TakeContactVibration()) return;
  Vibrate::Vibrated(kContactVibration);
}

}  // namespace woffin
