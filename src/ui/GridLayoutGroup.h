#pragma once
// The level select's grid is the engine's grid layout under the name the game's screens use.

#include "platform/ui/GridLayout.h"

namespace woffin {

using GridLayoutGroup = GridLayout;

}  // namespace woffin
