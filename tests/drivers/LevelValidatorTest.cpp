// The level validator on small level files: what it refuses (each naming the file and the piece
// or the hints) and what it measures.

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drivers/LevelValidator.h"
#include "level_file/LevelCatalogue.h"
#include "level_file/TrafficLoop.h"
#include "platform/assets/AssetsDirectory.h"
#include "support/LevelText.h"

namespace woffin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes small level files into a temporary directory and checks the verdict that comes back:
// whether the level is accepted, the exact problems, and the measured difficulty, which is present
// when the hints win. The near-miss and timed suites derive from this fixture and feed it
// parameters, while the timing window is measured directly in a test with its own directory. The
// last test runs the validator over the shipped catalogue.
class LevelValidatorTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir_);
    const std::string path = (dir_ / name).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so a caller can read the path as soon as it is returned.
    std::ofstream(path) << text;
    return path;
  }
  // One dog walking straight up to its home, and `extra`.
  static LevelText Lane(const std::string& extra = "") {
    LevelText level;
    level.Dog("Male", 0, -6).Home("Male", 0, 3.5f).Hint({{0, -6}, {0, 3.5f}});
    // Objects are numbered in the order they are added: dog 0, home 1, hint 2, so an extra one is
    // objects[3] in a problem's text.
    if (!extra.empty()) level.Object(extra);
    return level;
  }
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "woffin-validator-test";
};

struct MissCase {
  float rockX;      // a rock of size 1 (body 0.8 wide) beside the lane of a dog 0.9 wide
  bool refused;
};

class NearMissTest : public LevelValidatorTest, public ::testing::WithParamInterface<MissCase> {};

// The gap is the rock's x less half the dog (0.45) and half the rock (0.4): x 0.95 leaves 0.10 and
// is refused, x 1.06 leaves 0.21 and passes. The difficulty is measured even for a refused level,
// since the hints still win it.
TEST_P(NearMissTest, AWalkPassingAnObstacleTooCloseIsRefused) {
  const std::string rock = "{\"Rock\": {\"position\": " + LevelText::Point(GetParam().rockX, -1) + ", \"size\": 1}}";
  const std::string file = Write("miss.json", Lane(rock).Text());
  const LevelVerdict verdict = ValidateLevel(file, 0);
  ASSERT_TRUE(verdict.difficulty) << ::testing::PrintToString(verdict.problems);
  EXPECT_NEAR(verdict.difficulty->nearestMiss, GetParam().rockX - 0.45f - 0.4f, 0.01f);
  EXPECT_EQ(verdict.ok, !GetParam().refused) << ::testing::PrintToString(verdict.problems);
  if (GetParam().refused) {
    EXPECT_THAT(verdict.problems, ElementsAre(HasSubstr(file + ": hints: the walk passes Rock 0.10 units away")));
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, NearMissTest,
                         ::testing::Values(MissCase{0.95f, true}, MissCase{1.06f, false}, MissCase{2.0f, false}));

// The home at y 5 has its top at 7.10, past the limit of 6.40. It was added after the dog, hence
// objects[1]. The fault sets ok to false but does not stop the hints from being played and
// measured.
TEST_F(LevelValidatorTest, NamesTheFileAndThePieceOfALayoutFault) {
  const std::string file = Write("high.json", LevelText()
                                                  .Dog("Male", 0, -6)
                                                  .Home("Male", 0, 5)
                                                  .Hint({{0, -6}, {0, 5}})
                                                  .Text());
  const LevelVerdict verdict = ValidateLevel(file, 0);
  EXPECT_FALSE(verdict.ok);
  EXPECT_THAT(verdict.problems, ElementsAre(file + ": objects[1].ToiletEditor: leaves the play area (top at y 7.10 > 6.40 "
                                                   "(the overlay's band))"));
  EXPECT_TRUE(verdict.difficulty) << "the hints still win it";
}

// The same straight lane is accepted as level 5 and refused as level 6, so the number passed in
// decides whether the rule applies. The other tests here pass 0, which keeps this rule out of
// their one-lane levels.
TEST_F(LevelValidatorTest, FromTheSixthNormalLevelOnStraightLinesMustNotWin) {
  const std::string file = Write("easy.json", Lane().Text());
  EXPECT_TRUE(ValidateLevel(file, 5).ok);
  const LevelVerdict sixth = ValidateLevel(file, 6);
  EXPECT_THAT(sixth.problems, ElementsAre(HasSubstr(file + ": too easy: level 6 is won by straight lines")));
}

// A file that fails to read names the object and field, while one that reads but loses names the
// collision. The second rock sits at x 0, right on the lane, so the hints lose and no difficulty
// is given.
TEST_F(LevelValidatorTest, AFileThatDoesNotReadOrWinSaysWhy) {
  const std::string broken = Write("broken.json", Lane("{\"Rock\": {\"position\": [0, 0], \"size\": 9}}").Text());
  EXPECT_THAT(ValidateLevel(broken, 0).problems,
              ElementsAre(broken + ": objects[3].Rock.size: must be between 0.2 and 5, found 9"));
  const std::string blocked = Write("blocked.json", Lane("{\"Rock\": {\"position\": [0, -1]}}").Text());
  const LevelVerdict lost = ValidateLevel(blocked, 0);
  EXPECT_FALSE(lost.difficulty);
  EXPECT_THAT(lost.problems, ElementsAre(HasSubstr(blocked + ": hints: collision: Unit Male ran into Rock")));
}

// A dog walking straight up across a road: the car (2 units long) drives 15 units in `duration`
// seconds, passing x 0 halfway through each drive; the dog (2 s for its 9.5 units) reaches the
// road's middle 1.05 s after its line is let go.
std::string Road(int duration) {
  return "{\"Car\": {\"position\": [-7.5, -1], \"end\": [7.5, -1], \"duration\": " + std::to_string(duration) + "}}";
}

TEST(TimingWindowTest, TheMomentsAtWhichACrossingRoadIsHitLoseAndTheRestWin) {
  const auto dir = std::filesystem::temp_directory_path() / "woffin-timing-window-test";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "road.json").string();
  LevelText level;
  level.Dog("Male", 0, -6).Home("Male", 0, 3.5f).Hint({{0, -6}, {0, 3.5f}}).Object(Road(4));
  std::ofstream(file) << level.Text();
  const TimingWindow window = MeasureTimingWindow(file, kMissMargin);
  // The checks below use just the measured window, so the directory can go now, before a failing
  // ASSERT could return early and leave it behind.
  std::filesystem::remove_all(dir);

  EXPECT_DOUBLE_EQ(window.loop, 4);
  // A loop of 4 s sampled in 80 moments is one every 0.05 s.
  ASSERT_EQ(window.wins.size(), 80u);
  // Letting go loses when the dog's crossing (1.05 s later, 0.48 s long with the miss margin)
  // meets the car's (2 s into each drive, 0.88 s long): one run of about 1.36 s around 0.95 s.
  std::vector<double> losing;
  for (std::size_t k = 0; k < window.wins.size(); ++k)
    if (!window.wins[k]) losing.push_back(static_cast<double>(k) * kTrafficStep);
  ASSERT_FALSE(losing.empty());
  // A sample stands for a whole step, so the last one's step is added: 27 losing samples span 26
  // steps, 1.30 s, and make a run of 1.35 s. A winning moment inside the run would make this
  // longer than the count of samples times the step.
  const double run = losing.back() - losing.front() + kTrafficStep;
  EXPECT_NEAR(run, static_cast<double>(losing.size()) * kTrafficStep, 1e-9) << "one unbroken run";
  EXPECT_NEAR(run, 1.36, 0.2);
  const double lossMiddle = (losing.front() + losing.back()) / 2;
  EXPECT_NEAR(lossMiddle, 0.92, 0.15);
  EXPECT_NEAR(window.Share(), 1 - run / 4, 1e-9);
  // The winning run wraps round the loop's end.
  EXPECT_NEAR(window.StretchAround(3.0), 4 - run, 1e-9);
  // A moment that itself loses has no winning stretch around it.
  EXPECT_EQ(window.StretchAround(0.95), 0);
  ASSERT_TRUE(window.MiddleOfLongest());
  // The difference is taken round the loop because the middle of the wins may lie on either side
  // of the loss: with one losing run in 4 s, the two middles are half a loop, 2 s, apart.
  EXPECT_NEAR(PhaseInLoop(*window.MiddleOfLongest() - lossMiddle, 4), 2, 0.06) << "opposite the loss";
}

struct TimedCase {
  const char* label;
  int carDuration;
  std::optional<float> release;
  const char* problem;  // empty: valid
};

// GoogleTest finds this by the argument's namespace and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.label; }

class TimedLevelTest : public LevelValidatorTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedLevelTest, ALineWhoseMomentMattersShowsOneInsideAWindowOfASecond) {
  const TimedCase& c = GetParam();
  std::string hint = "{\"Guide\": {\"color\": \"blue\", \"points\": [[0, -6], [0, 3.5]]";
  // Without a release the key is left out altogether, which is how the no_release case differs
  // from a hint with a moment of 0.
  if (c.release) hint += ", \"release\": " + std::to_string(*c.release);
  hint += "}}";
  LevelText level;
  level.Dog("Male", 0, -6).Home("Male", 0, 3.5f).Object(hint).Object(Road(c.carDuration));
  const std::string file = Write("timed.json", level.Text());
  const LevelVerdict verdict = ValidateLevel(file, 0);
  if (std::string(c.problem).empty()) {
    EXPECT_TRUE(verdict.ok) << ::testing::PrintToString(verdict.problems);
  } else {
    // Other problems may stand beside the expected one, so the list is searched rather than
    // matched whole.
    EXPECT_THAT(verdict.problems, ::testing::Contains(HasSubstr(c.problem)));
  }
}

// With the 4 s road the loss centres near 0.95 s and lasts about 1.36 s, so it runs from roughly
// 0.27 to 1.63. A release at 3.0 is far from both ends, 0.05 wins but lies close to the start of
// the loss, and 0.95 is in its middle.
INSTANTIATE_TEST_SUITE_P(
    Roads, TimedLevelTest,
    ::testing::Values(TimedCase{"no_release", 4, std::nullopt, "hints: the moment of letting go matters"},
                      TimedCase{"release_in_the_window", 4, 3.0f, ""},
                      TimedCase{"release_at_the_edge", 4, 0.05f, "from the edge of its window"},
                      TimedCase{"release_when_the_car_comes", 4, 0.95f, "wins in a window of 0 s"},
                      // A car every second: the dog's crossing and the car's leave no second free.
                      TimedCase{"window_under_a_second", 1, 0.45f, "below 1 s"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ShippedLevelValidationTest, EveryCatalogueLevelPassesTheValidator) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  ASSERT_TRUE(catalogue) << error;
  for (std::size_t i = 0; i < catalogue->normal.size(); ++i) {
    // Catalogue places count from 1, so the sixth entry is the first one held to the straight-line
    // rule.
    const LevelVerdict verdict = ValidateLevel(catalogue->normal[i], static_cast<int>(i) + 1);
    EXPECT_TRUE(verdict.ok) << ::testing::PrintToString(verdict.problems);
  }
  for (const std::string& bonus : catalogue->bonus) {
    // Bonus levels have no place among the normal ones and are checked with 0, as the small files
    // above are.
    const LevelVerdict verdict = ValidateLevel(bonus, 0);
    EXPECT_TRUE(verdict.ok) << ::testing::PrintToString(verdict.problems);
  }
}

}  // namespace
}  // namespace woffin::testing
