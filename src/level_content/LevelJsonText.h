#pragma once
// The one call through which level files and the level catalogue turn text into a JSON tree.
// Text that cannot be read records one problem at the top level naming the line and column (of
// a syntax error, a NUL byte, nesting too deep) or the size; nothing the reader throws escapes.

#include <cstddef>
#include <optional>
#include <string_view>

#include "level_content/LevelFields.h"

namespace woffin {

struct JsonTextLimits {
  std::size_t maxBytes = 256 * 1024;
  int maxDepth = 16;
};

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields, const JsonTextLimits& limits = {});

}  // namespace woffin
