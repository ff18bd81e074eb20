#pragma once
// The native bridge of the desktop window: vibration through SDL haptics, toasts shown on the
// game's screen (and written to the log).

#include <string>

#include "platform/log/Log.h"
#include "platform/sdl/SdlHaptics.h"
#include "platform/sdl/Toasts.h"

namespace woffin {

class DesktopNativeBridge final : public NativeBridge {
 public:
  explicit DesktopNativeBridge(Toasts& toasts) : toasts_(toasts) {}

  void Vibrate(std::int64_t milliseconds) override { haptics_.Vibrate(milliseconds); }
  void CancelVibration() override { haptics_.CancelVibration(); }
  void ShowToast(std::string_view text) override {
    Log::Info("toast: " + std::string(text));
    toasts_.Show(std::string(text));
  }

 private:
  Toasts& toasts_;
  SdlHaptics haptics_;
};

}  // namespace woffin
