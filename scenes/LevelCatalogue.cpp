/*
 * Picks the assets folder: a non-empty WOFFIN_ASSETS wins unchecked, then a local assets/levels,
 * then the installed share folder.
 */
#include "scenes/LevelCatalogue.h"

#include <cstdlib>
#include <filesystem>


namespace woffin {

std::string AssetsDirectory() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("WOFFIN_ASSETS"); env != nullptr && *env != '\0') return env;
  if (fs::is_directory("assets/levels")) return "assets";
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // From /usr/bin/woffin this gives /usr/share/woffin.
    const fs::path installed = self.parent_path().parent_path() / "share" / "woffin";
    if (fs::is_directory(installed / "levels")) return installed.string();
  }
  return "assets";
}

}  // namespace woffin
