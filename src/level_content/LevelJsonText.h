#pragma once
// The one call through which level files and the level catalogue turn text into a JSON tree.
// A text that is not JSON records one problem at the top level naming what is wrong; nothing
// thrown by the reader escapes.

#include <optional>
#include <string_view>

#include "level_content/LevelFields.h"

namespace woffin {

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields);

}  // namespace woffin
