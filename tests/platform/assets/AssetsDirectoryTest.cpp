// Finding the assets folder from an executable's path: the build tree, an install prefix, the
// note of a build tree outside the checkout, the override, and the refusals that must name where
// the search looked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetsDirectory.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// These tests lay out small folder trees under a temporary root and ask LocateAssets which assets
// folder belongs to an executable's path. The executable itself is never created, since the search
// is given its path alone. A table of layouts covers the search through nearby folders and then
// through build tree notes, a second test sets an override against both, and the last asks
// ProcessAssets about the running test binary. Each test has its own root, emptied before and
// removed after it.
class AssetsDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    root = fs::temp_directory_path() / ("woffin-assets-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left a folder under the same process id, and its contents
    // could be found by mistake.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }

  // Makes a folder the search accepts. An ofstream creates no folders, so they have to exist
  // before the marker is written; "{}" is content enough for these tests.
  void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder / "levels");
    std::ofstream(folder / kAssetsMarker) << "{}";
  }

  fs::path root;
};

TEST_F(AssetsDirectoryTest, FindsTheFolderFromTheExecutable) {
  // The last two members have defaults, so a row without notes or a named place can simply stop
  // early.
  struct Case {
    const char* name;
    std::vector<std::string> assetFolders;  // under root, each gets the marker
    std::vector<std::string> emptyFolders;  // under root, look like assets but hold no marker
    std::string executable;                 // under root
    std::string expected;                   // under root; empty: nothing found
    // Build trees' notes: the folder under root that holds one, and the folder under root it names.
    std::vector<std::pair<std::string, std::string>> notes = {};
    // Looked at only when `expected` is empty; in a row that finds a folder it would go unchecked.
    std::string errorNames = {};  // under root: a place the refusal must name
  };
  // Distances count upwards from the executable's folder. From checkout/build/release/app,
  // checkout is three levels up and its assets are found; from checkout/a/b/c/d/e it is five up
  // and they are not. Notes have a limit too: one level up is read, four is not. In "the
  // checkout's own assets before the note" the note lies one level up and the assets three, yet
  // the assets win, so distance decides only among folders or among notes, not between the two.
  const std::vector<Case> cases = {
      {"game in the build tree", {"checkout/assets"}, {}, "checkout/build/release/app/woffin", "checkout/assets"},
      {"test binary in the build tree", {"checkout/assets"}, {}, "checkout/build/sanitize/tests/woffin_gameplay_tests",
       "checkout/assets"},
      {"installed under a prefix", {"opt/share/woffin"}, {}, "opt/bin/woffin", "opt/share/woffin"},
      {"an assets folder without levels is passed over", {"checkout/assets"}, {"checkout/build/assets"},
       "checkout/build/release/app/woffin", "checkout/assets"},
      {"the nearest folder wins", {"checkout/assets", "checkout/build/release/share/woffin"}, {},
       "checkout/build/release/app/woffin", "checkout/build/release/share/woffin"},
      {"too far below the checkout", {"checkout/assets"}, {}, "checkout/a/b/c/d/e/woffin", ""},
      {"nothing anywhere", {}, {"checkout/assets"}, "checkout/build/release/app/woffin", ""},
      {"game of a build tree outside the checkout", {"checkout/assets"}, {}, "elsewhere/build/app/woffin",
       "checkout/assets", {{"elsewhere/build", "checkout/assets"}}},
      {"test binary of a build tree outside the checkout", {"checkout/assets"}, {}, "elsewhere/build/tests/woffin_x_tests",
       "checkout/assets", {{"elsewhere/build", "checkout/assets"}}},
      {"the nearest note wins", {"checkout/assets", "old/assets"}, {}, "elsewhere/build/app/woffin", "checkout/assets",
       {{"elsewhere/build", "checkout/assets"}, {"elsewhere", "old/assets"}}},
      {"the checkout's own assets before the note", {"checkout/assets", "other/assets"}, {},
       "checkout/build/release/app/woffin", "checkout/assets", {{"checkout/build/release", "other/assets"}}},
      {"an installed copy before the note", {"opt/share/woffin", "checkout/assets"}, {}, "opt/bin/woffin",
       "opt/share/woffin", {{"opt", "checkout/assets"}}},
      {"a note naming a folder without levels", {}, {"moved/assets"}, "elsewhere/build/app/woffin", "",
       {{"elsewhere/build", "moved/assets"}}, "moved/assets"},
      {"a note too far above the binary", {"checkout/assets"}, {}, "elsewhere/a/b/c/d/woffin", "",
       {{"elsewhere", "checkout/assets"}}},
  };
  for (const Case& c : cases) {
    // Every row starts from an empty root. Otherwise "nothing anywhere" would find the
    // checkout/assets that the row before it filled.
    fs::remove_all(root);
    fs::create_directories(root);
    for (const std::string& folder : c.assetFolders) MakeAssets(root / folder);
    for (const std::string& folder : c.emptyFolders) fs::create_directories(root / folder);
    for (const auto& [holder, named] : c.notes) {
      fs::create_directories(root / holder);
      // The note holds the full path and a line break, and the rows that find a folder through it
      // show that the break is not taken as part of the path.
      std::ofstream(root / holder / kBuildTreeNote) << (root / named).string() << "\n";
    }
    std::string error;
    // The null pointer stands for no override, which leaves the answer to the folders and notes of
    // the row.
    const auto found = LocateAssets(root / c.executable, nullptr, error);
    if (c.expected.empty()) {
      EXPECT_FALSE(found) << c.name << ": found " << found.value_or("").string();
      // A refusal has to tell the player both where the search began and which variable can settle
      // it.
      EXPECT_NE(error.find((root / c.executable).string()), std::string::npos) << c.name << ": " << error;
      EXPECT_NE(error.find("WOFFIN_ASSETS"), std::string::npos) << c.name << ": " << error;
      if (!c.errorNames.empty()) {
        EXPECT_NE(error.find((root / c.errorNames).string()), std::string::npos) << c.name << ": " << error;
      }
    } else {
      // The assertion must come before the dereference below, as an empty optional has no path to
      // compare; it also ends the test, so later rows are not tried.
      ASSERT_TRUE(found) << c.name << ": " << error;
      // Paths compare by their spelling, so both sides are resolved first: a temporary directory
      // reached through a symbolic link, or a path with ".." in it, would differ while naming the
      // same folder.
      EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root / c.expected)) << c.name;
    }
  }
}

TEST_F(AssetsDirectoryTest, TheOverrideWinsAndMustHoldTheLevels) {
  // The checkout has good assets of its own, so the override is tested against a search that would
  // succeed without it.
  MakeAssets(root / "checkout/assets");
  MakeAssets(root / "mine");
  fs::create_directories(root / "empty");
  const fs::path game = root / "checkout/build/release/app/woffin";
  std::string error;

  const auto chosen = LocateAssets(game, (root / "mine").c_str(), error);
  ASSERT_TRUE(chosen) << error;
  // Compared without resolving, so the override must come back spelled as it was given.
  EXPECT_EQ(*chosen, root / "mine");

  // The same string serves every call here, so it is cleared to keep an earlier message from
  // satisfying the checks below.
  error.clear();
  EXPECT_FALSE(LocateAssets(game, (root / "empty").c_str(), error)) << "a wrong override is not silently passed over";
  EXPECT_NE(error.find("WOFFIN_ASSETS"), std::string::npos) << error;
  EXPECT_NE(error.find((root / "empty").string()), std::string::npos) << error;

  error.clear();
  const fs::path outOfTree = root / "elsewhere/build/app/woffin";
  // Only the folder of the executable is made, because the note beside it needs somewhere to lie.
  fs::create_directories(outOfTree.parent_path());
  std::ofstream(root / "elsewhere/build" / kBuildTreeNote) << (root / "checkout/assets").string() << "\n";
  const auto overNote = LocateAssets(outOfTree, (root / "mine").c_str(), error);
  ASSERT_TRUE(overNote) << error;
  EXPECT_EQ(*overNote, root / "mine") << "the override comes before a build tree's note";

  error.clear();
  // With "" the ordinary search runs, just as it does for a null pointer, and reaches the
  // checkout's assets three levels up.
  const auto unset = LocateAssets(game, "", error);
  ASSERT_TRUE(unset) << "an empty override counts as none: " << error;
  EXPECT_EQ(*unset, root / "checkout/assets");
}

TEST_F(AssetsDirectoryTest, ThisProcessFindsTheShippedAssetsWhateverItsWorkingDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(root);  // nothing here: the search must not depend on it
  const AssetsLocation& location = ProcessAssets();
  // The working directory belongs to the whole process, so it is put back before any assertion can
  // leave the test and before TearDown removes the folder it points to.
  fs::current_path(before);
  ASSERT_TRUE(location.ok) << location.error;
  // A relative folder would point elsewhere as soon as the working directory changed.
  EXPECT_TRUE(location.folder.is_absolute()) << location.folder;
  EXPECT_TRUE(fs::is_regular_file(location.folder / kAssetsMarker));
  EXPECT_TRUE(fs::is_directory(location.folder / "art"));
}

}  // namespace
}  // namespace woffin
