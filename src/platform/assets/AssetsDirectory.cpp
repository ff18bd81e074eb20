#include "platform/assets/AssetsDirectory.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

namespace woffin {

namespace {
namespace fs = std::filesystem;

// build/release/tests/woffin_x_tests is three folders below the checkout; one more for slack.
constexpr int kFoldersUp = 4;

bool HoldsMarker(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / kAssetsMarker, ec);
}

// The folders from the executable's own upwards, nearest first.
std::vector<fs::path> FoldersAbove(const fs::path& executable) {
  std::vector<fs::path> folders;
  fs::path folder = executable.parent_path();
  for (int up = 0; up < kFoldersUp && !folder.empty(); ++up) {
    folders.push_back(folder);
    if (folder == folder.root_path()) break;
    folder = folder.parent_path();
  }
  return folders;
}

// The folder a build tree's note names (a relative path from the note's folder); nothing when
// the file is not there or names nothing.
std::optional<fs::path> ReadNote(const fs::path& note) {
  std::error_code ec;
  if (!fs::is_regular_file(note, ec)) return std::nullopt;
  std::ifstream in(note);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  if (line.empty()) return std::nullopt;
  return note.parent_path() / fs::path(line);
}
}  // namespace

std::optional<fs::path> LocateAssets(const fs::path& executable, const char* override, std::string& error) {
  if (override != nullptr && *override != '\0') {
    const fs::path folder(override);
    if (HoldsMarker(folder)) return folder;
    error = "WOFFIN_ASSETS is " + folder.string() + ", which holds no " + kAssetsMarker;
    return std::nullopt;
  }
  if (executable.empty()) {
    error = "the game's own executable cannot be found; set WOFFIN_ASSETS to its assets folder";
    return std::nullopt;
  }
  std::vector<std::string> looked;
  const std::vector<fs::path> folders = FoldersAbove(executable);
  for (const fs::path& folder : folders) {
    for (const fs::path& candidate : {folder / "share" / "woffin", folder / "assets"}) {
      if (HoldsMarker(candidate)) return candidate;
      looked.push_back(candidate.string());
    }
  }
  // Only now the build tree's note: an installed or nearby folder is the one built or shipped
  // with this executable, the note only says where its sources were.
  std::string noteFault;
  for (const fs::path& folder : folders) {
    const fs::path note = folder / kBuildTreeNote;
    const auto named = ReadNote(note);
    if (!named) continue;
    if (HoldsMarker(*named)) return *named;
    noteFault = "; the build tree's note " + note.string() + " names " + named->string() + ", which holds none";
    break;
  }
  error = "no assets folder (one holding ";
  error += kAssetsMarker;
  error += ") beside ";
  error += executable.string();
  error += "; looked in";
  for (const std::string& place : looked) error += " " + place;
  error += noteFault;
  error += "; set WOFFIN_ASSETS to the assets folder";
  return std::nullopt;
}

fs::path RunningExecutable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self;
}

const AssetsLocation& ProcessAssets() {
  static const AssetsLocation location = [] {
    AssetsLocation found;
    const fs::path executable = RunningExecutable();
    const char* override = std::getenv("WOFFIN_ASSETS");
    if (auto folder = LocateAssets(executable, override, found.error)) {
      found.folder = *folder;
      found.ok = true;
    } else if (override != nullptr && *override != '\0') {
      found.folder = override;
    } else {
      found.folder = executable.parent_path().parent_path() / "share" / "woffin";
    }
    return found;
  }();
  return location;
}

std::string AssetsDirectory() { return ProcessAssets().folder.string(); }

std::string CataloguePath(const std::string& assetsDir) { return assetsDir + "/" + kAssetsMarker; }

}  // namespace woffin
