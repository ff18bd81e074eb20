#pragma once
// Whether the ad-free period earned by watching adverts is running: the save-file store keeps its
// end under "remainingTimeRemoveAds" as a local date-time in 100 ns ticks.

#include <cstdint>
#include <string_view>

namespace woffin {

class AdsHelper {
 public:
  static constexpr std::string_view kRemainingTimeRemoveAds = "remainingTimeRemoveAds";
  // The longest period the offer can grant in one go: three adverts of ten minutes.
  static constexpr std::int64_t kLongestPeriodSeconds = 3 * 10 * 60;

  // Whole seconds from now to the stored end, truncated toward zero; negative once it has
  // passed. An end further ahead than the longest period can only come from a clock set back
  // after the period was earned: it counts as over (0), so setting the clock back never
  // lengthens the period.
  static std::int64_t RemainingSeconds();
  // True while at least one whole second of the period remains.
  static bool skipAdsIsActive();
};

}  // namespace woffin
