// Spawning behind the fade, restarting, taking a level down.

#include "SequenceFixture.h"

namespace woffin::testing {
namespace {

TEST_F(SequenceTest, AFreshPlayerGetsTheFirstNormalLevelAndTheBonusFlagGoesDown) {
  Build(100);
  LevelBonusUtility::onBonusLevel = true;  // left over from an offer: a normal spawn clears it
  SpawnAndSettle();
  EXPECT_EQ(Current(), "normal 1");
  EXPECT_FALSE(LevelBonusUtility::onBonusLevel);
  // One spawn sets the text on the overlay once.
  EXPECT_EQ(screens->Count("SetOverlayLevelText"), 1);
}

// The overlay fades in over 0.5 s, the level is created under it at 0.5 s, the overlay waits
// 0.5 s and fades out over 0.5 s, then hides.
TEST_F(SequenceTest, TheLevelIsCreatedUnderTheOpaqueOverlayAndTheSpawnTakesOneAndAHalfSeconds) {
  Build(100);
  handler->SpawnCurrentLevel();
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(overlay->alpha(), 0);
  // In the middle of a fade the bounds are wide, so the overlay just has to be partly transparent.
  // Where both bounds are equal the exact value is required.
  struct Moment {
    double at;
    bool levelExists;
    bool overlayShown;
    float minAlpha, maxAlpha;
  };
  // The phases change at 0.5, 1.0 and 1.5 s. The samples keep clear of those times, so a frame
  // more or less does not alter the outcome.
  const Moment moments[] = {
      {0.25, false, true, 0.05f, 0.95f},  // fading in
      {0.60, true, true, 1.0f, 1.0f},     // level made, overlay opaque
      {0.95, true, true, 1.0f, 1.0f},     // the pause before the fade out
      {1.25, true, true, 0.05f, 0.95f},   // fading out
      {1.60, true, false, 0.0f, 0.0f},    // gone
  };
  double now = 0;
  for (const Moment& m : moments) {
    // The moments count from the start of the spawn while StepSeconds takes a length: from 0.25 to
    // 0.60 it steps 0.35 s.
    StepSeconds(m.at - now);
    now = m.at;
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    EXPECT_EQ(handler->currentLevel() != nullptr, m.levelExists);
    EXPECT_EQ(overlay->gameObject().activeSelf(), m.overlayShown);
    EXPECT_GE(overlay->alpha(), m.minAlpha);
    EXPECT_LE(overlay->alpha(), m.maxAlpha);
  }
  EXPECT_FALSE(handler->spawning());
}

TEST_F(SequenceTest, TheDrawingControllerGetsTheNewLevelsLists) {
  Build(100);
  SpawnAndSettle();
  Level* level = handler->currentLevel();
  ASSERT_NE(level, nullptr);
  // Units() gives a pointer, so this asks for the very list the level holds and not for one with
  // equal contents.
  EXPECT_EQ(handler->Units(), level->Units());
}

TEST_F(SequenceTest, ASpawnAskedForDuringAnotherMakesOneLevel) {
  Build(100);
  handler->SpawnCurrentLevel();
  StepSeconds(0.3);
  handler->SpawnCurrentLevel();
  StepSeconds(2);
  int levels = 0;
  // Counts the levels in the hierarchy under the handler, since currentLevel() could name just one
  // even if two had been made.
  handler->gameObject().ForEachInHierarchy([&](GameObject& go) { levels += go.GetComponent<Level>() ? 1 : 0; });
  EXPECT_EQ(levels, 1);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
}

TEST_F(SequenceTest, ALevelThatIsLeftGoesHalfASecondLaterAndTakingItDownTwiceIsHarmless) {
  Build(100);
  SpawnAndSettle();
  // A Ref turns false once its object is destroyed, so it can still be asked after the level has
  // gone; a plain pointer could not.
  Ref<Level> level = handler->currentLevel();
  handler->DestroyLevel();
  // The second call falls within the wait of the first and must not put the removal off: the level
  // is there at 0.4 s and gone at 0.6 s.
  handler->DestroyLevel();
  StepSeconds(0.4);
  EXPECT_TRUE(level);
  StepSeconds(0.2);
  EXPECT_FALSE(level);
  handler->DestroyLevel();  // the level is gone: nothing left to do
  StepSeconds(0.1);
}

TEST_F(SequenceTest, ALevelTakenDownNoLongerReportsItsOutcome) {
  Build(100);
  SpawnAndSettle();
  Level* level = handler->currentLevel();
  handler->DestroyLevel();
  // The plain pointer can still be used here because the level stays for half a second after
  // DestroyLevel, which is also when a late outcome could arrive.
  level->LevelComplete();
  level->LevelFail();
  StepSeconds(0.3);
  EXPECT_EQ(screens->Count("CompletePanel(true)"), 0);
  // Now 1.3 s have passed since the loss, longer than the one second after which the fail panel
  // would open.
  StepSeconds(1.0);
  EXPECT_EQ(screens->Count("OpenLoseLevelPanel"), 0);
}

TEST_F(SequenceTest, RestartSpawnsTheSameLevelAgainAndClosesBothPanels) {
  Build(100, 3, 4, 5);
  SpawnAndSettle();
  Ref<Level> first = handler->currentLevel();
  screens->RestartClicked();
  EXPECT_EQ(screens->Count("CompletePanel(false)"), 1);
  EXPECT_EQ(screens->Count("CloseLoseLevelPanel"), 1);
  // Just over the 1.5 s that a spawn takes, so the old level has gone and the new one is in place.
  StepSeconds(1.6);
  EXPECT_FALSE(first);
  EXPECT_EQ(Current(), "normal 5");
  EXPECT_EQ(record().currentLV, 5);
}

TEST_F(SequenceTest, BackToTheMenuTakesTheLevelDownAndSpawnsNothing) {
  Build(100);
  SpawnAndSettle();
  Ref<Level> level = handler->currentLevel();
  screens->BackwardClicked();
  // Long enough for the half-second removal and for a whole spawn, so a level spawned by mistake
  // would be seen.
  StepSeconds(2);
  EXPECT_FALSE(level);
  EXPECT_EQ(handler->currentLevel(), nullptr);
}

TEST_F(SequenceTest, AWinAsksTheHubForTheCompletePanelAtOnce) {
  Build(100);
  SpawnAndSettle();
  handler->currentLevel()->LevelComplete();
  // No time is stepped after the win, so the call has to come from within the event itself.
  EXPECT_EQ(screens->Count("CompletePanel(true)"), 1);
}

TEST_F(SequenceTest, ALossOpensTheFailPanelOneSecondLaterWithTheEndEventJustBefore) {
  Build(100, 3, 6, 7);
  SpawnAndSettle();
  // Set before the loss because the end event carries it as tracking_reason.
  TrackingClass::failreason = "hit_car";
  handler->currentLevel()->LevelFail();
  // The checks at 0.95 s and 1.05 s enclose the one second of delay; before it neither the panel
  // nor the event may appear.
  StepSeconds(0.95);
  EXPECT_EQ(screens->Count("OpenLoseLevelPanel"), 0);
  EXPECT_TRUE(world->services.analytics.EventsNamed("level_tracking").empty());
  StepSeconds(0.1);
  const RecordingScreens::Call* panel = screens->Last("OpenLoseLevelPanel");
  ASSERT_NE(panel, nullptr);
  const auto& events = world->services.analytics.events();
  ASSERT_GE(panel->eventsBefore, 1u);
  // eventsBefore is the number of events sent when the panel call was recorded. It must be at
  // least 1 for the index below, and equality with the total shows that no event followed the
  // panel.
  ASSERT_EQ(panel->eventsBefore, events.size());
  const HeadlessAnalytics::Event& end = events[panel->eventsBefore - 1];
  EXPECT_EQ(end.name, "level_tracking");
  // The level number is sent as text. On a normal level the bonus parameter is still there, but
  // without a value.
  const std::vector<AnalyticsParameter> expected = {
      AnalyticsParameter::Text("tracking_type", "end"),
      AnalyticsParameter::Text("tracking_status", "lose"),
      AnalyticsParameter::Text("tracking_reason", "hit_car"),
      AnalyticsParameter::Text("tracking_lv_current", "7"),
      AnalyticsParameter::Text("tracking_lv_bonus", std::nullopt),
  };
  EXPECT_EQ(end.parameters, expected);
}

// Level number 46 (index 45) sends its milestone once per installation.
TEST_F(SequenceTest, SpawningLevel46SendsItsMilestoneOncePerInstallation) {
  struct Case {
    int current;
    int expectedEvents;
  };
  // The neighbours 45 and 47 show that the milestone belongs to exactly this level, not to every
  // level from it on.
  for (const Case c : {Case{45, 0}, Case{46, 1}, Case{47, 0}}) {
    SCOPED_TRACE("current level " + std::to_string(c.current));
    Build(100, 3, c.current - 1, c.current);
    SpawnAndSettle();
    EXPECT_EQ(CountEvents("cpa_user_pass_lv44"), c.expectedEvents);
    EXPECT_EQ(world->preferences.HasKey("cpa_user_pass_lv44"), c.expectedEvents == 1);
    world->host.reset();
  }
}

// Level 46 is spawned three times, at first, by the restart and after the change of level, and
// still there is one event.
TEST_F(SequenceTest, TheMilestoneIsNotSentAgainWhenLevel46IsSpawnedOnceMore) {
  Build(100, 3, 45, 46);
  SpawnAndSettle();
  screens->RestartClicked();
  StepSeconds(1.6);
  world->manager->ChangeCurrentLevel(46);  // a reset of progress keeps the preferences key
  SpawnAndSettle();
  EXPECT_EQ(CountEvents("cpa_user_pass_lv44"), 1);
  EXPECT_EQ(world->preferences.GetInt("cpa_user_pass_lv44"), 1);
}

TEST_F(SequenceTest, ACurrentLevelOutsideTheCatalogueIsPlayedAsTheFirstLevel) {
  Build(20, 3, 0, 1);
  // Written into the record after the build. The checks below want it set back to 1, not just
  // treated as 1 for this spawn.
  world->record().currentLV = 57;  // a record from a longer catalogue
  SpawnAndSettle();
  EXPECT_EQ(Current(), "normal 1");
  EXPECT_EQ(record().currentLV, 1);
}

}  // namespace
}  // namespace woffin::testing
