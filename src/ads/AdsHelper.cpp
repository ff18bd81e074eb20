/*
 * Works out what is left of the ad-free period. With nothing stored the end is tick 0, long past,
 * so the period counts as over.
 */
#include "ads/AdsHelper.h"

#include "platform/clock/DateTime.h"
#include "platform/stores/Stores.h"

namespace woffin {

std::int64_t AdsHelper::RemainingSeconds() {
  const std::int64_t endTicks = Stores::SaveFile().LoadLong(kRemainingTimeRemoveAds, 0);
  const std::int64_t seconds = TimeSpan(endTicks - DateTime::Now().ticks()).WholeSeconds();
  // 1800 seconds ahead still counts; 1801 gives 0.
  return seconds > kLongestPeriodSeconds ? 0 : seconds;
}

bool AdsHelper::skipAdsIsActive() { return RemainingSeconds() > 0; }

}  // namespace woffin
