// The simulated advert SDK of runs without an account.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/services/SimulatedAdMediation.h"

namespace woffin::testing {
namespace {

struct Seen {
  std::vector<std::string> events;
  void Listen(SimulatedAdMediation& sdk) {
    const void* key = this;
    sdk.interstitial.loaded += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("loaded"); });
    sdk.interstitial.loadFailed += Delegate<std::string, AdError>::Keyed(key, [this](std::string, AdError) { events.push_back("loadFailed"); });
    sdk.interstitial.displayed += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("displayed"); });
    sdk.interstitial.displayFailed += Delegate<std::string, AdError, AdInfo>::Keyed(key, [this](std::string, AdError, AdInfo) { events.push_back("displayFailed"); });
    sdk.interstitial.hidden += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("hidden"); });
    sdk.interstitial.revenuePaid += Delegate<std::string, std::optional<AdInfo>>::Keyed(key, [this](std::string, std::optional<AdInfo> info) {
      events.push_back(info && info->revenue > 0 && info->revenue < 0.01 ? "revenue" : "revenue?");
    });
    sdk.rewarded.rewardReceived += Delegate<std::string, AdReward, AdInfo>::Keyed(key, [this](std::string, AdReward, AdInfo) { events.push_back("reward"); });
    sdk.rewarded.hidden += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("rewarded hidden"); });
  }
};

TEST(SimulatedAdverts, LoadsAnswerByTheirFillOnTheEnginesFramesNeverInsideTheCall) {
  struct Case {
    AdFill fill;
    double answeredBy;
    std::vector<std::string> events;
    bool ready;
  };
  const Case cases[] = {
      {AdFill::Fill, SimulatedAdMediation::kLoadSeconds + 0.05, {"loaded"}, true},
      {AdFill::NoFill, SimulatedAdMediation::kLoadSeconds + 0.05, {"loadFailed"}, false},
      {AdFill::Slow, SimulatedAdMediation::kSlowLoadSeconds + 0.05, {"loaded"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fill));
    HeadlessHost host;
    SimulatedAdMediation sdk(c.fill);
    sdk.Attach(host.engine());
    Seen seen;
    seen.Listen(sdk);
    sdk.LoadInterstitial("unit");
    EXPECT_TRUE(seen.events.empty());
    host.StepSeconds(c.answeredBy - 0.1);
    EXPECT_TRUE(seen.events.empty());
    host.StepSeconds(0.1);
    EXPECT_EQ(seen.events, c.events);
    EXPECT_EQ(sdk.IsInterstitialReady("unit"), c.ready);
  }
}

TEST(SimulatedAdverts, AShownAdvertIsDisplayedPaidAndHiddenAndARewardedOneGrantsFirst) {
  HeadlessHost host;
  SimulatedAdMediation sdk(AdFill::Fill);
  sdk.Attach(host.engine());
  Seen seen;
  seen.Listen(sdk);
  sdk.LoadInterstitial("i");
  sdk.LoadRewardedAd("r");
  host.StepSeconds(0.5);
  seen.events.clear();
  sdk.ShowInterstitial("i");
  EXPECT_FALSE(sdk.IsInterstitialReady("i"));
  host.StepSeconds(SimulatedAdMediation::kShowSeconds + 0.1);
  EXPECT_EQ(seen.events, (std::vector<std::string>{"displayed", "revenue", "hidden"}));
  seen.events.clear();
  sdk.ShowRewardedAd("r");
  host.StepSeconds(SimulatedAdMediation::kShowSeconds + 0.1);
  EXPECT_EQ(seen.events, (std::vector<std::string>{"reward", "rewarded hidden"}));
}

TEST(SimulatedAdverts, ShowingWithoutALoadedAdvertFailsToDisplay) {
  HeadlessHost host;
  SimulatedAdMediation sdk(AdFill::NoFill);
  sdk.Attach(host.engine());
  Seen seen;
  seen.Listen(sdk);
  sdk.ShowInterstitial("i");
  host.Step();
  EXPECT_EQ(seen.events, std::vector<std::string>{"displayFailed"});
}

TEST(SimulatedAdverts, AnEngineDestroyedFirstIsForgotten) {
  auto sdk = std::make_unique<SimulatedAdMediation>(AdFill::Fill);
  {
    HeadlessHost host;
    sdk->Attach(host.engine());
    sdk->LoadInterstitial("i");
    EXPECT_TRUE(sdk->attached());
  }
  EXPECT_FALSE(sdk->attached());
  sdk.reset();  // must not reach into the destroyed engine (the sanitizer build checks)
}

TEST(SimulatedAdverts, TheCommandLineNamesOfTheFills) {
  struct Case {
    const char* text;
    bool known;
    AdFill fill;
  };
  for (const Case c : {Case{"fill", true, AdFill::Fill}, Case{"no-fill", true, AdFill::NoFill},
                       Case{"slow", true, AdFill::Slow}, Case{"Fill", false, AdFill::Fill}, Case{"", false, AdFill::Fill}}) {
    SCOPED_TRACE(c.text);
    AdFill fill = AdFill::Fill;
    EXPECT_EQ(ParseAdFill(c.text, fill), c.known);
    if (c.known) {
      EXPECT_EQ(fill, c.fill);
    }
  }
}

}  // namespace
}  // namespace woffin::testing
