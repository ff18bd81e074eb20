// How the screens reach adverts: the interstitials and rewarded adverts of every screen go to the
// collaborator their builder handed them (two sets of screens never share one), the banner calls
// reach the one banner seam, a screen that shows adverts has no way to be built without them, and
// the game scene's own collaborator hands the calls to the ad manager, or passes without one.

#include <cctype>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "ads/AdsManager.h"
#include "gameplay/Level.h"
#include "gameplay/LevelConfig.h"
#include "scenes/ui/PlayScene.h"
#include "support/AdsTestWorld.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/BonusLevelPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/InGameOverlay.h"
#include "ui/ShopPanel.h"

namespace woffin::ui_test {
namespace {

// ---- every advert call of the screens, on the collaborator of its own screens

struct AdvertCall {
  const char* name;
  void (*call)(GameScreens&);
  std::vector<std::string> interstitials;
  std::vector<std::string> rewarded;
};

void PrintTo(const AdvertCall& c, std::ostream* os) { *os << c.name; }

const AdvertCall kAdvertCalls[] = {
    {"hub restart", [](GameScreens& s) { s.hub->OnRestartButtonClick(); }, {"btn_replay"}, {}},
    {"hub back to the menu", [](GameScreens& s) { s.hub->ClosePanelAndOpenMainMenu(); }, {"button_backtomenu"}, {}},
    {"hub options", [](GameScreens& s) { s.hub->OpenOptionsPanel(); }, {"setting_button_click"}, {}},
    {"hub skip", [](GameScreens& s) { s.hub->OnSkipLevelButton(); }, {}, {"skip_btn"}},
    {"hub hint with none left", [](GameScreens& s) { s.hub->OnClickHelpButton(); }, {}, {"hint_btn"}},
    {"overlay coins", [](GameScreens& s) { s.overlay->WatchAds(); }, {}, {"watch_ads_50_coin_gameplay"}},
    {"complete panel multiplier", [](GameScreens& s) { s.complete->X2Coin(); }, {}, {"x2Coin"}},
    {"bonus offer", [](GameScreens& s) { s.bonus->WatchAds(); }, {}, {"bonus_level_play"}},
};

class WiredAdvertsTest : public ScreensTest, public ::testing::WithParamInterface<AdvertCall> {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    record.manager.ChangePlayerHint(-player().hintCount);
    BuildScope scope(host.engine());
    second = BuildGameScreens(&levels, secondAdverts, &GameObject::Create("Second"));
  }

  ScriptedAdverts secondAdverts;
  GameScreens second;
};

TEST_P(WiredAdvertsTest, ReachesOnlyTheAdvertsItsScreensWereBuiltWith) {
  const AdvertCall& c = GetParam();
  c.call(second);
  EXPECT_EQ(secondAdverts.interstitials, c.interstitials);
  EXPECT_EQ(secondAdverts.rewarded, c.rewarded);
  EXPECT_TRUE(adverts.interstitials.empty());
  EXPECT_TRUE(adverts.rewarded.empty());

  c.call(screens);
  EXPECT_EQ(adverts.interstitials, c.interstitials);
  EXPECT_EQ(adverts.rewarded, c.rewarded);
  EXPECT_EQ(secondAdverts.interstitials.size(), c.interstitials.size()) << "the second screens' adverts untouched";
  EXPECT_EQ(secondAdverts.rewarded.size(), c.rewarded.size()) << "the second screens' adverts untouched";
}

INSTANTIATE_TEST_SUITE_P(EveryAdvertCall, WiredAdvertsTest, ::testing::ValuesIn(kAdvertCalls),
                         [](const ::testing::TestParamInfo<AdvertCall>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p != '\0'; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// ---- the banners, through the one banner seam

using BannerTest = ScreensTest;

TEST_F(BannerTest, TheHubShowsTheCollapsibleBannerWhenItStarts) {
  EXPECT_EQ(surfaces.collapseShows, 1);
  EXPECT_EQ(surfaces.rectangleShows, 0);
  EXPECT_EQ(surfaces.rectangleHides, 0);
}

TEST_F(BannerTest, TheCompletePanelsShopHidesTheRectangleBannerAndOpensTheShop) {
  screens.complete->gameObject().SetActive(true);
  Seconds(1.5);
  EXPECT_EQ(surfaces.rectangleHides, 0);
  EXPECT_EQ(surfaces.rectangleShows, 1);  // the panel carries the rectangle
  Tap("Screens/CompletePanel/Frame/Shop");
  EXPECT_EQ(surfaces.rectangleHides, 1);
  EXPECT_TRUE(screens.shop->gameObject().activeSelf());
  EXPECT_EQ(surfaces.rectangleShows, 1);
}

// ---- no screen that shows adverts without them

template <class Screen>
void ExpectBuiltOnlyWithAdverts(const char* name) {
  SCOPED_TRACE(name);
  EXPECT_FALSE(std::is_default_constructible_v<Screen>);
  EXPECT_FALSE((std::is_constructible_v<Screen, std::nullptr_t>));
  EXPECT_FALSE((std::is_constructible_v<Screen, IUiAdverts*>));
  EXPECT_TRUE((std::is_constructible_v<Screen, IUiAdverts&>));
}

TEST(ScreensWithoutAdvertsTest, CannotBeBuilt) {
  ExpectBuiltOnlyWithAdverts<UIHandler>("UIHandler");
  ExpectBuiltOnlyWithAdverts<InGameOverlay>("InGameOverlay");
  ExpectBuiltOnlyWithAdverts<CompleteLevelPanel>("CompleteLevelPanel");
  ExpectBuiltOnlyWithAdverts<BonusLevelPanel>("BonusLevelPanel");
}

// ---- the game scene's adverts: the ad manager when one runs

class GameSceneAdvertsTest : public ::testing::Test {
 protected:
  void Build(bool withManager) {
    for (int i = 1; i <= 10; ++i)
      levels._levels.emplace_back("level " + std::to_string(i), [](GameObject& root) { root.AddComponent<Level>(); });
    world.PassLevels(5);  // past the level threshold of interstitials
    world.mediation.interstitialReady = true;
    world.mediation.rewardedReady = true;
    {
      BuildScope scope(host().engine());
      if (withManager)
        GameObject::Create("AdsManager")
            .AddComponent<AdsManager>()
            .SetAccount({"test-key", "inter-unit", "reward-unit", "Test Platform"});
      scene = BuildPlayScene(&levels);
    }
    host().Step();  // Start
    world.mediation.initialized();  // every callback of the manager subscribed
    world.mediation.ClearCalls();
    scene.screens.hub->RestartClicked += Delegate<>::Keyed(&restarts, [this] { ++restarts; });
  }
  HeadlessHost& host() { return *world.host; }

  LevelConfig levels;  // outlives the world's engine, which holds the scene
  testing::AdsTestWorld world;
  PlayScene scene;
  int restarts = 0;
};

TEST_F(GameSceneAdvertsTest, WithTheAdManagerTheInterstitialWaitsForItsDisplay) {
  Build(true);
  scene.screens.hub->OnRestartButtonClick();
  EXPECT_EQ(world.mediation.Count("ShowInterstitial"), 1);
  EXPECT_EQ(AdsManager::forceAdsPosition, "btn_replay");
  EXPECT_EQ(restarts, 0);
  world.mediation.interstitial.displayed("inter-unit", HeadlessAdMediation::Info());
  EXPECT_EQ(restarts, 1);
}

TEST_F(GameSceneAdvertsTest, WithTheAdManagerTheRewardedAdvertPaysOnlyOnceTheRewardIsGranted) {
  Build(true);
  const int coins = world.record().coins;
  scene.screens.overlay->WatchAds();
  EXPECT_EQ(world.mediation.Count("ShowRewardedAd"), 1);
  EXPECT_EQ(AdsManager::rewardAdsPosition, "watch_ads_50_coin_gameplay");
  world.mediation.rewarded.displayed("reward-unit", HeadlessAdMediation::Info());
  host().StepSeconds(1);
  EXPECT_EQ(world.record().coins, coins) << "no reward yet";
  world.mediation.rewarded.rewardReceived("reward-unit", AdReward{}, HeadlessAdMediation::Info());
  host().StepSeconds(1.5);  // the hand-over, then the counter's count
  EXPECT_EQ(world.record().coins, coins + InGameOverlay::kAdvertCoins);
}

TEST_F(GameSceneAdvertsTest, WithoutAnAdManagerAnInterstitialPassesAtOnceAndARewardedAdvertNeverPays) {
  Build(false);
  ASSERT_EQ(AdsManager::instance, nullptr);
  const int coins = world.record().coins;
  scene.screens.hub->OnRestartButtonClick();
  EXPECT_EQ(restarts, 1);
  scene.screens.overlay->WatchAds();
  host().StepSeconds(2);
  EXPECT_EQ(world.record().coins, coins);
  EXPECT_EQ(world.mediation.Count("ShowInterstitial"), 0);
  EXPECT_EQ(world.mediation.Count("ShowRewardedAd"), 0);
}

}  // namespace
}  // namespace woffin::ui_test
