#pragma once
// Where the game's data lives and how its level catalogue is read: the catalogue itself is read
// by level_content/LevelCatalogue.h, the assets folder is found by the engine layer.

#include "level_content/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
