#pragma once
// The desktop's native bridge: vibration through SDL's haptic rumble on the first device that
// supports it (a game pad, say). Without one, vibration requests are written to the log at info
// level; toasts always are.

#include <cstdint>
#include <string_view>

#include "platform/services/NativeBridge.h"

struct _SDL_Haptic;

namespace woffin {

class SdlHaptics final : public NativeBridge {
 public:
  SdlHaptics();
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool hasDevice() const { return device_ != nullptr; }

  void Vibrate(std::int64_t milliseconds) override;
  void CancelVibration() override;
  void ShowToast(std::string_view text) override;

 private:
  _SDL_Haptic* device_ = nullptr;
  bool subsystem_ = false;
};

}  // namespace woffin
