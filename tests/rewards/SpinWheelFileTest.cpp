// The wheel file: the shipped one reads; a wrong one is refused naming the file and each field,
// and the game's content refuses it at start as it refuses a bad level file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/AssetsDirectory.h"
#include "rewards/SpinWheelFile.h"
#include "scenes/GameContent.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

// Checks how the wheel file is read and refused. Most wrong inputs are made by editing one piece
// of the shipped file's text in memory, so a refusal can only come from that edit, and the
// parser's message is searched for the file's name and the field's path. The last test puts such a
// text on disk and goes through LoadGameContent, to show that the same error reaches the game's
// start.
std::string ArtDir() { return AssetsDirectory() + "/art"; }

// The shipped file's text with `from` replaced by `to`.
std::string ShippedWith(const std::string& from, const std::string& to) {
  std::ifstream in(SpinWheelPath(AssetsDirectory()));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto at = text.find(from);
  // EXPECT records the failure but lets the helper go on, so the check below is still needed:
  // replace at npos would throw out_of_range. An edit that no longer matches the shipped file
  // therefore fails by naming the text it looked for.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SpinWheelFile, TheShippedWheelReads) {
  std::string error;
  const auto wheel = ReadSpinWheel(SpinWheelPath(AssetsDirectory()), ArtDir(), error);
  ASSERT_TRUE(wheel) << error;
  // Stops the test here on a short list, since the lines below index segments 1 and 3.
  ASSERT_EQ(wheel->rewards.size(), 8u);
  EXPECT_EQ(wheel->rewards[1].type, ETypeSpinRW::skin);
  EXPECT_EQ(wheel->rewards[3].type, ETypeSpinRW::skin);
  EXPECT_EQ(wheel->icons[1], "dogs/male_0/preview");
  EXPECT_EQ(wheel->icons[3], "dogs/female_0/preview");
}

TEST(SpinWheelFile, AWrongWheelIsRefusedNamingTheFileAndTheField) {
  struct Case {
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {R"("type": "coin", "value": 50)", R"("type": "gem", "value": 50)", R"(segments[0].type: "gem" is none of)"},
      {R"("type": "hint", "value": 1, "rate": 20)", R"("type": "skin", "value": 1, "rate": 20)",
       "segments[2].type: only segments 1 and 3 may be \"skin\""},
      {R"("type": "skin", "value": 1, "rate": 4, "icon": "dogs/male_0/preview")",
       R"("type": "coin", "value": 1, "rate": 4, "icon": "dogs/male_0/preview")", "segments[1].type: segments 1 and 3"},
      {R"("value": 100, "rate": 18)", R"("value": 100, "rate": -1)", "segments[4].rate: out of range"},
      {R"("value": 100, "rate": 18)", R"("value": 0, "rate": 18)", "segments[4].value: out of range"},
      {R"("value": 100, "rate": 18)", R"("value": 1.5, "rate": 18)", "segments[4].value: wrong type"},
      {R"("value": 100, "rate": 18)", R"("value": 100, "weight": 18)", "segments[4].weight: unknown member"},
      {R"("value": 100, "rate": 18)", R"("value": 100)", "segments[4].rate: missing"},
      {R"("icon": "rewards/prize_ticket")", R"("icon": "rewards/no_such_picture")",
       "segments[5].icon: no picture"},
      {R"(,
    {"type": "hint", "value": 2, "rate": 6, "icon": "rewards/prize_hint"})", "",
       "segments: lists 7 segments, the wheel has 8"},
      {R"("segments")", R"("segmentz")", "segments: missing"},
      {R"("segments": [)", R"("segments": [,)", "line 2, column"},
  };
  // Removing the last segment takes the comma before it too, so the text stays valid JSON and the
  // count is what gets refused. The stray comma of the last case fails in the JSON syntax itself,
  // so its message gives a line and column instead of a field.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSpinWheel(ShippedWith(c.from, c.to), "spin.json", ArtDir(), error)) << c.expected;
    EXPECT_NE(error.find("spin.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(SpinWheelFile, OnlySkinWeightsLeaveNoPrize) {
  std::string text = ShippedWith("", "");
  // Zeroes the six prizes that are not skins and leaves the skins' own weights. Each replace
  // changes the first match only, which works because these six rates differ from one another.
  for (const char* rate : {R"("rate": 30)", R"("rate": 20)", R"("rate": 18)", R"("rate": 10)", R"("rate": 8)",
                           R"("rate": 6)"})
    text.replace(text.find(rate), std::string(rate).size(), R"("rate": 0)");
  std::string error;
  EXPECT_FALSE(ParseSpinWheel(text, "spin.json", ArtDir(), error));
  EXPECT_NE(error.find("segments: the rates of the segments other than the skins add up to 0"), std::string::npos)
      << error;
}

TEST(SpinWheelFile, TheGamesContentRefusesABadWheelAtStart) {
  testing::TempDirectory dir;
  const std::filesystem::path assets(AssetsDirectory());
  // Links the real folders, so the wheel file is the only content that differs from the shipped
  // one.
  for (const char* folder : {"levels", "ads", "art"}) std::filesystem::create_directory_symlink(assets / folder, dir.path() / folder);
  std::filesystem::create_directory(dir.path() / "rewards");
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before the content is loaded.
  std::ofstream(dir.path() / "rewards" / "spin.json") << ShippedWith(R"("rate": 30)", R"("rate": "30")");
  std::string error;
  EXPECT_FALSE(LoadGameContent(dir.path().string(), error));
  EXPECT_NE(error.find("rewards/spin.json: segments[0].rate: wrong type"), std::string::npos) << error;
}

}  // namespace
}  // namespace woffin
