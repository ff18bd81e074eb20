// The shipped game with the simulated adverts: the app going to the background and coming back
// reaches the ad manager's app-state rule, and an advert on screen keeps the player's taps and
// the back key from the level behind it.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "gameplay/LevelHandler.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/services/TestAdvertCard.h"
#include "support/ShippedGame.h"
#include "support/TapWidget.h"
#include "ui/OptionsPanel.h"
#include "ui/UIHandler.h"

namespace woffin::testing {
namespace {

// Game seconds the first level is given to come up.
constexpr double kLongestStart = 30;

class AdvertsInTheGame : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    content_ = LoadGameContent(AssetsDirectory(), error);
    ASSERT_TRUE(content_) << error;
    game_ = std::make_unique<ShippedGame>(*content_);
    ASSERT_TRUE(WaitForPlay()) << "no level came up";
  }

  HeadlessHost& host() { return game_->host(); }
  GameObject& Options() { return UIHandler::instance->_optionsPanel->gameObject(); }

  // Steps until a level is being played and the ad network has answered the ad manager.
  bool WaitForPlay() {
    for (double t = 0; t < kLongestStart; t += HeadlessHost::kFrame) {
      const GameSceneParts parts = FindGameScene(host().engine());
      const bool playing = parts.levelHandler != nullptr && !parts.levelHandler->spawning() &&
                           parts.levelHandler->currentLevel() != nullptr;
      if (playing && AdsManager::instance != nullptr && AdsManager::instance->initDone) return true;
      host().Step();
    }
    return false;
  }

  std::optional<GameContent> content_;
  std::unique_ptr<ShippedGame> game_;
};

TEST_F(AdvertsInTheGame, TheScriptsFocusLinesReachTheAdManagersAppStateRule) {
  std::ostringstream out;
  ScriptDriver driver(host(), out);
  std::string error;
  ASSERT_TRUE(driver.RunLine("focus lost", error)) << error;
  EXPECT_EQ(game_->world.surfaces.appOpenShows, 0) << "going to the background shows no app-open advert";
  ASSERT_TRUE(driver.RunLine("focus gained", error)) << error;
  EXPECT_EQ(game_->world.surfaces.appOpenShows, 1) << "coming back asks for the app-open advert";
}

// While a rewarded advert shows, neither the overlay's Options button nor the back key opens the
// in-play options behind it; once the advert has ended, each does.
TEST_F(AdvertsInTheGame, TapsAndTheBackKeyDuringAnAdvertDoNotReachTheLevel) {
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&)> act;
  };
  const Case cases[] = {
      {"tap Options", [](HeadlessHost& h) { Tap(h, *h.engine().Find("Screens")->Find("Overlay/Band/Options")); }},
      {"back", [](HeadlessHost& h) {
         h.pointer().PressBack();
         h.Step();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(Options().activeSelf());
    AdsManager::instance->ShowRewardVideo([] {}, "test");
    host().Step();
    ASSERT_NE(host().engine().FindRoot(test_advert::kCardName), nullptr) << "no advert is shown";
    c.act(host());
    host().StepSeconds(SimulatedAdMediation::kShowSeconds);
    ASSERT_EQ(host().engine().FindRoot(test_advert::kCardName), nullptr) << "the advert has not ended";
    EXPECT_FALSE(Options().activeSelf());

    c.act(host());
    EXPECT_TRUE(Options().activeSelf()) << "without an advert it opens the options";
    Options().SetActive(false);
    host().StepSeconds(0.5);  // the next rewarded advert loads
  }
}

}  // namespace
}  // namespace woffin::testing
