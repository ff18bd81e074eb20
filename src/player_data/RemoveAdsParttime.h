#pragma once
// The ad-free period as the older version of the game kept it, taken over by the migration.

#include <cstdint>

namespace woffin {

struct RemoveAdsParttime {
  RemoveAdsParttime() = default;
  RemoveAdsParttime(bool isActive, int currentNoAdsStep, std::int64_t timeRemaining)
      : isActive(isActive), currentNoAdsStep(currentNoAdsStep), timeRemaining(timeRemaining) {}

  bool isActive = false;
  int currentNoAdsStep = 0;        // adverts watched towards the ad-free period
  std::int64_t timeRemaining = 0;  // end of the period, as date-time ticks

  bool operator==(const RemoveAdsParttime&) const = default;
};

}  // namespace woffin
