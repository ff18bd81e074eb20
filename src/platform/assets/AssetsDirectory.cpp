#include "platform/assets/AssetsDirectory.h"

#include <cstdlib>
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
  fs::path folder = executable.parent_path();
  for (int up = 0; up < kFoldersUp && !folder.empty(); ++up) {
    for (const fs::path& candidate : {folder / "share" / "woffin", folder / "assets"}) {
      if (HoldsMarker(candidate)) return candidate;
      looked.push_back(candidate.string());
    }
    if (folder == folder.root_path()) break;
    folder = folder.parent_path();
  }
  error = "no assets folder (one holding ";
  error += kAssetsMarker;
  error += ") beside ";
  error += executable.string();
  error += "; looked in";
  for (const std::string& place : looked) error += " " + place;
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
