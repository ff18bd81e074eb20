#pragma once
// The one way tests make the catalogue a player record is checked against: so many normal and
// bonus levels, and skin lists named "dog0", "dog1", ... (characters), "house0", ... and
// "bg0", ... (backgrounds). Every size is named at the call, so a test shows what it relies on.
//
// Trap: the player data manager keeps a reference to its catalogue. Keep the returned value in
// a variable or member that outlives the manager; never hand the call's result to it directly.

#include "player_data/IGameCatalogue.h"

namespace woffin::testing {

struct CatalogueSize {
  int normalLevels = 0;
  int bonusLevels = 0;
  int characterSkins = 0;
  int houseSkins = 0;
  int backgroundSkins = 0;
};

StaticGameCatalogue MakeCatalogue(const CatalogueSize& size);

}  // namespace woffin::testing
