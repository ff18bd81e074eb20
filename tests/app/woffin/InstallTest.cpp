// The installed game: `cmake --install BUILD --prefix PREFIX` lays out the binaries, the assets
// under share/woffin (without the art scripts), a desktop entry that starts the installed game,
// and the icon as SVG and as PNGs of every hicolor size; the installed game then starts from
// another folder, with nothing of the build tree or the checkout to lean on.

#if defined(WOFFIN_GAME_BINARY) && defined(WOFFIN_BUILD_DIR)

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/CommandRun.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// The width and height a PNG file declares in its header; {0, 0} when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
  const std::string bytes = testing::ReadText(file);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto word = [&bytes](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

bool Executable(const fs::path& file) {
  struct stat st {};
  return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXUSR) != 0;
}

TEST(InstalledGame, InstallsEverythingAndStartsFromAnotherFolder) {
  testing::TempDirectory scratch;
  const fs::path prefix = scratch / "prefix";
  const testing::CommandRun install = testing::RunCommandLine(std::string(WOFFIN_CMAKE_COMMAND) + " --install " +
                                                              WOFFIN_BUILD_DIR + " --prefix " + prefix.string());
  ASSERT_EQ(install.status, 0) << install.output;

  for (const char* program : {"woffin", "woffin-desktop", "woffin-levels"})
    EXPECT_TRUE(Executable(prefix / "bin" / program)) << program;
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/woffin/levels/catalogue.json"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/woffin/ads/ads.json"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/woffin/art/options/switch_on.svg"));
  EXPECT_FALSE(fs::exists(prefix / "share/woffin/art/tools")) << "the art scripts are not the game's";

  const std::string entry = testing::ReadText(prefix / "share/applications/woffin.desktop");
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
  EXPECT_NE(entry.find("\nExec=" + (prefix / "bin/woffin").string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=woffin\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos) << entry;

  const fs::path icons = prefix / "share/icons/hicolor";
  EXPECT_TRUE(testing::ReadText(icons / "scalable/apps/woffin.svg").starts_with("<svg "));
  for (std::uint32_t size : {16u, 24u, 32u, 48u, 64u, 128u, 256u, 512u}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(icons / name / "apps/woffin.png"), std::make_pair(size, size)) << name;
  }

  // Started from an unrelated folder, as a desktop menu starts it: the timed headless run, the
  // level tools, and a picture, which needs the art and the fonts.
  const fs::path elsewhere = scratch / "elsewhere";
  fs::create_directories(elsewhere);
  const std::string cd = "cd " + elsewhere.string() + " && env -u WOFFIN_ASSETS ";
  const fs::path bin = prefix / "bin";
  struct Case {
    std::string command;
    const char* expected;  // printed by the run; null: nothing checked
  };
  const Case cases[] = {
      {(bin / "woffin").string() + " --headless --run-for 1 --data-dir " + (scratch / "data").string(), nullptr},
      {(bin / "woffin-levels").string() + " sequence", "level_01.json"},
      {(bin / "woffin").string() + " --screenshot shot.png --screen options", nullptr},
  };
  for (const Case& c : cases) {
    const testing::CommandRun run = testing::RunCommandLine(cd + c.command);
    EXPECT_EQ(run.status, 0) << c.command << "\n" << run.output;
    if (c.expected != nullptr) {
      EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
  }
  EXPECT_EQ(PngSize(elsewhere / "shot.png"), std::make_pair(1080u, 1920u));
}

}  // namespace
}  // namespace woffin

#endif
