#pragma once
// Writes a level document as level-file text in the one canonical layout: the top-level members
// in a fixed order, one object per line, members of a piece in a fixed order, optional members
// left out when they hold their default, numbers in their shortest exact form. Reading the text
// back gives the same document.

#include <string>

#include "level_file/LevelDocument.h"

namespace woffin {

std::string WriteLevelDocument(const LevelDocument& level);

}  // namespace woffin
