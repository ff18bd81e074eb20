// The level document without the engine: hostile or oversized text refused with a field error
// (never a crash, an exception or unbounded work), the canonical writer, and the round trip
// read -> write -> read of every shipped level.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_file/LevelCatalogue.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelDocumentWriter.h"
#include "level_file/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::testing {
namespace {

using ::testing::HasSubstr;

// A small good level with `objects` as its objects array's content. Its layout is fixed, not the
// shared LevelText: the hostile cases below name its lines, columns and size in bytes.
std::string Level(const std::string& objects, const std::string& field = "[10.8, 19.2]") {
  // The dog and the home are objects[0] and objects[1], so the first piece passed in is
  // objects[2], the index the cases below expect. An empty `objects` adds no comma, which would
  // otherwise make the JSON invalid.
  return R"({"name": "t", "_guidesEnabledOnStart": false,
  "field": {"size": )" + field + R"(, "background": "backgrounds/garden"},
  "objects": [{"Unit": {"gender": "Male", "position": [0, -5]}},
              {"ToiletEditor": {"gender": "Male", "type": "Toilet", "position": [0, 5]}})" +
         (objects.empty() ? "" : ", " + objects) + "]}";
}

// The separator goes between items, not after the last: three times "x" gives "x, x, x", and a
// count of 0 gives an empty text.
std::string Repeat(const std::string& item, int count, const std::string& separator = ", ") {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? separator : "") + item;
  return out;
}

struct HostileCase {
  std::string label;
  // A std::string rather than a C string, because one case holds a NUL byte in the middle and
  // would be cut short there.
  std::string text;
  std::string problem;  // expected in the message after "h.json: "
};

// Prints the label alone; some texts are hundreds of kilobytes long and would flood the report.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.label; }

class HostileLevelTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileLevelTest, IsRefusedWithAFieldError) {
  const LevelDocumentResult result = ParseLevelDocument(GetParam().text, "h.json");
  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, HasSubstr("h.json: " + GetParam().problem));
}

// A depth of 3 gives "[[[]]]": balanced, so the depth is all there is to complain about.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// Cases break one limit while staying within the others. 1e400 is too large for a double, 1e300
// fits a double but not a float. The brackets of deep_nesting start at column 10 inside the
// object, so the 16th, at column 25, is level 17. Nine legs of about 20.6 units make the 185 of
// long_hint_path, with 10 points, well under 32. Six dogs are 7 objects, far below 80. The padding
// of too_large is legal white space: 307200 bytes on top of the level's 272.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileLevelTest,
    ::testing::Values(
        HostileCase{"number_overflow", Level(R"({"Rock": {"position": [0, 1e400]}})"),
                    "objects[2].Rock.position[1]: is out of range (too large to read)"},
        HostileCase{"number_beyond_float", Level(R"({"Rock": {"position": [0, 1e300]}})"),
                    "objects[2].Rock.position[1]: is out of range"},
        HostileCase{"deep_nesting", "{\"name\": " + Nested(100000) + "}", "line 1, column 25: not valid JSON (nesting deeper than 16 levels)"},
        HostileCase{"junk_after_nul", Level("") + std::string(1, '\0') + "junk", "line 4, column 91: not valid JSON (NUL byte"},
        HostileCase{"syntax_error_line", "{\n  \"name\": \"t\",\n  \"field\" {}\n}", "line 3, column 11: not valid JSON ('{' where ':' after the member name was expected)"},
        HostileCase{"thin_barrier", Level(R"({"Barrier": {"position": [0, 0], "size": [7.2, 1e-6]}})"),
                    "objects[2].Barrier.size: must be between [0.1, 0.1] and [20, 20]"},
        HostileCase{"thin_trap", Level(R"({"Wall": {"position": [0, 0], "size": [7.2, 0]}})"),
                    "objects[2].Wall.size: must be between [0.1, 0.1] and [20, 20]"},
        HostileCase{"huge_field", Level("", "[10.8, 1e6]"), "field.size: must be between [2, 2] and [10.8, 19.2]"},
        HostileCase{"long_car_drive", Level(R"({"Car": {"position": [-7, 0], "end": [7, 0], "duration": 3600}})"),
                    "objects[2].Car.duration: must be between 1 and 3599, found 3600"},
        HostileCase{"many_hint_points",
                    Level(R"({"Guide": {"color": "red", "points": [)" + Repeat("[0, -5]", 33) + "]}}"),
                    "objects[2].Guide.points: a path needs 2 to 32 points, found 33"},
        HostileCase{"long_hint_path",
                    Level(R"({"Guide": {"color": "red", "points": [)" + Repeat("[-5, -9], [5, 9]", 5) + "]}}"),
                    "objects[2].Guide.points: the path is 185 units long, at most 60"},
        HostileCase{"thousand_copies", Level(Repeat(R"({"CoinBlock": {"position": [0, 0]}})", 1000)),
                    "objects: a level has at most 80 objects, found 1002"},
        HostileCase{"six_dogs", Level(Repeat(R"({"Unit": {"gender": "Male", "position": [0, 0]}})", 5)),
                    "objects: a level has at most 5 \"Unit\", found 6"},
        HostileCase{"car_far_away", Level(R"({"Car": {"position": [-1e5, 0], "end": [7, 0], "duration": 3}})"),
                    "objects[2].Car.position: lies too far out"},
        HostileCase{"background_outside_art", Level("").replace(Level("").find("backgrounds/garden"), 18, "../../etc/passwd"),
                    "field.background: expected a picture id"},
        HostileCase{"huge_rotation", Level(R"({"Wall": {"position": [0, 0], "size": [1, 1], "rotation": 1e30}})"),
                    "objects[2].Wall.rotation: must be between -360 and 360"},
        HostileCase{"odd_member_name", Level("").replace(1, 0, "\": x\\n\": 1, "), "[\": x\\n\"]: unknown field"},
        HostileCase{"too_large", Level("") + std::string(300 * 1024, ' '), "(top level): text of 307472 bytes is larger than the limit of 262144"}),
    [](const auto& info) { return info.param.label; });

// The field is 10.8 wide and so ends at x -5.4 and 5.4; both ends of the drive lie 1.6 outside it
// and are still accepted.
TEST(LevelDocumentReaderTest, ACarMayStartAndEndBeyondTheField) {
  const LevelDocumentResult result =
      ParseLevelDocument(Level(R"({"Car": {"position": [-7, 1], "end": [7, 1], "duration": 3}})"), "car.json");
  ASSERT_TRUE(result) << result.error;
  const std::vector<CarPiece> cars = result.document->All<CarPiece>();
  ASSERT_EQ(cars.size(), 1u);
  EXPECT_EQ(cars[0], (CarPiece{{-7, 1}, {7, 1}, 3}));
}

// Opening a FIFO to read blocks until somebody writes to it, so a reader that opened the path
// before looking at its type would hang here instead of failing.
TEST(LevelDocumentReaderTest, AFifoInPlaceOfALevelIsNotOpened) {
  const std::filesystem::path fifo = std::filesystem::temp_directory_path() / "woffin-level-fifo.json";
  // A FIFO left by an interrupted run would make mkfifo fail, so it is cleared first.
  std::filesystem::remove(fifo);
  ASSERT_EQ(std::system(("mkfifo " + fifo.string()).c_str()), 0);
  const LevelDocumentResult result = ReadLevelDocument(fifo.string());
  // Removed before the checks, so a failing check leaves nothing behind in the temporary folder.
  std::filesystem::remove(fifo);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, fifo.string() + ": cannot be read (is not a regular file)");
}

TEST(LevelDocumentWriterTest, WritesOneCanonicalLayoutWithDefaultsLeftOut) {
  // The members stand in an unusual order and the numbers are written loosely, as -5.50 and 0.0,
  // to show that the output depends on the document and not on the text it came from. The first
  // enemy spells out its defaults: speed 1 and a detector at its own position with radius 2. The
  // second one's detector lies elsewhere, so its position has to be written but its radius does
  // not.
  const LevelDocumentResult read = ParseLevelDocument(R"({"objects": [
      {"Unit": {"position": [0, -5.50], "gender": "Female"}},
      {"ToiletEditor": {"gender": "Universal", "type": "Cabine", "position": [0.0, 5]}},
      {"Barrier": {"position": [1, 2], "size": [3, 0.5], "rotation": 0, "look": "wall"}},
      {"Enemy": {"position": [2, 2], "speed": 1, "detector": {"position": [2, 2], "radius": 2}}},
      {"Enemy": {"position": [-2, 2], "delaytime": 0.25, "detector": {"position": [-1, 1]}}},
      {"Gates": {"color": "blue", "gate": {"position": [0, 1], "size": [3, 0.6], "rotation": 90}, "lever": {"position": [-3, -3]}}},
      {"Guide": {"color": "yellow", "points": [[0, -5.5], [0.1, 5]]}}],
    "field": {"background": "backgrounds/garden", "size": [10.8, 19.2]}, "name": "Tab\there", "_guidesEnabledOnStart": true})",
                                                      "w.json");
  ASSERT_TRUE(read) << read.error;
  // The comparison is exact, down to spaces and the final line break, so a change to the writer's
  // layout has to be made here too. The tab in the name is an escape in both texts, since raw
  // strings leave the backslash alone.
  EXPECT_EQ(WriteLevelDocument(*read.document), R"({
  "name": "Tab\there",
  "_guidesEnabledOnStart": true,
  "field": { "size": [10.8, 19.2], "background": "backgrounds/garden" },
  "objects": [
    { "Unit": { "gender": "Female", "position": [0, -5.5] } },
    { "ToiletEditor": { "gender": "Universal", "type": "Cabine", "position": [0, 5] } },
    { "Barrier": { "position": [1, 2], "size": [3, 0.5] } },
    { "Enemy": { "position": [2, 2] } },
    { "Enemy": { "position": [-2, 2], "delaytime": 0.25, "detector": { "position": [-1, 1] } } },
    { "Gates": { "color": "blue", "gate": { "position": [0, 1], "size": [3, 0.6], "rotation": 90 }, "lever": { "position": [-3, -3] } } },
    { "Guide": { "color": "yellow", "points": [[0, -5.5], [0.1, 5]] } }
  ]
}
)");
}

TEST(LevelDocumentWriterTest, EveryShippedLevelReadsBackAsTheSameDocument) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  ASSERT_TRUE(catalogue) << error;
  for (const std::string& file : catalogue->All()) {
    const LevelDocumentResult first = ReadLevelDocument(file);
    ASSERT_TRUE(first) << first.error;
    const std::string text = WriteLevelDocument(*first.document);
    // The suffix tells an error in the written text from one in the shipped file.
    const LevelDocumentResult second = ParseLevelDocument(text, file + " (written)");
    ASSERT_TRUE(second) << second.error << "\n" << text;
    // Two separate promises: writing loses nothing that the document holds, and writing again
    // gives the same text, so saving an unchanged level leaves its file as it was once it has this
    // layout.
    EXPECT_EQ(*second.document, *first.document) << file << " became\n" << text;
    EXPECT_EQ(WriteLevelDocument(*second.document), text) << file << ": the layout is not stable";
  }
}

}  // namespace
}  // namespace woffin::testing
