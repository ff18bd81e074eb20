#pragma once
// The one call through which level files and the level catalogue turn text into a JSON tree,
// on the safe reading layer (platform/json): text that cannot be read (a syntax error, a NUL
// byte, invalid UTF-8, nesting too deep) records one problem named by its line and column, or
// by its size when the text is too large; nothing is thrown. A number beyond a double (1e400)
// reads as an infinity, which the field readers refuse as out of range at its field.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "level_file/LevelFields.h"

namespace woffin {

struct JsonTextLimits {
  std::size_t maxBytes = 256 * 1024;
  std::size_t maxDepth = 16;
};

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields, const JsonTextLimits& limits = {});

// The whole text of the regular file at `path`, at most `maxBytes`; nothing, with `error` set
// to "<path>: cannot be read (<why>)", otherwise. A FIFO or a device is refused unopened.
std::optional<std::string> ReadLevelText(const std::string& path, std::size_t maxBytes, std::string& error);

}  // namespace woffin
