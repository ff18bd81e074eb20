// The skin-progress panel on the road of a win, in the shipped game scene driven by a script as
// a player would play: the level won by its hint paths, the complete panel's Continue, then the
// skin-progress panel. The fourth win shows 4/5 and goes on; the fifth offers its skin, and a
// claim through the simulated rewarded advert puts it in use before the next level comes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drivers/ScriptHints.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/ui/Text.h"
#include "support/ShippedGame.h"
#include "support/TapWidget.h"

namespace woffin::testing {
namespace {

constexpr const char* kToSkinProgress =
    "hints\n"
    "wait 8\n"
    "expect GameScene/Screens/CompletePanel shown\n"
    "wait 8\n"
    "tap GameScene/Screens/CompletePanel/Frame/Continue\n"
    "wait 2\n"
    "expect GameScene/Screens/SkinProgress shown\n"
    "wait 5\n";

TEST(SkinProgressFlow, TheFifthWinOffersItsSkinAndAClaimPutsItInUseBeforeTheNextLevel) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  const struct {
    int passed;  // levels passed before the win
    const char* progress;
    const char* answer;  // the skin-progress panel's button the player taps
  } cases[] = {{3, "4/5", "Skip"}, {4, "5/5", "Claim"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    ShippedGame game(*content, c.passed);
    PlayerData& record = game.world.record();
    const TryNewSkin offered = record.nextSkinReward;
    ASSERT_EQ(offered, (TryNewSkin{false, ETypeSkin::Character, 2})) << "a new player's first reward";
    std::ostringstream out;
    ScriptDriver driver(game.host(), out);
    RegisterHintsVerb(driver, game.host());
    std::istringstream toPanel(kToSkinProgress);
    std::string failure;
    ASSERT_TRUE(driver.Run(toPanel, "to-skin-progress.txt", failure)) << failure;

    auto at = [&](const std::string& path) -> GameObject& { return ObjectAt(game.host().engine(), "GameScene/Screens/SkinProgress/" + path); };
    EXPECT_EQ(at("Frame/Bar/Text").GetComponent<Text>()->text(), c.progress);
    const bool claimStep = std::string(c.answer) == "Claim";
    EXPECT_FLOAT_EQ(at("Frame/Claim").transform().localScale().x, claimStep ? 1 : 0);
    EXPECT_EQ(record.levelCompleteCounts, c.passed) << "the win is counted when the panel hands over";

    std::istringstream answer(std::string("tap GameScene/Screens/SkinProgress/Frame/") + c.answer +
                              "\nwait 4\nexpect GameScene/Screens/SkinProgress hidden\n");
    ASSERT_TRUE(driver.Run(answer, "answer.txt", failure)) << failure;
    EXPECT_EQ(record.levelCompleteCounts, c.passed + 1);
    EXPECT_EQ(record.currentLV, c.passed + 2) << "on to the next level";
    EXPECT_EQ(game.world.manager->GetDataSkin(ETypeSkin::Character, 2) > 0, claimStep);
    EXPECT_EQ(record.currentSkinMale, claimStep ? 2 : 0) << "an even dog is the male one in use";
    if (claimStep) EXPECT_NE(record.nextSkinReward, offered) << "the next reward is drawn";
    else EXPECT_EQ(record.nextSkinReward, offered) << "the reward waits for the fifth win";
  }
}

}  // namespace
}  // namespace woffin::testing
