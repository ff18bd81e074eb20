#include "level_content/LevelJsonText.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace woffin {

namespace {

std::string LineAndColumn(std::string_view text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What makes text unreadable before any tree is built: a NUL byte (the JSON reader would stop
// there and drop what follows) or brackets nested deeper than the limit. Returns the offset of
// the fault and what it is, or nothing.
std::optional<std::pair<std::size_t, std::string>> ScanText(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\0') return std::pair{i, std::string("a NUL byte")};
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      // A number the reader would overflow on, such as 1e400.
      std::size_t end = i;
      while (end < text.size() && std::strchr("0123456789+-.eE", text[end]) != nullptr && text[end] != '\0') ++end;
      const std::string number(text.substr(i, end - i));
      const double value = std::strtod(number.c_str(), nullptr);
      if (!std::isfinite(value)) return std::pair{i, "the number " + number + " is out of range"};
      i = end - 1;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return std::pair{i, "nesting deeper than " + std::to_string(maxDepth) + " levels"};
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelJson> ParseLevelJson(std::string_view text, LevelFields& fields, const JsonTextLimits& limits) {
  if (text.size() > limits.maxBytes) {
    fields.Problem("", "too large: " + std::to_string(text.size()) + " bytes, at most " +
                           std::to_string(limits.maxBytes));
    return std::nullopt;
  }
  if (const auto fault = ScanText(text, limits.maxDepth)) {
    fields.Problem(LineAndColumn(text, fault->first), "not valid JSON (" + fault->second + ")");
    return std::nullopt;
  }
  try {
    return LevelJson::parse(text.begin(), text.end());
  } catch (const LevelJson::parse_error& e) {
    // The reader's message starts with its own prefix and position; keep only what is wrong.
    std::string what = e.what();
    if (const auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
    const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    fields.Problem(LineAndColumn(text, at), "not valid JSON (" + what + ")");
  } catch (const LevelJson::out_of_range& e) {
    // A number too large for the reader, such as 1e400.
    fields.Problem("", std::string("not valid JSON (a number out of range: ") + e.what() + ")");
  } catch (const std::exception& e) {
    fields.Problem("", std::string("cannot be read as JSON (") + e.what() + ")");
  }
  return std::nullopt;
}

}  // namespace woffin
