// The "next" step: recording the pass, the bonus offer, the wrap after the last level, the
// replay range once every level is passed, and the level counter's interstitial.

#include <algorithm>

#include "SequenceFixture.h"

namespace woffin::testing {
namespace {

TEST_F(SequenceTest, NextRecordsTheLevelMovesOnAndSpawnsTheFollowingLevel) {
  Build(100, 3, 2, 3);
  SpawnAndSettle();
  const int today = world->manager->levelCompleteToday;
  NextAndSettle();
  EXPECT_EQ(world->manager->_levelData.dataLVNormal->Find(3), std::optional<int>(1));
  EXPECT_EQ(record().currentLV, 4);
  EXPECT_EQ(record().levelCompleteCounts, 3);
  EXPECT_EQ(world->manager->levelCompleteToday, today + 1);
  EXPECT_EQ(Current(), "normal 4");
  EXPECT_EQ(screens->Count("RaiseLevelCounter"), 1);
  EXPECT_EQ(screens->Count("CompletePanel(false)"), 1);
  EXPECT_EQ(handler->currentLevelIndex(), 3);
}

// The offer comes when the count of distinct passes reaches 8, 17, 26 ...
TEST_F(SequenceTest, TheBonusOfferComesAtTheEighthSeventeenthAndTwentySixthDistinctPass) {
  for (int passes = 1; passes <= 30; ++passes) {
    SCOPED_TRACE("pass number " + std::to_string(passes));
    Build(100, 3, passes - 1, passes);
    SpawnAndSettle();
    screens->NextClicked();
    const bool offered = passes == 8 || passes == 17 || passes == 26;
    EXPECT_EQ(screens->Count("OfferBonusLevel"), offered ? 1 : 0);
    // With an offer the spawn waits for the panel to close.
    EXPECT_EQ(screens->Count("RaiseLevelCounter"), offered ? 0 : 1);
    EXPECT_EQ(world->surfaces.rectangleShows, offered ? 1 : 0);
  }
}

TEST_F(SequenceTest, ClosingTheOfferWithoutTheAdvertSpawnsTheNextNormalLevel) {
  Build(100, 3, 7, 8);
  SpawnAndSettle();
  screens->NextClicked();
  StepSeconds(2);
  EXPECT_EQ(Current(), "normal 8");  // still the level just won, under the panel
  ASSERT_TRUE(screens->bonusClose);
  screens->bonusClose();
  StepSeconds(1.6);
  EXPECT_EQ(Current(), "normal 9");
  EXPECT_FALSE(LevelBonusUtility::onBonusLevel);
}

// Watching the offer's advert sets the flag before the panel closes; the bonus index is
// count / 9 - 1: -1 (a random bonus level) at 8 passes, 0 at 17, 1 at 26, and past the list's
// end a random one again.
TEST_F(SequenceTest, WatchingTheOffersAdvertSpawnsTheBonusLevelOfThatPoint) {
  struct Case {
    int passes;
    int bonusLevels;
    std::vector<std::string> allowed;
  };
  const Case cases[] = {
      {8, 3, {"bonus 1", "bonus 2", "bonus 3"}},
      {17, 3, {"bonus 1"}},
      {26, 3, {"bonus 2"}},
      {44, 3, {"bonus 1", "bonus 2", "bonus 3"}},  // index 3, past the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("passes " + std::to_string(c.passes));
    Build(100, c.bonusLevels, c.passes - 1, c.passes);
    SpawnAndSettle();
    screens->NextClicked();
    ASSERT_TRUE(screens->bonusClose);
    LevelBonusUtility::onBonusLevel = true;
    screens->bonusClose();
    StepSeconds(1.6);
    EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), Current()), c.allowed.end()) << Current();
    EXPECT_TRUE(LevelBonusUtility::onBonusLevel);
    EXPECT_EQ(record().currentLV, c.passes + 1);  // the normal level that follows is kept
  }
}

TEST_F(SequenceTest, PassingABonusLevelRecordsTheStoredNormalLevelAndClearsTheFlagAtTheNextSpawn) {
  Build(100, 3, 7, 8);
  SpawnAndSettle();
  screens->NextClicked();
  LevelBonusUtility::onBonusLevel = true;
  screens->bonusClose();
  StepSeconds(1.6);
  ASSERT_EQ(Current().rfind("bonus", 0), 0u);
  NextAndSettle();
  EXPECT_EQ(world->manager->_levelData.dataLVNormal->Find(9), std::optional<int>(1));
  EXPECT_EQ(record().currentLV, 10);
  EXPECT_EQ(Current(), "normal 10");
  EXPECT_FALSE(LevelBonusUtility::onBonusLevel);
}

// From the win to its "next" the record keeps the win with its reward, so that a game killed on
// the win's panels passes the level at its next start; "next" passes it and forgets it in one.
TEST_F(SequenceTest, AWinIsKeptPendingWithItsRewardUntilNextPassesIt) {
  struct Case {
    const char* name;
    int passed, current;
    bool bonus;
    int reward;
  };
  const Case cases[] = {
      {"a normal level", 2, 3, false, 30},
      {"a bonus level at level 20", 17, 20, true, 50},
      {"the eighth pass, whose next opens the bonus offer", 7, 8, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(100, 3, c.passed, c.current);
    LevelBonusUtility::onBonusLevel = c.bonus;
    SpawnAndSettle();
    handler->currentLevel()->LevelComplete();
    EXPECT_EQ(record().pendingWin, (PendingWin{c.current, c.reward}));
    EXPECT_EQ(record().currentLV, c.current) << "passed only by next";
    screens->NextClicked();
    EXPECT_EQ(record().pendingWin, PendingWin());
    EXPECT_EQ(record().currentLV, c.current + 1);
  }
}

// A win left by going back or restarting was never passed: the spawn that follows forgets it.
TEST_F(SequenceTest, AWinLeftWithoutNextIsForgottenByTheNextSpawn) {
  Build(100, 3, 2, 3);
  SpawnAndSettle();
  handler->currentLevel()->LevelComplete();
  ASSERT_NE(record().pendingWin, PendingWin());
  handler->RestartLevel();
  StepSeconds(1.6);
  EXPECT_EQ(record().pendingWin, PendingWin());
  EXPECT_EQ(record().currentLV, 3);
}

TEST_F(SequenceTest, PassingTheLastLevelForTheFirstTimeStoresOnePastItAndTheSpawnWrapsToTheFirst) {
  Build(100, 3, 99, 100);
  SpawnAndSettle();
  screens->NextClicked();
  EXPECT_EQ(record().currentLV, 101);
  StepSeconds(1.6);
  EXPECT_EQ(record().currentLV, 1);
  EXPECT_EQ(Current(), "normal 1");
}

// Once every level is passed, each "next" plays a level of the replay range, uniformly: 51..100
// for 100 levels; a catalogue of 50 or fewer replays its upper half, a single level itself.
TEST_F(SequenceTest, OnceEveryLevelIsPassedEachNextPlaysALevelOfTheReplayRange) {
  struct Case {
    int levels;
    int lowest, highest;
  };
  for (const Case c : {Case{100, 51, 100}, Case{51, 51, 51}, Case{50, 26, 50}, Case{15, 8, 15}, Case{2, 2, 2},
                       Case{1, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels");
    Build(c.levels, 3, c.levels, 1);
    SpawnAndSettle();
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 300; ++i) {
      NextAndSettle();
      const std::string name = Current();
      ASSERT_EQ(name.rfind("normal ", 0), 0u) << name;
      const int number = std::stoi(name.substr(7));
      lowest = std::min(lowest, number);
      highest = std::max(highest, number);
      ASSERT_EQ(record().levelCompleteCounts, c.levels);
      if (screens->bonusClose) {
        // A settled count with count + 1 a multiple of 9 offers the bonus after every level.
        auto close = std::move(screens->bonusClose);
        screens->bonusClose = nullptr;
        close();
        StepSeconds(1.6);
      }
    }
    EXPECT_EQ(lowest, c.lowest);
    EXPECT_EQ(highest, c.highest);
  }
}

// The level counter runs before the sequence moves on, so it reads the number of the level just
// won.
TEST_F(SequenceTest, TheLevelCounterAsksForAnInterstitialAtNextClickExceptAfterMultiplesOfTen) {
  struct Case {
    int current;
    bool requested;
  };
  for (const Case c : {Case{30, false}, Case{31, true}, Case{10, false}, Case{9, true}, Case{100, false}}) {
    SCOPED_TRACE("current level " + std::to_string(c.current));
    Build(100, 3, c.current - 1, c.current);
    world->mediation.interstitialReady = true;
    {
      BuildScope scope(host().engine());
      GameObject::Create("AdsManager").AddComponent<AdsManager>();
    }
    SpawnAndSettle();
    world->mediation.ClearCalls();
    counter->TryShowAD();
    EXPECT_EQ(world->mediation.Count("ShowInterstitial"), c.requested ? 1 : 0);
    if (c.requested) {
      EXPECT_EQ(AdsManager::forceAdsPosition, "next_click");
    }
  }
}

TEST_F(SequenceTest, NextClickedReachesTheLevelCounterBeforeTheSequence) {
  Build(100, 3, 29, 30);
  world->mediation.interstitialReady = true;
  {
    BuildScope scope(host().engine());
    GameObject::Create("AdsManager").AddComponent<AdsManager>();
  }
  SpawnAndSettle();
  world->mediation.ClearCalls();
  NextAndSettle();  // level 30 won: no interstitial, though the sequence moves on to 31
  EXPECT_EQ(world->mediation.Count("ShowInterstitial"), 0);
  EXPECT_EQ(record().currentLV, 31);
}

}  // namespace
}  // namespace woffin::testing
