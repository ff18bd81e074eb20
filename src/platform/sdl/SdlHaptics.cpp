/*
 * Picks one rumble-capable device at construction and holds it until destruction. From then on
 * device_ alone decides whether a vibration or its cancelling goes to SDL or becomes a log line,
 * so callers work the same with or without hardware.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace woffin {

namespace {
constexpr float kRumbleStrength = 0.75f;
}

SdlHaptics::SdlHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("no haptics (") + SDL_GetError() + "); vibration is logged");
    return;
  }
  subsystem_ = true;
  for (int i = 0; i < SDL_NumHaptics() && device_ == nullptr; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic == nullptr) continue;
    // A device that opens but has no rumble, or whose rumble fails to start, is closed again and
    // the search goes on.
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device_ = haptic;
      Log::Info(std::string("vibration on ") + (SDL_HapticName(i) ? SDL_HapticName(i) : "a haptic device"));
    } else {
      SDL_HapticClose(haptic);
    }
  }
  if (device_ == nullptr) Log::Info("no haptic device with rumble; vibration is logged");
}

SdlHaptics::~SdlHaptics() {
  // The device is closed before the subsystem it belongs to shuts down.
  if (device_) SDL_HapticClose(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Vibrate(std::int64_t milliseconds) {
  if (device_ == nullptr) {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms (no haptic device)");
    return;
  }
  // Clamped before the unsigned cast: -1 would wrap to 4294967295, SDL's value for an endless
  // effect; 90,000 becomes 60,000.
  const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 0, 60'000));
  if (SDL_HapticRumblePlay(device_, kRumbleStrength, length) != 0)
    Log::Warning(std::string("rumble failed: ") + SDL_GetError());
}

void SdlHaptics::CancelVibration() {
  if (device_ == nullptr) {
    Log::Info("vibration cancelled (no haptic device)");
    return;
  }
  SDL_HapticRumbleStop(device_);
}

void SdlHaptics::ShowToast(std::string_view text) { Log::Info("toast: " + std::string(text)); }

}  // namespace woffin
