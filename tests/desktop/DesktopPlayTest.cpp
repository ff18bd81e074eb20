// Playing the shipped levels on the desktop until the screens exist: wins move on, losses try
// again, keys cycle the levels, and the caption says where the player is.

#include <limits>

#include "DesktopFixture.h"
#include "gameplay/Level.h"
#include "platform/ui/Text.h"
#include "scenes/DesktopPlay.h"
#include "scenes/DesktopScreenshot.h"
#include "support/ServicesPlayerRecord.h"

namespace woffin {
namespace {

// The fixture opens level index 0 on a 1080 x 1920 screen in a headless host, and the tests then
// drive play with keys, drawn hints, a forced loss and simulated seconds. They read the outcome
// from the current index, the level and the texts on screen. Indices count from 0, while the title
// and the stored player level count from 1. A replaced level goes away only when a frame runs, so
// tests step before they check that a Ref to it has turned false.
class DesktopPlayTest : public testing::Test {
 protected:
  void SetUp() override {
    host.engine().SetScreenSize(1080, 1920);
    std::string error;
    play = StartDesktopPlay(host.engine(), desktop_test::AssetsDir(), 0, error);
    ASSERT_NE(play, nullptr) << error;
    host.Step();
  }
  std::string Title() { return host.engine().Find("Title")->GetComponent<Text>()->text(); }

  HeadlessHost host;
  DesktopPlay* play = nullptr;
};

TEST_F(DesktopPlayTest, OpensOnTheFirstLevelAndSaysHowToPlay) {
  EXPECT_EQ(play->currentIndex(), 0);
  ASSERT_NE(play->currentLevel(), nullptr);
  EXPECT_GE(play->levelCount(), 5);
  // Searching backwards from position 0 can match only at the start, so this checks a prefix and
  // leaves the rest of the title free.
  EXPECT_EQ(Title().rfind("Level 1 of " + std::to_string(play->levelCount()), 0), 0u) << Title();
  const std::string status = host.engine().Find("Status")->GetComponent<Text>()->text();
  EXPECT_NE(status.find("N next level"), std::string::npos) << status;
  EXPECT_NE(status.find("a loss tries again"), std::string::npos) << status;
}

TEST_F(DesktopPlayTest, KeysCycleTheLevelsAndTakeTheOldOneDown) {
  Ref<Level> first = play->currentLevel();
  play->OnKey("N");
  host.Step();
  EXPECT_EQ(play->currentIndex(), 1);
  EXPECT_FALSE(first);  // destroyed at the end of the frame
  EXPECT_EQ(Title().rfind("Level 2 of", 0), 0u);
  // From index 1, Left gives 0 and P then wraps to levelCount - 1. Both keys come before one Step,
  // so two changes within a frame must both count.
  play->OnKey("Left");
  play->OnKey("P");  // before the first: wraps to the last
  host.Step();
  EXPECT_EQ(play->currentIndex(), play->levelCount() - 1);
  Ref<Level> last = play->currentLevel();
  // A restart keeps the index, so only the dead Ref shows that the level was really rebuilt.
  play->OnKey("R");
  host.Step();
  EXPECT_EQ(play->currentIndex(), play->levelCount() - 1);
  EXPECT_FALSE(last);
  EXPECT_NE(play->currentLevel(), nullptr);
  play->OnKey("Q");  // not a level key
  host.Step();
  EXPECT_EQ(play->currentIndex(), play->levelCount() - 1);
  // Exactly one level in the scene.
  int levels = 0;
  for (const auto& root : host.engine().roots()) levels += root->GetComponent<Level>() != nullptr;
  EXPECT_EQ(levels, 1);
}

TEST_F(DesktopPlayTest, AWinMovesOnAfterAShortPause) {
  DrawLevelHints(host, {play->stage(), play->currentLevel()});
  host.StepSeconds(2.2);  // the walk
  ASSERT_TRUE(play->currentLevel()->EventAlreadyIsHappened());
  // The win fell somewhere within the 2.2 seconds above, so part of the pause may already be used
  // up; the 0.5 leaves room for that. The next 0.6 ends at least 0.1 past the pause.
  host.StepSeconds(DesktopPlay::kPauseAfterWin - 0.5);
  EXPECT_EQ(play->currentIndex(), 0);  // still celebrating
  host.StepSeconds(0.6);
  EXPECT_EQ(play->currentIndex(), 1);
}

TEST_F(DesktopPlayTest, ALossTriesTheLevelAgain) {
  Ref<Level> lost = play->currentLevel();
  lost->LoseLevel();
  // The loss starts the pause here, so the two waits end 0.3 before it is over and 0.1 after.
  host.StepSeconds(DesktopPlay::kPauseAfterLoss - 0.3);
  EXPECT_TRUE(lost);
  host.StepSeconds(0.4);
  EXPECT_FALSE(lost);
  EXPECT_EQ(play->currentIndex(), 0);
  EXPECT_NE(play->currentLevel(), nullptr);
  EXPECT_FALSE(play->currentLevel()->EventAlreadyIsHappened());
}

TEST(DesktopPlayStart, AMissingCatalogueIsReported) {
  HeadlessHost host;
  std::string error;
  EXPECT_EQ(StartDesktopPlay(host.engine(), testing::TempDir() + "/no-assets", 0, error), nullptr);
  EXPECT_NE(error.find("catalogue.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace woffin

namespace woffin {
namespace {

TEST(DesktopPlayProgressTest, ThePlayersLevelIsKeptInTheRecordAsTheLevelsChange) {
  // Declared before the host, so it is destroyed after it and outlives the play that writes to it.
  ServicesPlayerRecord record;
  HeadlessHost host;
  host.engine().SetScreenSize(1080, 1920);
  std::string error;
  DesktopPlay* play = StartDesktopPlay(host.engine(), desktop_test::AssetsDir(), 2, error);
  ASSERT_NE(play, nullptr) << error;
  EXPECT_EQ(record.manager._playerData.currentLV, 3);
  play->OnKey("N");
  host.Step();
  EXPECT_EQ(record.manager._playerData.currentLV, 4);
  // Looks at the stored text as well, so a change kept only in memory would fail.
  EXPECT_NE(record.preferences.GetString("PlayerData").find("\"currentLV\":4"), std::string::npos);
  play->OnKey("P");
  // Two steps back from index 3 give index 1, stored as level 2.
  play->OnKey("P");
  host.Step();
  EXPECT_EQ(record.manager._playerData.currentLV, 2);
}

TEST(DesktopPlayProgressTest, AnyStoredLevelBelowOneOpensTheFirstLevel) {
  struct Case {
    int currentLV;
    int expected;
  };
  // A stored level of 1 or more maps to itself minus one, so 15 opens index 14. The smallest int
  // is listed because subtracting before the range check would overflow, and the largest shows
  // that no upper limit is applied here.
  const Case cases[] = {{std::numeric_limits<int>::min(), 0}, {-7, 0}, {0, 0}, {1, 0}, {2, 1}, {15, 14},
                        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max() - 1}};
  for (const Case& c : cases) EXPECT_EQ(FirstLevelOfRecord(c.currentLV), c.expected) << c.currentLV;
}

}  // namespace
}  // namespace woffin
