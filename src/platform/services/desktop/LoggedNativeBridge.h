#pragma once
// The native bridge of a desktop without a vibrator: each call becomes an info line in the log.

#include <string>

#include "platform/log/Log.h"
#include "platform/services/NativeBridge.h"

namespace woffin {

class LoggedNativeBridge final : public NativeBridge {
 public:
  void Vibrate(std::int64_t milliseconds) override {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms (no vibrator on this device)");
  }
  void CancelVibration() override { Log::Info("vibration cancelled (no vibrator on this device)"); }
  void ShowToast(std::string_view text) override { Log::Info("toast: " + std::string(text)); }
};

}  // namespace woffin
