// The game binary and the language tables: a refused table stops the game before anything starts
// (exit 1, naming the file, the language and the number), and --language shows one run in a
// language without touching the choice the player stored.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/AssetsDirectory.h"
#include "support/CommandRun.h"
#include "support/TempDirectory.h"

#ifdef WOFFIN_GAME_BINARY
namespace woffin::testing {
namespace {

std::filesystem::path ShippedAssets() { return std::filesystem::path(AssetsDirectory()); }

CommandRun RunGame(const std::filesystem::path& assets, const std::string& arguments) {
  return RunCommandLine("WOFFIN_ASSETS=" + assets.string() + " " + WOFFIN_GAME_BINARY + " " + arguments);
}

// The stored language of a data folder's preferences file ("" when it stores none).
std::string StoredLanguage(const std::filesystem::path& data) {
  const std::string text = ReadText(data / "preferences.json");
  const std::size_t at = text.find("\"currentLanguage\"");
  if (at == std::string::npos) return "";
  const std::size_t colon = text.find(':', at);
  std::string value = text.substr(colon + 1, text.find_first_of(",}\n", colon) - colon - 1);
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

TEST(LanguageCommandLine, ABadTableStopsTheGameNamingFileLanguageAndNumber) {
  TempDirectory assets;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedAssets()))
    if (entry.path().filename() != "languages")
      std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename().string());
  std::filesystem::copy(ShippedAssets() / "languages", assets / "languages");
  const std::filesystem::path german = assets / "languages" / "de.json";
  std::string text = ReadText(german);
  const std::size_t entry = text.find("\"12\":");
  ASSERT_NE(entry, std::string::npos);
  text.erase(entry, text.find('\n', entry) - entry + 1);
  WriteText(german, text);
  const CommandRun run = RunGame(assets.path(), "--headless --run-for 0 --data-dir " + (assets / "data").string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(german.string() + ": German: text 12: missing"), std::string::npos) << run.output;
}

TEST(LanguageCommandLine, TheRunsLanguageLeavesTheStoredChoice) {
  // A first start in French stores nothing; a first start then stores English, which a run in
  // French leaves.
  TempDirectory data;
  const std::string folder = " --data-dir " + data.path().string();
  const CommandRun first = RunGame(ShippedAssets(), "--headless --run-for 1 --language fr" + folder);
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(StoredLanguage(data.path()), "");
  ASSERT_EQ(RunGame(ShippedAssets(), "--headless --run-for 1" + folder).status, 0);
  EXPECT_EQ(StoredLanguage(data.path()), "0");
  const CommandRun french = RunGame(ShippedAssets(), "--headless --run-for 1 --language fr" + folder);
  EXPECT_EQ(french.status, 0) << french.output;
  EXPECT_EQ(StoredLanguage(data.path()), "0");

  const CommandRun unknown = RunGame(ShippedAssets(), "--headless --run-for 1 --language xx" + folder);
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.output.find("--language: \"xx\" is none of en, vi, fr, de, tr, pt"), std::string::npos)
      << unknown.output;
}

}  // namespace
}  // namespace woffin::testing
#endif
