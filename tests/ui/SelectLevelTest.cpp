// The level-select popup: its page rules, the looks of its items and the tap that starts a level.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "audio/AudioFixture.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/ItemLevel.h"
#include "ui/MainMenu.h"
#include "ui/PopupSelectLevel.h"

namespace woffin::ui_test {
namespace {

// Sets up a level table in the player record, opens the level-select popup from the menu by taps,
// and reads back which items, labels and buttons show. The two page-rule tests skip the screen and
// call the popup's static page functions directly. In the others, Levels writes the record first
// and OpenPopup follows, because the popup's page and item looks come from that record. ShownIds
// and Range then give two lists of ids to compare, one read from the screen and one expected.
class SelectLevelTest : public ScreensTest {
 protected:
  // A level table of `count` levels: the first `passed` passed, the next one open, the rest locked.
  void Levels(int count, int passed) {
    OrderedIntMap table;
    // With count 40 and passed 5, ids 1 to 5 get 1 (passed), 6 gets 0 (open) and 7 to 40 get -1
    // (locked). If passed equals count, no level is left open.
    for (int id = 1; id <= count; ++id) table.Set(id, id <= passed ? 1 : id == passed + 1 ? 0 : -1);
    record.manager._levelData.dataLVNormal = table;
    record.manager.CheckLVCompleteCount();  // the menu shows its level-select button once a level is passed
  }
  void OpenPopup() {
    ReturnToMenu();
    Tap("Screens/MainMenu/Buttons/Levels");
    Seconds(0.6);
  }
  // Null and inactive entries are skipped, so a short page yields only the levels it shows. The
  // ids keep the list's order, so comparing them with Range checks the order too.
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const auto& item : screens.select->listLVObj)
      if (item && item->activeSelf()) ids.push_back(item->GetComponent<ItemLevel>()->id);
    return ids;
  }
  bool PageButton(const char* name) { return Shown(std::string("Screens/SelectLevel/Frame/") + name); }
  std::string PageLabel() { return screens.select->pageLabel->text(); }
  // Both ends are included; a last below first gives an empty list.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
  }
};

// Pages never overlap and never repeat: the last page holds only what is left, whatever the
// count (the catalogue grows past 62).
TEST_F(SelectLevelTest, PageCountAndRanges) {
  struct Case {
    int levels, page, first, last, pages;
  };
  // For 62 levels at 30 a page, page 3 starts at 2 * 30 + 1 = 61 and stops at 62, not 90. Exact
  // multiples (30, 90) must not add an empty page, and no levels at all still means one page, with
  // the empty range 1 to 0.
  for (const Case c : {Case{100, 1, 1, 30, 4}, Case{100, 3, 61, 90, 4}, Case{100, 4, 91, 100, 4}, Case{90, 3, 61, 90, 3},
                       Case{62, 3, 61, 62, 3}, Case{64, 3, 61, 64, 3}, Case{61, 3, 61, 61, 3}, Case{25, 1, 1, 25, 1},
                       Case{30, 1, 1, 30, 1}, Case{31, 2, 31, 31, 2}, Case{0, 1, 1, 0, 1}}) {
    EXPECT_EQ(PopupSelectLevel::PageCount(c.levels, 30), c.pages) << c.levels << " levels";
    EXPECT_EQ(PopupSelectLevel::PageRange(c.levels, 30, c.page), std::make_pair(c.first, c.last))
        << c.levels << " levels, page " << c.page;
  }
}

TEST_F(SelectLevelTest, PageOfALevel) {
  struct Case {
    int level, levels, page;
  };
  // Levels 30 and 31 sit on either side of a page border. Numbers outside the table are pulled
  // onto a real page: 80 of 64 gives the last page, 3, while level 0, or a table with no levels,
  // gives page 1.
  for (const Case c : {Case{1, 64, 1}, Case{30, 64, 1}, Case{31, 64, 2}, Case{61, 64, 3}, Case{64, 64, 3},
                       Case{80, 64, 3}, Case{0, 64, 1}, Case{5, 0, 1}}) {
    EXPECT_EQ(PopupSelectLevel::PageOf(c.level, c.levels, 30), c.page) << "level " << c.level << " of " << c.levels;
  }
}

TEST_F(SelectLevelTest, HundredLevelsPageThroughFourLabelledPagesWithTheirButtons) {
  Levels(100, 10);
  OpenPopup();
  ASSERT_TRUE(Shown("Screens/SelectLevel"));
  EXPECT_EQ(ShownIds().front(), 1);
  EXPECT_EQ(ShownIds().size(), 30u);
  EXPECT_EQ(PageLabel(), "1\u201330");
  EXPECT_FALSE(PageButton("Previous"));
  EXPECT_TRUE(PageButton("Next"));
  // Three taps lead from page 1 to page 4, the last of 100 levels.
  for (int i = 0; i < 3; ++i) Tap("Screens/SelectLevel/Frame/Next");
  EXPECT_EQ(screens.select->pageCurrent, 4);
  EXPECT_EQ(ShownIds(), Range(91, 100)) << "the last page shows only what no other page shows";
  EXPECT_EQ(PageLabel(), "91\u2013100");
  EXPECT_TRUE(PageButton("Previous"));
  EXPECT_FALSE(PageButton("Next"));
  // Going back from the ten levels of the last page must bring a full page of 30 again, and a
  // middle page has both buttons.
  Tap("Screens/SelectLevel/Frame/Previous");
  EXPECT_TRUE(PageButton("Previous"));
  EXPECT_TRUE(PageButton("Next"));
  EXPECT_EQ(ShownIds(), Range(61, 90));
  EXPECT_EQ(PageLabel(), "61\u201390");
}

TEST_F(SelectLevelTest, TwentyFiveLevelsShowOnePageWithoutPageButtons) {
  Levels(25, 3);
  OpenPopup();
  EXPECT_EQ(ShownIds().size(), 25u);
  EXPECT_FALSE(PageButton("Previous"));
  EXPECT_FALSE(PageButton("Next"));
}

TEST_F(SelectLevelTest, ItemsSitInCentredRowsOfFiveFromTheGridsTop) {
  Levels(25, 3);
  OpenPopup();
  // 5 cells of 150 with 20 between: 830 wide, centred on the grid's top centre.
  struct Case {
    std::size_t index;
    Vector2 centre;  // in the grid's own frame, whose origin is its top centre
  };
  // The first centre is -830 / 2 + 75 = -340, and each column or row adds 150 + 20 = 170. Index 24
  // is column 4, row 4: x = -340 + 680 = 340, y = -75 - 680 = -755, with y negative below the
  // grid's top.
  const Case cases[] = {{0, {-340, -75}}, {4, {340, -75}}, {5, {-340, -245}}, {24, {340, -755}}};
  const RectTransform& grid = *screens.select->transformLstRow->GetComponent<RectTransform>();
  // Stops the test before the loop indexes item 24 of a shorter list.
  ASSERT_EQ(screens.select->listLVObj.size(), 25u);
  for (const Case& c : cases) {
    const RectTransform& item = *screens.select->listLVObj[c.index]->GetComponent<RectTransform>();
    const Rect r = item.rect();
    // The item's centre goes up to canvas space and back down into the grid's frame, so the result
    // does not depend on where the popup stands on the canvas.
    const Vector2 centre =
        grid.LocalToCanvas().Inverse().Apply(item.LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    EXPECT_NEAR(centre.x, c.centre.x, 0.01f) << "item " << c.index;
    EXPECT_NEAR(centre.y, c.centre.y, 0.01f) << "item " << c.index;
    EXPECT_EQ(r.width, 150) << "item " << c.index;
  }
}

// The popup opens where the player is, not where the last look ended.
TEST_F(SelectLevelTest, OpeningShowsThePageOfThePlayersLevel) {
  struct Case {
    int levels, passed, current, first, last;
  };
  for (const Case c : {Case{64, 40, 41, 31, 60}, Case{64, 63, 64, 61, 64}, Case{64, 5, 6, 1, 30}, Case{100, 95, 96, 91, 100}}) {
    Levels(c.levels, c.passed);
    // Levels fills only the table; the current level, which picks the opening page, is set on its
    // own.
    record.manager.ChangeCurrentLevel(c.current);
    OpenPopup();
    EXPECT_EQ(ShownIds(), Range(c.first, c.last)) << "current level " << c.current;
    // Page 1 has no Previous and the last page no Next, so the way to another page depends on
    // where the popup opened.
    Tap(screens.select->pageCurrent > 1 ? "Screens/SelectLevel/Frame/Previous" : "Screens/SelectLevel/Frame/Next");
    Tap("Screens/SelectLevel/Frame/Close");
    EXPECT_FALSE(Shown("Screens/SelectLevel"));
    Tap("Screens/MainMenu/Buttons/Levels");
    EXPECT_EQ(ShownIds(), Range(c.first, c.last)) << "reopened after looking at another page";
    Tap("Screens/SelectLevel/Frame/Close");
  }
}

TEST_F(SelectLevelTest, ItemLooksForPassedCurrentOpenAndLockedLevels) {
  Levels(40, 5);
  record.manager.ChangeCurrentLevel(3);
  OpenPopup();
  struct Case {
    int id;
    bool normal, select, block, stars;
  };
  // Level 3 is both passed and current: the select look replaces the normal one, but the stars
  // stay. Level 6 is open and not yet passed, so it looks normal without stars.
  for (const Case c : {Case{1, true, false, false, true}, Case{3, false, true, false, true},
                       Case{6, true, false, false, false}, Case{7, false, false, true, false}}) {
    // Id minus one is the right index only on page 1, where the popup opens for level 3.
    const ItemLevel& item = *screens.select->listLVObj[static_cast<std::size_t>(c.id - 1)]->GetComponent<ItemLevel>();
    EXPECT_EQ(item.normal->activeSelf(), c.normal) << "level " << c.id;
    EXPECT_EQ(item.select->activeSelf(), c.select) << "level " << c.id;
    EXPECT_EQ(item.block->activeSelf(), c.block) << "level " << c.id;
    EXPECT_EQ(item.groupStar->activeSelf(), c.stars) << "level " << c.id;
    if (c.normal || c.select) {
      EXPECT_EQ(item.listText.front()->text(), std::to_string(c.id));
    }
  }
}

TEST_F(SelectLevelTest, TappingALevelByItsPathMakesItCurrentSavesClosesAndStartsIt) {
  Levels(40, 10);
  OpenPopup();
  // Counted once the popup is open, so that only a spawn caused by the tap makes the difference.
  const int spawnsBefore = levels.spawns;
  Tap("Screens/SelectLevel/Frame/Grid/Level5");
  EXPECT_EQ(player().currentLV, 5);
  EXPECT_FALSE(Shown("Screens/SelectLevel"));
  EXPECT_FALSE(Shown("Screens/MainMenu"));
  EXPECT_EQ(levels.spawns, spawnsBefore + 1);
  // Reads the stored text, not the record in memory. The defaults turn a missing entry into 0, a
  // plain mismatch with 5.
  EXPECT_EQ(nlohmann::json::parse(record.preferences.GetString("PlayerData", "{}")).value("currentLV", 0), 5)
      << "the choice is saved at once";
}

// Every item is named after the level it shows, also after a page change reuses the items.
TEST_F(SelectLevelTest, EachItemIsNamedAfterItsLevel) {
  Levels(64, 10);
  OpenPopup();
  Tap("Screens/SelectLevel/Frame/Next");
  for (const auto& item : screens.select->listLVObj)
    EXPECT_EQ(item->name(), "Level" + std::to_string(item->GetComponent<ItemLevel>()->id));
  // Page 2 starts at level 31, so index 14 holds level 45. Comparing addresses proves that the
  // path leads to the listed item itself, not to another object of that name.
  EXPECT_EQ(&testing::ObjectAt(host.engine(), "Screens/SelectLevel/Frame/Grid/Level45"), screens.select->listLVObj[14].get());
}

// A locked level cannot be started: the tap changes nothing but the padlock, which shakes and
// comes back to rest, and the refusal sound.
TEST_F(SelectLevelTest, ALockedLevelRefusesTheTap) {
  RecordingAudioOutput heard;
  SetAudioOutput(&heard);
  {
    BuildScope scope(host.engine());
    CreateAudioManager(AudioFixture::Catalogue());
  }
  Levels(40, 10);
  record.manager.ChangeCurrentLevel(11);
  OpenPopup();
  const int spawnsBefore = levels.spawns;
  const std::string saved = record.preferences.GetString("PlayerData", "{}");
  // Drops the sounds made while the popup opened, so the count below covers the tap alone.
  heard.commands.clear();
  Tap("Screens/SelectLevel/Frame/Grid/Level17");
  RectTransform& lock = *testing::ObjectAt(host.engine(), "Screens/SelectLevel/Frame/Grid/Level17/Block/Lock")
                             .GetComponent<RectTransform>();
  // Written out, not read from the lock, which may already be moving after the tap.
  const Vector2 rest{0, 8};
  float swing = 0;
  for (int f = 0; f < 30; ++f) {  // half a second of frames
    swing = std::max(swing, std::fabs(lock.anchoredPosition().x - rest.x));
    EXPECT_EQ(lock.anchoredPosition().y, rest.y);
    host.Step();
  }
  // Half the amplitude is enough, since positions sampled once a frame can miss the peak of the
  // swing.
  EXPECT_GT(swing, ItemLevel::kShakeAmplitude / 2) << "the padlock shook";
  EXPECT_EQ(lock.anchoredPosition(), rest) << "and came back to rest";
  EXPECT_EQ(std::count(heard.commands.begin(), heard.commands.end(), "one-shot nope"), 1);
  // The recorder is a local of this test, so it is detached before it goes out of scope.
  SetAudioOutput(nullptr);
  EXPECT_EQ(player().currentLV, 11);
  EXPECT_EQ(record.preferences.GetString("PlayerData", "{}"), saved) << "nothing saved";
  EXPECT_EQ(levels.spawns, spawnsBefore) << "no level started";
  EXPECT_TRUE(Shown("Screens/SelectLevel")) << "the popup stays open";
}

}  // namespace
}  // namespace woffin::ui_test
