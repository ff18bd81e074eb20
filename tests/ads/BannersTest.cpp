// The bottom banner and the medium rectangle: never on the screen together whatever order the
// screens call them in, the bottom banner requested as collapsible from the level threshold on,
// the rectangle's edge cases, and both left up while the ad-free period runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "ads/AppBannerCollapseAdManager.h"
#include "ads/AppBannerRectangleAdManager.h"
#include "ads/MoreAndNative.h"
#include "level_file/LevelLayout.h"
#include "platform/clock/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/services/TestAdvertCard.h"
#include "support/AdsTestWorld.h"

namespace woffin::testing {
namespace {

class BannersTest : public ::testing::Test {
 protected:
  BannersTest() {
    AdSurfaces::Use(nullptr);  // the real managers
    BuildScope scope(host().engine());
    bottom = &GameObject::Create("Bottom").AddComponent<AppBannerCollapseAdManager>();
    rectangle = &GameObject::Create("Rectangle").AddComponent<AppBannerRectangleAdManager>();
  }
  ~BannersTest() override { world.host.reset(); }

  HeadlessHost& host() { return *world.host; }
  bool BottomOnScreen() const { return world.network.OnScreen(BannerSize::AdaptiveFullWidth) > 0; }
  bool RectangleOnScreen() const { return world.network.OnScreen(BannerSize::MediumRectangle) > 0; }
  // The extras of the bottom banner's last request.
  std::vector<std::pair<std::string, std::string>> LastBottomExtras() const {
    for (auto it = world.network.banners.rbegin(); it != world.network.banners.rend(); ++it)
      if ((*it)->size == BannerSize::AdaptiveFullWidth && !(*it)->requests.empty()) return (*it)->requests.back().extras;
    return {};
  }

  AdsTestWorld world;
  AppBannerCollapseAdManager* bottom = nullptr;
  AppBannerRectangleAdManager* rectangle = nullptr;
};

TEST_F(BannersTest, TheTwoBannersAreNeverOnTheScreenTogetherInAnyOrderOfCalls) {
  // Every sequence of four of the calls the screens make, from both banners created and hidden.
  enum Op { ShowBottom, HideBottom, ShowRect, HideRect };
  const char* names[] = {"ShowBannerCollapse", "HideBannerCollapse", "ShowBannerRectangle", "HideBannerRectangle"};
  for (int code = 0; code < 4 * 4 * 4 * 4; ++code) {
    bottom->bannerShowed = rectangle->bannerShowed = false;
    bottom->LoadAndShowBanner();
    rectangle->LoadAndShowBanner();
    std::string trace;
    for (int step = 0, c = code; step < 4; ++step, c /= 4) {
      const Op op = static_cast<Op>(c % 4);
      trace += std::string(names[op]) + " ";
      switch (op) {
        case ShowBottom: bottom->ShowBannerCollapse(); break;
        case HideBottom: bottom->HideBannerCollapse(); break;
        case ShowRect: rectangle->ShowBannerRectangle(); break;
        case HideRect: rectangle->HideBannerRectangle(); break;
      }
      SCOPED_TRACE(trace);
      ASSERT_FALSE(BottomOnScreen() && RectangleOnScreen());
      // The rectangle takes the bottom banner's place, and gives it back.
      if (op == ShowRect) {
        ASSERT_TRUE(RectangleOnScreen());
      }
      if (op == HideRect) {
        ASSERT_TRUE(BottomOnScreen());
      }
    }
  }
}

TEST_F(BannersTest, ALevelSpawnedBehindARectanglePanelWaitsForThePanelToClose) {
  bottom->LoadAndShowBanner();
  rectangle->LoadAndShowBanner();
  rectangle->ShowBannerRectangle();  // the level-complete panel
  bottom->ShowBannerCollapse();      // the next level spawned behind it
  EXPECT_TRUE(RectangleOnScreen());
  EXPECT_FALSE(BottomOnScreen());
  rectangle->HideBannerRectangle();  // the panel closes
  EXPECT_FALSE(RectangleOnScreen());
  EXPECT_TRUE(BottomOnScreen());
}

TEST(BottomBanner, BecomesCollapsibleAtTheLevelThreshold) {
  struct Case {
    const char* name;
    int threshold;  // RemoteConfig.numberLVShowCollapse
    int passedBefore, passedAfter;
    bool collapsibleBefore, collapsibleAfter;
  };
  const Case cases[] = {
      {"2 to 3 levels with the default threshold", 3, 2, 3, false, true},
      {"0 means from the first level", 0, 0, 0, true, true},
      {"a threshold not reached", 5, 1, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsTestWorld fresh;
    AdSurfaces::Use(nullptr);
    RemoteConfig::numberLVShowCollapse = c.threshold;
    fresh.PassLevels(c.passedBefore);
    AppBannerCollapseAdManager* banner = nullptr;
    {
      BuildScope scope(fresh.host->engine());
      banner = &GameObject::Create("Bottom").AddComponent<AppBannerCollapseAdManager>();
    }
    banner->LoadAndShowBanner();
    banner->ShowBannerCollapse();
    EXPECT_EQ(banner->collapsible, c.collapsibleBefore);
    const std::size_t viewsBefore = fresh.network.banners.size();
    fresh.PassLevels(c.passedAfter);
    banner->HideBannerCollapse();
    banner->ShowBannerCollapse();
    EXPECT_EQ(banner->collapsible, c.collapsibleAfter);
    EXPECT_TRUE(banner->IsOnScreen());
    // Reloaded as collapsible only when it became so: one new view, asked with the extra.
    const bool reloaded = !c.collapsibleBefore && c.collapsibleAfter;
    EXPECT_EQ(fresh.network.banners.size(), viewsBefore + (reloaded ? 1 : 0));
    const auto& extras = fresh.network.banners.back()->requests.back().extras;
    const bool asked = !extras.empty() && extras[0] == std::pair<std::string, std::string>{"collapsible", "bottom"};
    EXPECT_EQ(asked, c.collapsibleAfter);
  }
}

TEST_F(BannersTest, TheRectanglesEdgeCases) {
  // Hidden before it exists: the bottom banner is asked for and a rectangle is made, hidden.
  rectangle->HideBannerRectangle();
  EXPECT_FALSE(RectangleOnScreen());
  ASSERT_EQ(world.network.banners.size(), 2u);
  EXPECT_EQ(world.network.banners[1]->size, BannerSize::MediumRectangle);
  // Shown twice: the second call changes nothing.
  bottom->ShowBannerCollapse();
  rectangle->ShowBannerRectangle();
  const std::size_t views = world.network.banners.size();
  rectangle->ShowBannerRectangle();
  EXPECT_EQ(world.network.banners.size(), views);
  EXPECT_TRUE(RectangleOnScreen());
  // The rectangle is always requested with the collapsible extra.
  const auto& rect = *world.network.banners[1];
  ASSERT_FALSE(rect.requests.empty());
  EXPECT_EQ(rect.requests.back().extras, (std::vector<std::pair<std::string, std::string>>{{"collapsible", "bottom"}}));
}

TEST_F(BannersTest, AViewReplacedWhileMeantToBeVisibleStaysOnTheScreen) {
  // The mediation SDK answers after the first level was spawned: the bottom banner is made anew.
  bottom->LoadAndShowBanner();
  bottom->ShowBannerCollapse();
  bottom->LoadAndShowBanner();
  EXPECT_TRUE(BottomOnScreen());
  rectangle->LoadAndShowBanner();
  rectangle->ShowBannerRectangle();
  rectangle->LoadAndShowBanner();  // the ad network's second answer
  EXPECT_TRUE(RectangleOnScreen());
  EXPECT_FALSE(BottomOnScreen());
}

// The ad-free period stops interstitials only: the banners it earns no rest from stay up.
TEST_F(BannersTest, TheAdFreePeriodLeavesTheBannersOnTheScreen) {
  ManualClock clock(*DateTime::FromParts(2027, 1, 2, 10, 0, 0));
  ScopedClock inPlace(clock);
  world.saveFile.SaveLong(AdsHelper::kRemainingTimeRemoveAds, DateTime::Now().AddMinutes(10).ticks());
  bottom->LoadAndShowBanner();
  rectangle->LoadAndShowBanner();
  bottom->ShowBannerCollapse();
  host().StepSeconds(1);
  EXPECT_TRUE(BottomOnScreen());
  rectangle->ShowBannerRectangle();
  host().StepSeconds(1);
  EXPECT_TRUE(RectangleOnScreen());
  EXPECT_FALSE(BottomOnScreen());
}

// A popup over a panel that shows the rectangle keeps it off its lower buttons: a show asked for
// while the popup is open (the menu's own, or a timed one) waits for it to close, and the
// rectangle comes back once the last such popup closes over the menu still open.
TEST_F(BannersTest, APopupOverTheMenuHoldsTheRectangleOffUntilItCloses) {
  bottom->LoadAndShowBanner();
  rectangle->LoadAndShowBanner();
  GameObject* menu = nullptr;
  GameObject* popups[2] = {nullptr, nullptr};
  {
    BuildScope scope(host().engine());
    menu = &GameObject::Create("Menu");
    menu->SetActive(false);
    menu->AddComponent<MoreAndNative>();
    for (GameObject*& popup : popups) {
      popup = &GameObject::Create("Popup");
      popup->SetActive(false);
      auto& clear = popup->AddComponent<MoreAndNative>();
      clear.enableShowRectangle = false;
      clear.hideOnDisable = false;
    }
  }
  popups[0]->SetActive(true);  // the day's offer, opened in the frame the menu opens
  menu->SetActive(true);
  host().Step();
  EXPECT_FALSE(RectangleOnScreen());
  rectangle->ShowBannerRectangle();  // a timed show while the popup is up
  popups[1]->SetActive(true);
  popups[0]->SetActive(false);
  host().Step();
  EXPECT_FALSE(RectangleOnScreen()) << "a second popup still covers the menu";
  popups[1]->SetActive(false);
  host().Step();
  EXPECT_TRUE(RectangleOnScreen());
  // With the menu gone first, the last popup's close brings nothing back.
  popups[0]->SetActive(true);
  menu->SetActive(false);
  popups[0]->SetActive(false);
  host().Step();
  EXPECT_FALSE(RectangleOnScreen());
}

TEST(BannerPlace, TheBottomBannerLiesBelowEveryPieceAPlayerTouches) {
  // The camera sees 19.2 units over the 1920 rows of the reference canvas, centred on 0.
  constexpr float kUnitsPerRow = 19.2f / 1920;
  const float bannerTop = -9.6f + test_advert::kBannerHeight * kUnitsPerRow;
  EXPECT_LT(bannerTop, PlayArea::kBottom);
}

}  // namespace
}  // namespace woffin::testing
