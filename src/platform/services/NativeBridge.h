#pragma once
// The platform's native calls the game needs: the vibrator and short toast messages.

#include <cstdint>
#include <string_view>

namespace woffin {

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void CancelVibration() = 0;
  virtual void ShowToast(std::string_view text) = 0;
};

}  // namespace woffin
