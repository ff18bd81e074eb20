/*
 * Adapts the platform's text and JSON readers to the level code: a failed parse becomes a problem
 * in the caller's LevelFields, a failed read becomes an error text, and both return an empty
 * optional.
 */
#include "level_file/LevelJsonText.h"

#include "platform/json/JsonReader.h"
#include "platform/json/TextFile.h"

namespace woffin {

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields, const JsonTextLimits& limits) {
  JsonLimits json;
  json.maxBytes = limits.maxBytes;
  json.maxDepth = limits.maxDepth;
  JsonReadResult read = ReadJson(text, json);
  if (read.ok()) return std::move(read.value);
  const JsonError& error = *read.error;
  if (error.line == 0) fields.Problem("", error.message);
  else fields.Problem("line " + std::to_string(error.line) + ", column " + std::to_string(error.column),
                      "not valid JSON (" + error.message + ")");
  return std::nullopt;
}

std::optional<std::string> ReadLevelText(const std::string& path, std::size_t maxBytes, std::string& error) {
  TextFile file = ReadTextFile(path, maxBytes);
  if (!file.ok()) {
    error = path + ": cannot be read (" + file.error + ")";
    return std::nullopt;
  }
  return std::move(file.text);
}

}  // namespace woffin
