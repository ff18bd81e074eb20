// The shipped game scene played through the real sequence and screens by the headless campaign,
// which taps the screens' buttons, with the simulated adverts answering.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "scenes/GameContent.h"
#include "drivers/HeadlessCampaign.h"
#include "support/ShippedGame.h"

namespace woffin::testing {
namespace {

// The output's lines, each bonus level's name (drawn at random for the first offer) left out:
// `bonus level "Coin meadow" in place of level 9: won` reads `bonus level in place of level 9: won`.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::string bonus = "bonus level \"";
    if (line.starts_with(bonus))
      if (const std::size_t end = line.find("\" ", bonus.size()); end != std::string::npos)
        line = "bonus level " + line.substr(end + 2);
    lines.push_back(line);
  }
  return lines;
}

TEST(Campaign, PlaysTheFirstLevelsThroughTheSequenceWithTheBonusOfferAfterTheEighthPass) {
  const std::string assets = AssetsDirectory();
  std::string error;
  const auto content = LoadGameContent(assets, error);
  ASSERT_TRUE(content) << error;
  struct Case {
    bool acceptBonus;
    std::vector<std::string> afterTheEighth;  // the lines that follow "level 8: won"
    int currentLevel;
  };
  const Case cases[] = {
      {false, {"bonus offered: no thanks", "level 9: won"}, 10},
      // The bonus level counts as one of the levels played; it stands in for level 9, and the
      // output says so.
      {true, {"bonus offered: play", "bonus level in place of level 9: won"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acceptBonus ? "accept" : "decline");
    ShippedGame game(*content);
    std::ostringstream out;
    CampaignSettings settings;
    settings.levels = 9;
    settings.acceptBonus = c.acceptBonus;
    const CampaignResult result = RunCampaign(game.host(), settings, out);
    EXPECT_EQ(result.won, 9);
    EXPECT_EQ(result.lost, 0);

    std::vector<std::string> lines = Lines(out.str());
    // Interstitials: none after the first level (the level gate); when the first one comes
    // depends on the interval timer, which the time spent on the complete panel runs down.
    std::vector<std::string> levels;
    std::size_t firstInterstitial = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == "interstitial next_click shown" && firstInterstitial == lines.size()) firstInterstitial = i;
      if (lines[i].find(": won") != std::string::npos) levels.push_back(lines[i]);
    }
    ASSERT_LT(firstInterstitial, lines.size()) << out.str();
    ASSERT_GT(firstInterstitial, 0u) << out.str();
    EXPECT_NE(lines[firstInterstitial - 1], "level 1: won") << out.str();
    std::erase(lines, "interstitial next_click shown");
    const auto eighth = std::find(lines.begin(), lines.end(), "level 8: won");
    ASSERT_NE(eighth, lines.end()) << out.str();
    EXPECT_EQ(std::vector<std::string>(eighth + 1, lines.end()), c.afterTheEighth) << out.str();
    EXPECT_EQ(game.world.record().currentLV, c.currentLevel);
    EXPECT_EQ(game.world.record().levelCompleteCounts, 9);
    EXPECT_GT(result.gameSeconds, 9 * 4.5);  // each level: the fade, the walk, the win's pause
  }
}

// The level counter hears "next" before the sequence moves the level on: after a level whose
// number is a multiple of 10 no interstitial is asked for, after the others the interval timer
// decides. Twenty-one levels through the shipped scene show both.
TEST(Campaign, NoInterstitialFollowsALevelWhoseNumberIsAMultipleOfTen) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  ShippedGame game(*content);
  CampaignSettings settings;
  settings.levels = 21;
  std::ostringstream out;
  const CampaignResult result = RunCampaign(game.host(), settings, out);
  ASSERT_EQ(result.won, 21) << out.str();

  const std::vector<std::string> lines = Lines(out.str());
  int shown = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] != "interstitial next_click shown") continue;
    ++shown;
    EXPECT_NE(lines[i - 1], "level 10: won") << out.str();
    EXPECT_NE(lines[i - 1], "level 20: won") << out.str();
  }
  EXPECT_GE(shown, 3) << out.str();
}

// A player who takes both bonus offers of twenty levels, with every advert load filled, never
// asks for an advert that is not there: the campaign taps only settled buttons, and taps the
// offer's Play again only when its last tap brought no advert (never while one shows, nor in the
// moment between its end and the offer closing, when the next one is still loading).
TEST(Campaign, TakingTheBonusOffersWithEveryAdvertFilledAsksForNoMissingAdvert) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  ShippedGame game(*content);
  CampaignSettings settings;
  settings.levels = 20;
  settings.acceptBonus = true;
  std::ostringstream out;
  const CampaignResult result = RunCampaign(game.host(), settings, out);
  ASSERT_EQ(result.won, 20) << out.str();
  const std::vector<std::string> lines = Lines(out.str());
  for (const char* bonus : {"bonus level in place of level 9: won", "bonus level in place of level 18: won"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), bonus), 1) << out.str();
  EXPECT_EQ(game.mediation.shownRewarded(), 2);

  const auto& analytics = game.world.services.analytics;
  for (const char* missing : {"RewardedVideoAdNotReady", "InterstitialNotReady", "RewardedVideoAdShowFailedEvent",
                              "InterstitialAdShowFailedEvent"})
    EXPECT_TRUE(analytics.EventsNamed(missing).empty()) << missing;
  for (const auto& tracking : analytics.EventsNamed("ad_tracking")) {
    ASSERT_GE(tracking.parameters.size(), 3u);
    const auto* result = std::get_if<std::string>(&tracking.parameters[2].value);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->find("fail"), std::string::npos) << *result;
  }
}

// Every normal level of the catalogue, in order, drawn at a finger's speed and each line let go as
// its hint's hand does: the timed levels (a road, a swarm) are won by waiting for the moment the
// hand shows, not by a moment the campaign picks; then the first random level past the end.
TEST(Campaign, WinsEveryCatalogueLevelLettingGoAsTheHintsHandsDo) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  const int count = static_cast<int>(content->levels._levels.size());
  ShippedGame game(*content);
  CampaignSettings settings;
  settings.levels = count + 1;
  std::ostringstream out;
  const CampaignResult result = RunCampaign(game.host(), settings, out);
  EXPECT_EQ(result.won, count + 1) << out.str();
  EXPECT_EQ(result.lost, 0) << out.str();
  const std::vector<std::string> lines = Lines(out.str());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "level " + std::to_string(count) + ": won"), lines.end()) << out.str();
}

}  // namespace
}  // namespace woffin::testing
