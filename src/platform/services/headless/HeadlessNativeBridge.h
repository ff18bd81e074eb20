/*
 * Stores vibrations, cancellations and toasts in one list, so a test can check their order across
 * kinds. Nothing vibrates or is displayed.
 */
#pragma once
// A native bridge that records every call for tests to inspect.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/NativeBridge.h"

namespace woffin {

class HeadlessNativeBridge final : public NativeBridge {
 public:
  struct Call {
    // Tells which other field carries data: milliseconds for Vibrate, text for Toast, neither for
    // CancelVibration.
    enum class Kind { Vibrate, CancelVibration, Toast } kind;
    std::int64_t milliseconds = 0;
    std::string text;
  };

  void Vibrate(std::int64_t milliseconds) override { calls_.push_back({Call::Kind::Vibrate, milliseconds, {}}); }
  void CancelVibration() override { calls_.push_back({Call::Kind::CancelVibration, 0, {}}); }
  void ShowToast(std::string_view text) override { calls_.push_back({Call::Kind::Toast, 0, std::string(text)}); }

  const std::vector<Call>& calls() const { return calls_; }
  // Builds a new list of durations in call order; vibrate 20, cancel, vibrate 50 gives {20, 50}.
  std::vector<std::int64_t> vibrations() const {
    std::vector<std::int64_t> out;
    for (const Call& c : calls_)
      if (c.kind == Call::Kind::Vibrate) out.push_back(c.milliseconds);
    return out;
  }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace woffin
