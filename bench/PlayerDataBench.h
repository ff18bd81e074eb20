#pragma once
// What the player-record benchmarks share: a catalogue of a given size and a scratch folder.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "player_data/IGameCatalogue.h"

namespace woffin::bench {

inline StaticGameCatalogue Catalogue(int levels) {
  StaticGameCatalogue catalogue;
  catalogue.normalLevels = levels;
  catalogue.bonusLevels = levels / 10;
  catalogue.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", 24);
  catalogue.houseSkinNames = StaticGameCatalogue::NumberedNames("house", 12);
  catalogue.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", 8);
  return catalogue;
}

// A fresh folder under the system's temporary folder; empty when none can be made.
inline std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "woffin-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

}  // namespace woffin::bench
