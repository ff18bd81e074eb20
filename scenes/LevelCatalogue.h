#pragma once
// Where the game's data lives (AssetsDirectory) and the level catalogue
// (level_content/LevelCatalogue.h: the normal and the bonus lists).

#include "level_content/LevelCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
