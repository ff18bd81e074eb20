/*
 * Compares the stored end of the period with the local time; with no end stored, it counts as
 * over.
 */
#include "ads/AdsHelper.h"

#include "platform/clock/DateTime.h"
#include "platform/stores/Stores.h"

namespace woffin {

bool AdsHelper::skipAdsIsActive() {
  const std::int64_t endTicks = Stores::SaveFile().LoadLong(kRemainingTimeRemoveAds, 0);
  const TimeSpan remaining(endTicks - DateTime::Now().ticks());
  return remaining.WholeSeconds() > 0;
}

}  // namespace woffin
