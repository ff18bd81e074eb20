// Where the player's files live, and that the folders made for them are the owner's alone.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "support/TempDirectory.h"
#include "platform/stores/DataDirectory.h"

namespace woffin {
namespace {

using testing::ModeOf;
using testing::TempDirectory;

// Checks which folder is chosen for the player's files and what happens when that folder is made.
// FakeEnvironment turns a map into the lookup function that ResolveDataDirectory takes, so the
// order of choice is tested without touching the process's variables. A name missing from the map
// reads as nothing, while an empty value stays an empty string, and the two are told apart. The
// later tests make real folders in a temporary directory and read their modes back.
EnvironmentReader FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

TEST(DataDirectoryTest, OverrideThenXdgDataHomeThenHome) {
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> override;
    std::map<std::string, std::string> environment;
    std::optional<std::filesystem::path> expected;  // nothing: no place found
  };
  const std::filesystem::path cwd = std::filesystem::current_path();
  const std::vector<Case> cases = {
      {"override wins", "/srv/woffin", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/srv/woffin"},
      {"relative override is made absolute", "saves/../run", {{"HOME", "/home/a"}}, cwd / "run"},
      {"xdg data home", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}}, "/xdg/woffin"},
      {"empty xdg data home is unset", std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
       "/home/a/.local/share/woffin"},
      {"relative xdg data home is ignored", std::nullopt, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/a"}},
       "/home/a/.local/share/woffin"},
      {"home", std::nullopt, {{"HOME", "/home/a"}}, "/home/a/.local/share/woffin"},
      {"relative home is no place", std::nullopt, {{"HOME", "home"}}, std::nullopt},
      {"nothing set", std::nullopt, {}, std::nullopt},
      {"empty override", std::filesystem::path(), {{"HOME", "/home/a"}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto resolved = ResolveDataDirectory(c.override, FakeEnvironment(c.environment), error);
    EXPECT_EQ(resolved, c.expected);
    // The error is filled exactly when no place is expected, so a success must leave it empty and
    // a failure must explain itself.
    EXPECT_EQ(error.empty(), c.expected.has_value()) << error;
  }
}

TEST(DataDirectoryTest, ProcessEnvironmentAlwaysFindsAHome) {
  const auto home = ProcessEnvironment()("HOME");
  ASSERT_TRUE(home);
  EXPECT_FALSE(home->empty());
}

TEST(DataDirectoryTest, MissingFoldersAreMadeForTheOwnerOnly) {
  TempDirectory dir;
  const auto target = dir / "share" / "deeper" / "woffin";
  const mode_t previousMask = ::umask(0);  // even a permissive umask gives 0700
  std::string error;
  // The result is held until the umask is back, because a failing ASSERT returns at once and would
  // leave the mask at 0 for later tests.
  const bool made = EnsureDataDirectory(target, error);
  ::umask(previousMask);
  ASSERT_TRUE(made) << error;
  EXPECT_EQ(ModeOf(dir / "share"), 0700u);
  EXPECT_EQ(ModeOf(dir / "share" / "deeper"), 0700u);
  EXPECT_EQ(ModeOf(target), 0700u);
  // A second call on the finished path succeeds, so callers need not check first.
  EXPECT_TRUE(EnsureDataDirectory(target, error));
}

TEST(DataDirectoryTest, ExistingFolderKeepsItsModeAndAFileInTheWayIsAnError) {
  TempDirectory dir;
  const auto existing = dir / "mine";
  std::filesystem::create_directory(existing);
  ::chmod(existing.c_str(), 0750);
  std::string error;
  EXPECT_TRUE(EnsureDataDirectory(existing, error));
  EXPECT_EQ(ModeOf(existing), 0750u);

  testing::WriteText(dir / "file", "x");
  EXPECT_FALSE(EnsureDataDirectory(dir / "file", error));
  EXPECT_NE(error.find("not a directory"), std::string::npos);
  // Here the file is a parent of the wanted folder, so the making itself fails, with a different
  // error from a file at the target.
  EXPECT_FALSE(EnsureDataDirectory(dir / "file" / "below", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace
}  // namespace woffin
