#pragma once
// The phone's vibrator, through the platform's native bridge. Requests are ignored when there is
// no settings record or vibration is switched off.

#include <cstdint>

namespace woffin {

class Vibrate {
 public:
  // Every caller in the game passes 250.
  static void Vibrated(std::int64_t miliseconds);
  static void Cancel();
  static bool IsAndroid() { return true; }
};

}  // namespace woffin
