#pragma once
// Whether the ad-free period earned by watching adverts is running: the save-file store keeps its
// end under "remainingTimeRemoveAds" as a local date-time in 100 ns ticks.

#include <string_view>

namespace woffin {

class AdsHelper {
 public:
  static constexpr std::string_view kRemainingTimeRemoveAds = "remainingTimeRemoveAds";

  // True while at least one whole second of the period remains.
  static bool skipAdsIsActive();
};

}  // namespace woffin
