#include "level_content/LevelJsonText.h"

#include <exception>

namespace woffin {

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields) {
  try {
    return LevelJson::parse(text.begin(), text.end());
  } catch (const LevelJson::parse_error& e) {
    fields.Problem("", std::string("not valid JSON (") + e.what() + ")");
  } catch (const std::exception& e) {
    fields.Problem("", std::string("cannot be read as JSON (") + e.what() + ")");
  }
  return std::nullopt;
}

}  // namespace woffin
