// The shop driven by a script on the shipped game, as `woffin --headless --script` drives it: a
// dog bought for coins, another for an advert, a starter dog used again.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/ScriptDriver.h"
#include "support/ShippedGame.h"

namespace woffin::testing {
namespace {

TEST(ShopScript, BuysADogForCoinsAnotherForAnAdvertAndUsesAStarterAgain) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  ShippedGame game(*content, 1);
  PlayerDataManager& record = *game.world.manager;
  record.ChangPlayerCoin(620 - record._playerData.coins);
  std::ostringstream out;
  ScriptDriver driver(game.host(), out);
  ASSERT_TRUE(driver.RunFile(WOFFIN_UI_TEST_DIR "/scripts/shop-buy-and-use.txt", error)) << error;
  EXPECT_EQ(record._playerData.coins, 120);
  EXPECT_GT(record.GetDataSkin(ETypeSkin::Character, 4), 0);
  EXPECT_GT(record.GetDataSkin(ETypeSkin::Character, 7), 0);
  EXPECT_EQ(record._playerData.currentSkinMale, 0);
  EXPECT_EQ(record._playerData.currentSkinFemale, 7);

  // The advert's steps are reported by the ad manager at the shop's placement; the shop sends
  // nothing of its own.
  const auto& analytics = game.world.services.analytics;
  std::vector<std::string> results;
  for (const auto& tracking : analytics.EventsNamed("ad_tracking")) {
    ASSERT_GE(tracking.parameters.size(), 3u);
    const auto* name = std::get_if<std::string>(&tracking.parameters[1].value);
    const auto* result = std::get_if<std::string>(&tracking.parameters[2].value);
    if (name != nullptr && result != nullptr && *name == "unlock_skin_byAds") results.push_back(*result);
  }
  EXPECT_EQ(results, (std::vector<std::string>{"start", "succeed"}));
  EXPECT_EQ(analytics.EventsNamed("RewardedVideoAdRewardedEvent_unlock_skin_byAds").size(), 1u);
}

}  // namespace
}  // namespace woffin::testing
