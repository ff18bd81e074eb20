#pragma once
// The catalogue the player record is checked against at start: the levels of the level catalogue
// and the skins that ship so far (one male and one female dog, one house pack, one background).
// The skin catalogue replaces the skin half when it exists.

#include <optional>
#include <string>

#include "player_data/IGameCatalogue.h"

namespace woffin {

// Reads <assetsDir>/levels/catalogue.json; nothing, with `error` set, when it cannot be used.
std::optional<StaticGameCatalogue> LoadGameCatalogue(const std::string& assetsDir, std::string& error);

}  // namespace woffin
