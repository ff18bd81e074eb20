#pragma once
// Where the game's data lives; the level catalogue itself is read by
// level_content/LevelCatalogue.h.

#include <string>

#include "level_content/LevelCatalogue.h"

namespace woffin {

// The assets folder: $WOFFIN_ASSETS when set, else "assets" in the working directory, else the
// installed data folder beside the binary (../share/woffin).
std::string AssetsDirectory();

}  // namespace woffin
