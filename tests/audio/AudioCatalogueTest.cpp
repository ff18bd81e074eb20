// The audio catalogue file: a well-formed one reads as written, and one that cannot be used is
// refused naming the file and either the place in the text or the field at fault.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioConfig.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using testing::TempDirectory;
using testing::WriteText;

// The text of a catalogue of these effects and this music.
std::string Catalogue(std::string_view config, std::string_view music = R"({"clip": "m"})") {
  // Both arguments are pasted in as raw JSON, unquoted and unchecked, so a case can put a value of
  // the wrong type in either place. Catalogue("{}") gives {"config": {}, "music": {"clip": "m"}}.
  std::string text = "{\"config\": ";
  text.append(config).append(", \"music\": ").append(music).append("}");
  return text;
}

TEST(AudioCatalogue, AWellFormedCatalogueReadsAsWritten) {
  TempDirectory dir;
  const auto file = dir / "audio.json";
  // The keys "_comment" and "clips" have no counterpart in the expected result, and their presence
  // must not make the load fail.
  WriteText(file, R"({
  "_comment": "notes for whoever edits this file",
  "config": [
    {"id": "coin", "clip": "coin_a"},
    {"id": "nope", "clip": "no"},
    {"id": "coin", "clip": "coin_b"}
  ],
  "music": {"clip": "theme", "loop": false},
  "clips": ["coin_a", "no", "coin_b", "theme"]
})");
  std::string error;
  const auto catalogue = LoadAudioCatalogue(file, error);
  ASSERT_TRUE(catalogue) << error;
  // Both coin entries are expected, in file order: the loader keeps duplicates, and choosing
  // between them is left to whoever uses the list.
  const std::vector<AudioConfig> expected{
      {AudioClipId::coin, "coin_a"}, {AudioClipId::nope, "no"}, {AudioClipId::coin, "coin_b"}};
  EXPECT_EQ(catalogue->config, expected);
  EXPECT_EQ(catalogue->musicClip, "theme");
  EXPECT_FALSE(catalogue->musicLoop);

  // An empty effect list is still a usable catalogue, and the default music object has no "loop"
  // key, which is what the next check depends on.
  WriteText(file, Catalogue("[]"));
  const auto looping = LoadAudioCatalogue(file, error);
  ASSERT_TRUE(looping) << error;
  EXPECT_TRUE(looping->musicLoop) << "music loops unless the file says otherwise";
}

TEST(AudioCatalogue, AnUnusableCatalogueIsRefusedWithTheFileAndThePlaceOrTheField) {
  TempDirectory dir;
  const auto file = dir / "audio.json";
  // 256 * 1024 is 262144, the limit itself, so adding this to any text goes over it. Trailing
  // spaces are valid JSON, which leaves size as the sole reason for refusal.
  const std::string padding(256 * 1024, ' ');
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // after "<file>: "
  };
  // Faults in the text are reported ahead of missing fields: the nesting and long-note cases lack
  // "config" too, yet their errors give a place. Columns count from 1. In the nesting case the
  // object is level 1 and the brackets fill columns 11 to 18, so the eighth bracket opens level 9
  // at column 18. In the note case the x's start at column 15, the 4096th is at 4110, and the
  // reported 4112 is just past the 4097th. Field errors index the list from 0, so the second
  // effect is config[1].
  const Case cases[] = {
      {"a comma missing", R"({"config": [{"id": "coin" "clip": "c"}]})",
       "line 1, column 27: '\"' where ',' or '}' was expected"},
      {"cut short on line 3", "{\n  \"config\": [],\n  \"music\": {\"clip\": \"m\"}\n",
       "line 4, column 1: the text ends inside an array or object"},
      {"not an object", "[]", "the text is not a JSON object"},
      {"larger than a catalogue", Catalogue("[]") + padding,
       "is " + std::to_string(Catalogue("[]").size() + padding.size()) + " bytes, larger than the limit of 262144"},
      {"nested too deep", R"({"clips": [[[[[[[["x"]]]]]]]]})", "line 1, column 18: nesting deeper than 8 levels"},
      {"a note too long", R"({"_comment": ")" + std::string(5000, 'x') + "\"}",
       "line 1, column 4112: string longer than 4096 bytes"},
      {"no list of effects", R"({"music": {"clip": "m"}})", "config: missing (a list)"},
      {"effects not a list", Catalogue("{}"), "config: wrong type (a list)"},
      {"an effect not an object", Catalogue(R"(["coin"])"), "config[0]: wrong type (an object)"},
      {"an effect without its id", Catalogue(R"([{"clip": "c"}])"),
       "config[0].id: missing (a sound effect name)"},
      {"an id that is a number", Catalogue(R"([{"id": 2, "clip": "c"}])"),
       "config[0].id: wrong type (a sound effect name)"},
      {"an unknown effect", Catalogue(R"([{"id": "coin", "clip": "c"}, {"id": "fanfare", "clip": "x"}])"),
       "config[1].id: \"fanfare\" is not a sound effect"},
      {"an effect without a clip", Catalogue(R"([{"id": "coin"}])"),
       "config[0].clip: missing (a clip name)"},
      {"an empty clip", Catalogue(R"([{"id": "coin", "clip": ""}])"),
       "config[0].clip: empty (a clip name)"},
      {"no music", R"({"config": []})", "music: missing (an object)"},
      {"music not an object", Catalogue("[]", R"("m")"), "music: wrong type (an object)"},
      {"music without a clip", Catalogue("[]", R"({"loop": true})"), "music.clip: missing (a clip name)"},
      {"a music clip that is a list", Catalogue("[]", R"({"clip": ["m"]})"), "music.clip: wrong type (a clip name)"},
      {"a loop that is text", Catalogue("[]", R"({"clip": "m", "loop": "yes"})"),
       "music.loop: wrong type (true or false)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(file, c.text);
    // Starting from stale text shows that a failed load replaces the message instead of appending
    // to it or leaving it alone.
    std::string error = "left from before";
    EXPECT_FALSE(LoadAudioCatalogue(file, error));
    // The whole message is compared, so rewording an error in the loader means changing the
    // matching case here.
    EXPECT_EQ(error, file.string() + ": " + c.error);
  }
  std::string error;
  EXPECT_FALSE(LoadAudioCatalogue(dir / "missing.json", error));
  EXPECT_EQ(error, (dir / "missing.json").string() + ": does not exist");
}

}  // namespace
}  // namespace woffin
