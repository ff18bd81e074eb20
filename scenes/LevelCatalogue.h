#pragma once
// The level catalogue: assets/levels/catalogue.json lists the level files in play order.

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"

namespace woffin {

// Paths of the catalogue's level files, in play order, or nothing with `error` set. Entries are
// plain file names in the catalogue's own folder; anything with a folder part is refused.
std::optional<std::vector<std::string>> LoadLevelCatalogue(const std::string& cataloguePath, std::string& error);

}  // namespace woffin
