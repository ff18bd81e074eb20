// The ad manager over a period earned on the ad-free offer: an interstitial asked for while at
// least a whole second of the period is left is skipped (its continuation runs at once), one
// asked for after it is shown, and a clock set back does not stretch the period.

#include "platform/clock/Clock.h"
#include "rewards/RemoveAdsPanel.h"
#include "tests/ads/AdsFixture.h"
#include "tests/rewards/RewardsFixture.h"

namespace woffin::testing {
namespace {

using rewards_test::LocalAt;

class AdFreeInterstitialTest : public AdsTest {
 protected:
  ManualClock clock{DateTime::UnixEpoch(), 60};
  ScopedClock scopedClock{clock};
};

TEST_F(AdFreeInterstitialTest, SkippedWhileThePeriodRunsShownOnceItHasEnded) {
  struct Case {
    const char* name;
    DateTime now;
    bool shown;
  };
  // One advert watched at 10:00 earns the period to 10:10.
  const Case cases[] = {
      {"as it is earned", LocalAt(2027, 3, 10, 10), false},
      {"one second left", LocalAt(2027, 3, 10, 10, 9, 59), false},
      {"half a second left", LocalAt(2027, 3, 10, 10, 9, 59, 5'000'000), true},
      {"at its end", LocalAt(2027, 3, 10, 10, 10), true},
      {"a minute after", LocalAt(2027, 3, 10, 10, 11), true},
      {"clock set back before it was earned", LocalAt(2027, 3, 10, 9, 30), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.mediation.interstitialReady = true;
    world.mediation.ClearCalls();
    ads->doneAdsInterval = true;
    AdsManager::actionFullAds = nullptr;
    clock.SetLocalNow(LocalAt(2027, 3, 10, 10));
    world.saveFile.SaveLong("remainingTimeRemoveAds",
                            DateTime::Now().AddMinutes(RemoveAdsPanel::kMinutesPerAdvert).ticks());
    clock.SetLocalNow(c.now);
    const auto runs = RequestInterstitial();
    EXPECT_EQ(Shows(), c.shown ? 1 : 0);
    EXPECT_EQ(*runs, c.shown ? 0 : 1) << "a skipped advert's continuation runs at once";
  }
}

}  // namespace
}  // namespace woffin::testing
