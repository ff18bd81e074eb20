// Level files: what the loader refuses (with the file and the field named), what it builds, the
// catalogue, and every shipped level proven winnable by its hint paths.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameplayFixture.h"
#include "gameplay/GameLayers.h"
#include "level_content/Guide.h"
#include "platform/physics/Collider.h"
#include "drivers/LevelAutoplay.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::testing {
namespace {

// Its exact wording matters, since With finds pieces by their text, and the order of its objects
// fixes the indexes in the expected messages: Unit is 0, ToiletEditor 1, Barrier 2 and Guide 3.
const char* const kGood = R"({
  "name": "ok",
  "_guidesEnabledOnStart": false,
  "field": {"size": [10.8, 19.2], "background": "backgrounds/garden"},
  "objects": [
    {"Unit": {"gender": "Male", "position": [0, -5]}},
    {"ToiletEditor": {"gender": "Universal", "type": "Cabine", "position": [0, 5]}},
    {"Barrier": {"position": [0, 0], "size": [4, 0.5], "rotation": 30, "look": "hedge"}},
    {"Guide": {"color": "green", "points": [[0, -5], [3, 0], [0, 5]]}}
  ]
})";

// The good file with one piece of text replaced.
std::string With(const std::string& from, const std::string& to) {
  std::string text = kGood;
  // The first match is the one replaced. "[0, -5]}}" with its closing braces therefore hits the
  // position of the Unit and not the first point of the Guide.
  const auto at = text.find(from);
  // Without this a mistyped piece would leave the good text as it is, and the case would fail for
  // a reason that is hard to see.
  if (at == std::string::npos) throw std::logic_error("not in the sample: " + from);
  return text.replace(at, from.size(), to);
}

// The message may be just the beginning of what the loader says, as with "is not one of", where
// the list of allowed values is left out.
struct RefusalCase {
  std::string text;
  std::string message;  // expected in the error, after "bad.json: "
};

class LevelRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(LevelRefusalTest, NamesTheFileAndTheField) {
  const LevelLoadResult result = ParseLevelText(GetParam().text, "levels/bad.json");
  ASSERT_FALSE(result);
  // The file name and the message are searched for as one string, so the field path has to follow
  // the file name directly.
  EXPECT_THAT(result.error, ::testing::HasSubstr("levels/bad.json: " + GetParam().message));
}

// Each case bends one thing and, apart from the first two, keeps the text valid JSON. The first
// text has nine characters, so the error sits at column 10, where the value should start. To make
// "objects" an object, the old array is moved under a new key "x". The last case also removes the
// comma after the Unit, or the array would no longer parse.
INSTANTIATE_TEST_SUITE_P(
    Malformed, LevelRefusalTest,
    ::testing::Values(
        RefusalCase{"{\"name\": ", "line 1, column 10: not valid JSON"},
        RefusalCase{"[1, 2]", "(top level): expected an object, found an array"},
        RefusalCase{With("\"name\": \"ok\",", ""), "name: missing"},
        RefusalCase{With("\"name\": \"ok\",", "\"name\": \"ok\", \"author\": \"me\","), "author: unknown field"},
        RefusalCase{With("\"_guidesEnabledOnStart\": false", "\"_guidesEnabledOnStart\": 0"),
                    "_guidesEnabledOnStart: expected true or false, found a number"},
        RefusalCase{With("\"size\": [10.8, 19.2]", "\"size\": [10.8]"),
                    "field.size: expected a point [x, y], found an array of 1"},
        RefusalCase{With("\"size\": [10.8, 19.2]", "\"size\": [0, 19.2]"), "field.size: must be between [2, 2] and [10.8, 19.2]"},
        RefusalCase{With(", \"background\": \"backgrounds/garden\"", ""), "field.background: missing"},
        RefusalCase{With("\"objects\": [", "\"objects\": {\"Unit\": 1}, \"x\": ["), "objects: expected an array, found an object"},
        RefusalCase{With("{\"Unit\": {\"gender\": \"Male\"", "{\"Dog\": {\"gender\": \"Male\""),
                    "objects[0].Dog: unknown object kind"},
        RefusalCase{With("{\"Unit\": {\"gender\": \"Male\", \"position\": [0, -5]}}", "{}"),
                    "objects[0]: expected an object with one member named after its component"},
        RefusalCase{With("\"gender\": \"Male\"", "\"gender\": \"male\""),
                    "objects[0].Unit.gender: \"male\" is not one of \"Male\", \"Female\""},
        RefusalCase{With("\"gender\": \"Male\", \"position\": [0, -5]", "\"gender\": \"Male\""),
                    "objects[0].Unit.position: missing"},
        RefusalCase{With("[0, -5]}}", "[0, \"low\"]}}"), "objects[0].Unit.position[1]: expected a number, found a string"},
        RefusalCase{With("[0, -5]}}", "[0, -12]}}"), "objects[0].Unit.position: lies outside the play field"},
        RefusalCase{With("\"type\": \"Cabine\"", "\"type\": \"House\""),
                    "objects[1].ToiletEditor.type: \"House\" is not one of \"Cabine\", \"Toilet\""},
        RefusalCase{With("\"gender\": \"Universal\"", "\"genders\": \"Universal\""),
                    "objects[1].ToiletEditor.genders: unknown field"},
        RefusalCase{With("\"size\": [4, 0.5]", "\"size\": [4, -1]"),
                    "objects[2].Barrier.size: must be between [0.1, 0.1] and [20, 20]"},
        RefusalCase{With("\"rotation\": 30", "\"rotation\": \"30\""),
                    "objects[2].Barrier.rotation: expected a number, found a string"},
        RefusalCase{With("\"look\": \"hedge\"", "\"look\": \"fence\""), "objects[2].Barrier.look: \"fence\" is not one of"},
        RefusalCase{With("\"color\": \"green\"", "\"color\": \"purple\""), "objects[3].Guide.color: \"purple\" is not one of"},
        RefusalCase{With("[[0, -5], [3, 0], [0, 5]]", "[[0, -5]]"), "objects[3].Guide.points: a path needs 2 to 32 points, found 1"},
        RefusalCase{With("[[0, -5], [3, 0], [0, 5]]", "[[0, -5], [3, 0, 1], [0, 5]]"),
                    "objects[3].Guide.points[1]: expected a point [x, y], found an array of 3"},
        RefusalCase{With("{\"Unit\": {\"gender\": \"Male\", \"position\": [0, -5]}},", ""),
                    "objects: a level needs at least one \"Unit\""}));

// Two faults in two different objects must both appear in the problems list, in file order and
// without the file name that the error text carries.
TEST(LevelFileTest, EveryProblemOfAFileIsReportedAtOnce) {
  std::string text = With("\"gender\": \"Male\"", "\"gender\": 1");
  // The second change is made on the result of the first, because With starts from the good text
  // each time. 16 is the length of the piece replaced, quotes included.
  text.replace(text.find("\"type\": \"Cabine\""), 16, "\"type\": null");
  const LevelLoadResult result = ParseLevelText(text, "two.json");
  ASSERT_FALSE(result);
  EXPECT_THAT(result.problems, ::testing::ElementsAre("objects[0].Unit.gender: expected a string, found a number",
                                                      "objects[1].ToiletEditor.type: expected a string, found null"));
}

TEST(LevelFileTest, AFileThatCannotBeReadIsNamed) {
  const LevelLoadResult result = LoadLevelFile("no/such/level.json");
  ASSERT_FALSE(result);
  // The path appears just as it was passed in, followed by the reason in brackets.
  EXPECT_EQ(result.error, "no/such/level.json: cannot be read (does not exist)");
}

class LevelBuildTest : public GameplayFixture {};

TEST_F(LevelBuildTest, AGoodFileBuildsItsObjectsInFileOrder) {
  const LevelLoadResult result = ParseLevelText(kGood, "ok.json");
  ASSERT_TRUE(result) << result.error;
  GameObject& root = result.level->MakeTemplate().Instantiate();
  Frames(1);
  std::vector<std::string> names;
  for (const auto& child : root.children()) names.push_back(child->name());
  // Field comes from the "field" entry and stands before the objects. The names of the dog and its
  // home carry their gender, and the home's also its type.
  EXPECT_THAT(names, ::testing::ElementsAre("Field", "Unit Male", "ToiletEditor Universal Cabine", "Barrier", "Guide"));

  Unit& unit = *root.GetComponentInChildren<Unit>();
  EXPECT_EQ(unit.Gender(), "Male");
  EXPECT_EQ(unit.ColorLine(), (Color{0.16f, 0.47f, 0.93f, 1}));
  ToiletEditor& home = *root.GetComponentInChildren<ToiletEditor>();
  EXPECT_EQ(home.ActualGender(), "Universal");
  EXPECT_EQ(home.ActualTypeToilet(), "Cabine");
  EXPECT_FALSE(home.isLined);
  GameObject& barrier = *root.Find("Barrier");
  EXPECT_EQ(barrier.layer(), GameLayers::Barrier);
  EXPECT_FLOAT_EQ(barrier.transform().localEulerAngles().z, 30);
  // The argument true makes the search include inactive objects; the guide starts hidden here and
  // would not be found otherwise.
  Guide& guide = *root.GetComponentInChildren<Guide>(true);
  EXPECT_EQ(guide.Color(), ColorType::green);
  EXPECT_EQ(guide.PathPositions().size(), 3u);
  EXPECT_FALSE(guide.gameObject().activeSelf()) << "hidden: _guidesEnabledOnStart is false";
}

std::string Assets() {
  return AssetsDirectory();
}

TEST(ShippedLevelsTest, EveryCatalogueLevelIsWonByItsHintPaths) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(Assets()), error);
  ASSERT_TRUE(catalogue) << error;
  const std::vector<std::string> levels = catalogue->All();
  std::ostringstream out;
  // The return value is the number of levels lost, so 0 means that each one was won. The report is
  // printed on failure because it names the level and the reason.
  EXPECT_EQ(AutoplayLevels(levels, out), 0) << out.str();
  EXPECT_THAT(out.str(), ::testing::EndsWith(std::to_string(levels.size()) + " won, 0 lost\n"));
}

// Just before its summary, autoplay tells how much game time the engines' clocks simulated and
// in how much wall time: the game time of each level played, a refused file adding none.
TEST(ShippedLevelsTest, AutoplayTellsTheGameTimeItSimulatedBeforeItsSummary) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(Assets()), error);
  // The size is looked at only when there is a catalogue, and two normal levels are required
  // because entries 0 and 1 are read next.
  ASSERT_TRUE(catalogue && catalogue->normal.size() >= 2) << error;
  // The third file does not exist: it counts as the one lost level and adds no time to the sum.
  const std::vector<std::string> files{catalogue->normal[0], catalogue->normal[1], "no-such-level.json"};
  double expected = 0;
  // Each file is played here by itself and again by AutoplayLevels below, so the comparison also
  // relies on a level taking the same game time in both runs.
  for (const std::string& file : files) expected += PlayLevelByHints(file).gameSeconds;
  // Guards against a sum of zero, with which the later comparison would prove nothing.
  EXPECT_GT(expected, 1.0);

  std::ostringstream out;
  AutoplayLevels(files, out);
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 2u) << out.str();
  EXPECT_EQ(lines.back(), "2 won, 1 lost");
  double game = -1, wall = -1;
  // The line before the last must give both numbers; sscanf returns how many it converted. What
  // follows the second number is not checked.
  ASSERT_EQ(std::sscanf(lines[lines.size() - 2].c_str(), "simulated %lf s of game time in %lf s", &game, &wall), 2)
      << lines[lines.size() - 2];
  // The tolerance leaves room for the rounding of the printed number.
  EXPECT_NEAR(game, expected, 0.01);
  EXPECT_GT(wall, 0.0);
}

// Each of the five files loses for a different reason, and the report must give the file's name
// with that reason. One run over all of them also shows that a lost level does not stop the ones
// after it.
TEST(ShippedLevelsTest, AutoplayNamesWhatWentWrong) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "woffin_autoplay_test";
  std::filesystem::create_directories(dir);
  // Returns the full path for the list given to autoplay. The temporary stream has closed the file
  // by then.
  auto write = [&](const char* name, const LevelText& text) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << text.Text();
    return path;
  };
  // The homes fit the dogs, so neither line is refused, but the two hints are mirror images: both
  // are equally long and cross at (0, 0), halfway, where the dogs meet.
  const std::string crossing = write("crossing.json", LevelText()
                                                         .Dog("Male", -3.5f, -6)
                                                         .Dog("Female", 3.5f, -6)
                                                         .Home("Male", 3.5f, 6)
                                                         .Home("Female", -3.5f, 6)
                                                         .Hint({{-3.5f, -6}, {3.5f, 6}})
                                                         .Hint({{3.5f, -6}, {-3.5f, 6}}));
  // The single hint leads straight from the dog to the only home, so nothing but the gender can be
  // the reason for the refusal.
  const std::string gender = write("gender.json", LevelText().Dog("Female", 0, -6).Home("Male", 0, 6).Hint({{0, -6}, {0, 6}}));
  // The barrier reaches from x -3 to 3 and from y -0.4 to 0.4, right across the hint that runs up
  // along x = 0.
  const std::string cut = write("cut.json",
                                LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Barrier(0, 0, 6, 0.8f).Hint({{0, -6}, {0, 6}}));
  // There are two male dogs but one hint, which starts at (0, -6). The dog at (3, -6) is left
  // without a path, and the message gives its position because both dogs have the same name.
  const std::string missing = write("missing.json", LevelText().Dog("Male", 0, -6).Dog("Male", 3, -6).Home("Male", 0, 6).Hint({{0, -6}, {0, 6}}));

  std::ostringstream out;
  // Four files were written; absent.json was not, and counts as the fifth loss.
  EXPECT_EQ(AutoplayLevels({crossing, gender, cut, missing, (dir / "absent.json").string()}, out), 5);
  const std::string report = out.str();
  EXPECT_THAT(report, ::testing::HasSubstr("crossing.json: lost: collision: Unit Male ran into Unit Female"));
  EXPECT_THAT(report, ::testing::HasSubstr("gender.json: lost: the line of Unit Female was refused: ToiletEditor Male Toilet does not take a Female dog"));
  EXPECT_THAT(report, ::testing::HasSubstr("cut.json: lost: the line of Unit Male was refused: it is cut by a barrier"));
  EXPECT_THAT(report, ::testing::HasSubstr("missing.json: lost: no hint path leads Unit Male at (3.00, -6.00) home"));
  EXPECT_THAT(report, ::testing::HasSubstr("absent.json: lost: malformed: cannot be read"));
  EXPECT_THAT(report, ::testing::EndsWith("0 won, 5 lost\n"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace woffin::testing
