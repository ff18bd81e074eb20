// The app-open advert: kept for 4 hours after its load, shown on the return to the foreground
// (the ad-free period too) and not while one is up or interstitials are switched off remotely,
// loaded again after it closes. The consent form: shown while consent is required, once; an
// answer is remembered, so the next start asks nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/AdsHelper.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/GDPRScript.h"
#include "platform/clock/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/ui/EventSystem.h"
#include "platform/services/desktop/ConsentFile.h"
#include "support/AdsTestWorld.h"
#include "support/TempDirectory.h"

namespace woffin::testing {
namespace {

// Drives the app-open manager and the consent script against a headless ad network and compares
// the network's counts of loads, shows and consent requests. A load asked for through the manager
// stays open until the test answers it with FillAppOpen or FailAppOpen, so a test can act between
// request and answer. The app-open tests run on a manual clock to place the expiry to the second.
// The last test uses the simulated network instead and carries an answer from one start to the
// next through a folder on disk.
class AppOpenTest : public ::testing::Test {
 protected:
  AppOpenTest() {
    // With no substitute surfaces in use, advert calls reach the real managers.
    AdSurfaces::Use(nullptr);
    world.PassLevels(5);
  }

  AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
  // Loads an advert and answers the load.
  HeadlessAppOpenAd* Load() {
    manager().LoadAd(nullptr);
    return world.network.FillAppOpen();
  }

  // Members are built in this order and destroyed in reverse: the manual clock is in place before
  // the world is made and until after it is gone.
  ManualClock clock{*DateTime::FromParts(2027, 1, 2, 10, 0, 0)};
  ScopedClock inPlace{clock};
  AdsTestWorld world;
};

TEST_F(AppOpenTest, AnAdvertIsValidForFourHoursAfterItsLoad) {
  Load();
  // Loaded at 10:00:00, the clock now reads 13:59:59 and the advert is still valid. One second
  // more makes it exactly four hours, which already counts as expired.
  clock.Advance(TimeSpan::FromHours(4) - TimeSpan::FromSeconds(1));
  EXPECT_TRUE(manager().IsAdAvailable());
  manager().LoadAd(nullptr);  // still valid: no new load
  EXPECT_EQ(world.network.appOpenLoads, 1);
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_FALSE(manager().IsAdAvailable());
  // Asking to show an expired advert presents nothing, so the count stays 0.
  manager().ShowAdIfAvailable();
  EXPECT_EQ(world.network.appOpenShows, 0);
  // An expired advert is replaced by a fresh load.
  manager().LoadAd(nullptr);
  EXPECT_EQ(world.network.appOpenLoads, 2);
  world.network.FillAppOpen();
  EXPECT_TRUE(manager().IsAdAvailable());
}

TEST_F(AppOpenTest, ReturningToTheForegroundShowsItUnlessAGateIsClosed) {
  struct Case {
    const char* name;
    int enableAdsv2_4;
    bool adFree;
    bool alreadyShowing;
    AppState state;
    int shows;
  };
  const Case cases[] = {
      {"back in the foreground", 1, false, false, AppState::Foreground, 1},
      {"gone to the background", 1, false, false, AppState::Background, 0},
      {"switched off remotely", 0, false, false, AppState::Foreground, 0},
      {"during the ad-free period, which stops interstitials only", 1, true, false, AppState::Foreground, 1},
      {"one already on the screen", 1, false, true, AppState::Foreground, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager is one shared instance, so an advert or a showing flag left by one case would
    // decide the next without this reset.
    AppOpenAdManager::ResetInstance();
    world.network.appOpenShows = 0;
    RemoteConfig::enableAdsv2_4 = c.enableAdsv2_4;
    // The ad-free period is stored as its end time in ticks: five minutes from now is a running
    // period, 0 is none.
    world.saveFile.SaveLong(AdsHelper::kRemainingTimeRemoveAds,
                            c.adFree ? DateTime::Now().AddMinutes(5).ticks() : 0);
    Load();
    // Set by hand after the load, so a valid advert is waiting and the flag alone can hold it
    // back.
    manager().isShowingAd = c.alreadyShowing;
    AdsManager* ads = nullptr;
    {
      BuildScope scope(world.host->engine());
      ads = &GameObject::Create("AdsManager").AddComponent<AdsManager>();
    }
    // Called directly, so the case does not depend on the network having answered and subscribed
    // the handler.
    ads->OnAppStateChanged(c.state);
    EXPECT_EQ(world.network.appOpenShows, c.shows);
    world.host->engine().Destroy(&ads->gameObject());
    world.host->Step();
  }
}

TEST_F(AppOpenTest, ClosingOrFailingDropsTheAdvertAndLoadsAnother) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "failed to present" : "closed");
    AppOpenAdManager::ResetInstance();
    // Loads are counted afresh for each case, but shows are not, which is why the show count below
    // is 1 in the first round and 2 in the second.
    world.network.appOpenLoads = 0;
    HeadlessAppOpenAd* ad = Load();
    manager().ShowAdIfAvailable();
    ad->opened();
    EXPECT_TRUE(manager().isShowingAd);
    manager().ShowAdIfAvailable();  // on the screen already
    EXPECT_EQ(world.network.appOpenShows, fails ? 2 : 1) << "counted across both cases";
    if (fails) ad->failedToPresent(AdError{1, "gone"});
    else ad->closed();
    // The replacement load was asked for by the manager itself and has not been answered yet, so
    // nothing is available although the load count is 2.
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_EQ(world.network.appOpenLoads, 2);
    if (!fails) {
      EXPECT_FALSE(manager().isShowingAd);
    }
  }
}

TEST_F(AppOpenTest, AFailedLoadLeavesNothingAndTheNextRequestLoadsAgain) {
  manager().LoadAd(nullptr);
  manager().LoadAd(nullptr);  // one load at a time
  EXPECT_EQ(world.network.appOpenLoads, 1);
  world.network.FailAppOpen("no fill");
  EXPECT_FALSE(manager().IsAdAvailable());
  // The failure must end the pending load; otherwise this request would be refused like the second
  // one above and the count would stay 1.
  manager().LoadAd(nullptr);
  EXPECT_EQ(world.network.appOpenLoads, 2);
}

// ---- consent

class ConsentTest : public ::testing::Test {
 protected:
  // Runs one frame after creating the script, by which time the request, and the form if one is
  // due, have gone out. Earlier scripts are not destroyed, so a second call acts as the next start
  // in the same world.
  GDPRScript& StartScript() {
    GDPRScript* script = nullptr;
    {
      BuildScope scope(world.host->engine());
      script = &GameObject::Create("GDPRScript").AddComponent<GDPRScript>();
      // Set before the first frame, because the request sent at the start carries it.
      script->testDeviceId = "device";
    }
    world.host->Step();
    return *script;
  }
  AdsTestWorld world;
};

TEST_F(ConsentTest, TheFormIsShownOnceWhileConsentIsRequiredAndNotAfterTheAnswer) {
  world.network.consentStatus = ConsentStatus::Required;
  StartScript();
  ASSERT_EQ(world.network.consentRequests.size(), 1u);
  EXPECT_EQ(world.network.consentRequests[0].debugGeography, 1);
  EXPECT_FALSE(world.network.consentRequests[0].tagForUnderAgeOfConsent);
  EXPECT_EQ(world.network.consentRequests[0].testDeviceHashedIds, std::vector<std::string>{"device"});
  EXPECT_EQ(world.network.consentFormShows, 1);
  world.network.AnswerConsentForm(ConsentStatus::Obtained);
  // A fresh form is loaded and held, not shown.
  EXPECT_EQ(world.network.consentFormLoads, 2);
  EXPECT_EQ(world.network.consentFormShows, 1);
  // The next start: the service remembers the answer.
  StartScript();
  // The counts are running totals, so 1 means that the second start showed nothing.
  EXPECT_EQ(world.network.consentFormShows, 1);
}

TEST_F(ConsentTest, NoFormIsShownWhenNotRequiredOrNoneIsAvailable) {
  struct Case {
    const char* name;
    ConsentStatus status;
    bool available;
    int loads;
  };
  // An available form is loaded whatever the status and merely not shown. Only the last row loads
  // none: consent is required there, but the service has no form to give.
  const Case cases[] = {
      {"not required", ConsentStatus::NotRequired, true, 1},
      {"obtained", ConsentStatus::Obtained, true, 1},
      {"not yet determined", ConsentStatus::Unknown, true, 1},
      {"no form available", ConsentStatus::Required, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.network.consentFormLoads = world.network.consentFormShows = 0;
    world.network.consentStatus = c.status;
    world.network.consentFormAvailable = c.available;
    StartScript();
    EXPECT_EQ(world.network.consentFormLoads, c.loads);
    EXPECT_EQ(world.network.consentFormShows, 0);
  }
}

// The simulated network asks on a first start, remembers the answer in the data folder, and
// asks nothing on the next start.
TEST(SimulatedConsent, TheAnswerIsRememberedAcrossStarts) {
  // The folder is all that the two starts share; each builds its own world and network.
  TempDirectory dir;
  auto start = [&](bool answer) {
    AdsTestWorld world;
    SimulatedAdNetwork network;
    network.SetDevelopmentDevice(true);
    // The remembered status goes in before the script runs, and the callback below writes the
    // player's answer back for the next start.
    network.SetConsentStatus(ReadRememberedConsent(dir.path()));
    network.consentAnswered = [&](ConsentStatus status, bool consented) { RememberConsent(dir.path(), status, consented); };
    ScopedAdSdks sdks(nullptr, &network);
    {
      BuildScope scope(world.host->engine());
      GameObject::Create("GDPRScript").AddComponent<GDPRScript>();
      GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }
    world.host->StepSeconds(0.2);
    GameObject* form = world.host->engine().FindRoot(test_advert::kConsentFormName);
    if (form != nullptr && answer) {
      GameObject* consent = form->Find("Consent");
      EXPECT_NE(consent, nullptr);
      if (consent != nullptr) world.host->TapAt(*consent);
      world.host->StepSeconds(0.2);
    }
    // The form may be gone after the tap, so its pointer is only compared with null here, not
    // followed.
    const bool shown = form != nullptr;
    // The world is declared first and would be destroyed last, so its host is ended by hand while
    // the network it uses still exists.
    world.host.reset();
    return shown;
  };
  EXPECT_TRUE(start(true));
  EXPECT_EQ(ReadRememberedConsent(dir.path()), ConsentStatus::Obtained);
  // The mask keeps the nine permission bits, which must be exactly read and write for the owner
  // and nothing for anyone else.
  EXPECT_EQ(std::filesystem::status(dir.path() / "consent.json").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(start(false));
}

}  // namespace
}  // namespace woffin::testing
