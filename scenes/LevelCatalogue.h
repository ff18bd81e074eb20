#pragma once
// The level catalogue: assets/levels/catalogue.json lists the level files in play order.

#include <optional>
#include <string>
#include <vector>

namespace woffin {

// The assets folder: $WOFFIN_ASSETS when set, else "assets" in the working directory, else the
// installed data folder beside the binary (../share/woffin).
std::string AssetsDirectory();

// Paths of the catalogue's level files, in play order, or nothing with `error` set. Entries are
// plain file names in the catalogue's own folder; anything with a folder part is refused.
std::optional<std::vector<std::string>> LoadLevelCatalogue(const std::string& cataloguePath, std::string& error);

}  // namespace woffin
