#pragma once
// The catalogues the game starts from: the player record is checked against the levels of the
// level catalogue and the skins of the skin catalogue (assets/skins/skins.json), and the skin
// catalogue becomes the one the levels and screens take their looks from.

#include <optional>
#include <string>

#include "player_data/IGameCatalogue.h"

namespace woffin {

// Reads <assetsDir>/levels/catalogue.json and <assetsDir>/skins/skins.json and installs the skin
// catalogue (InstallSkinConfig); nothing, with `error` naming the file and the field, when either
// cannot be used.
std::optional<StaticGameCatalogue> LoadGameCatalogue(const std::string& assetsDir, std::string& error);

}  // namespace woffin
