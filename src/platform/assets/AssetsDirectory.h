#pragma once
// Where the game's data (levels, art, sounds) lies, found the same way by the game, the level
// tools, the benchmarks and the tests, wherever they are started from:
//
//   1. $WOFFIN_ASSETS, when set and not empty (it must hold levels/catalogue.json);
//   2. else from the running executable's own folder upwards (a few folders at most):
//      PREFIX/share/woffin beside an installed PREFIX/bin/woffin, or the checkout's assets/
//      above a binary in the build tree (build/release/app/woffin);
//   3. else the build tree's note, the nearest on the same way up: the file woffin-assets.txt
//      that configuring writes at the top of every build tree, naming its checkout's assets/,
//      so that a tree outside the checkout (cmake -S . -B /elsewhere) finds them too.
//
// The working directory is never looked at: a game started from another folder, or from another
// checkout, uses the data it was built or installed with.

#include <filesystem>
#include <optional>
#include <string>

namespace woffin {

// The file whose presence marks a folder as the assets folder: the level catalogue.
inline constexpr const char* kAssetsMarker = "levels/catalogue.json";

// The build tree's note: one line, the path of the checkout's assets folder.
inline constexpr const char* kBuildTreeNote = "woffin-assets.txt";

// The level catalogue of an assets folder, `<assetsDir>/levels/catalogue.json`; the shipped one
// is CataloguePath(AssetsDirectory()).
std::string CataloguePath(const std::string& assetsDir);

// The search above for a given executable path and override (null or empty: none); nothing,
// with `error` naming the places looked at, when no folder holds the marker.
std::optional<std::filesystem::path> LocateAssets(const std::filesystem::path& executable, const char* override,
                                                  std::string& error);

// The running executable's path (empty when the system cannot tell).
std::filesystem::path RunningExecutable();

// The search for this process, done once. `ok` is false when nothing was found; `folder` then
// holds the override or the installed location, so that every later failure to read a file
// names a path.
struct AssetsLocation {
  std::filesystem::path folder;
  bool ok = false;
  std::string error;
};
const AssetsLocation& ProcessAssets();

// ProcessAssets().folder as text.
std::string AssetsDirectory();

}  // namespace woffin
