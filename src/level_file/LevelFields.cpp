/*
 * Looks up single values in a parsed JSON tree, checks them, and turns them into plain C++ values.
 * A fault is noted in problems_ and the lookup comes back empty, so a reader can carry on and
 * gather further faults in the same run. Most lookups rest on Find for presence, then test the
 * type, then the range. Member builds the field path used in the messages, and Message joins all
 * the noted problems once reading is over.
 */
#include "level_file/LevelFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level_file/LevelLimits.h"

namespace woffin {

namespace {
// Names what was found, in words that fit after "found". Whole and fractional numbers are both "a
// number".
std::string TypeName(const LevelJson& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "a boolean";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "a string";
  if (v.is_array()) return "an array";
  return "an object";
}

// For messages only: nothing inside the string is escaped.
std::string InQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// No point of a level lies this far out; checked before narrowing to float.
constexpr float kMaxCoordinate = 1e6f;

// A bound as a level file would write it: 0.1, 20, 3599.
std::string Written(float v) {
  char text[32];
  // %g keeps six significant digits, which hides the tail a float gains as a double: 0.1f prints
  // as 0.1. A million prints as 1e+06.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}
}  // namespace

// Accepts a relative id made of letters, digits and the signs _ - / and the dot. Two dots in a row
// are refused anywhere, even inside a name such as "a..b", as is a leading slash. Whether such a
// picture exists is not checked.
bool IsPictureId(std::string_view id) {
  if (id.empty() || id.size() > LevelLimits::kMaxNameLength || id.front() == '/' || id.find("..") != std::string::npos)
    return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '/' || c == '.';
    if (!ok) return false;
  }
  return true;
}

// Lines are joined without a final line break, and the result is empty when there are no problems.
std::string LevelFields::Message() const {
  std::string out;
  for (const std::string& p : problems_) {
    if (!out.empty()) out += '\n';
    out += file_ + ": " + p;
  }
  return out;
}

// Notes the problem itself, so callers only have to give up on false.
bool LevelFields::IsFiniteNumber(const LevelJson& v, const std::string& path) {
  if (!v.is_number()) {
    Problem(path, "expected a number, found " + TypeName(v));
    return false;
  }
  if (!std::isfinite(v.get<double>())) {
    Problem(path, "is out of range (too large to read)");
    return false;
  }
  return true;
}

// The path of a member as messages show it. A plain key joins with a dot, as in field.size, or
// stands alone at the top level. Other keys are quoted in brackets: "a.b" under field becomes
// field["a.b"], so it cannot be mistaken for two steps.
std::string LevelFields::Member(const std::string& path, std::string_view key) {
  const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  if (plain) return path.empty() ? std::string(key) : path + "." + std::string(key);
  // The key may come straight from the file, so bytes that are not valid UTF-8 are replaced rather
  // than making dump() throw.
  return path + "[" + LevelJson(std::string(key)).dump(-1, ' ', false, LevelJson::error_handler_t::replace) + "]";
}

// An empty path stands for the root, which gets a readable name here.
void LevelFields::Problem(const std::string& path, const std::string& what) {
  problems_.push_back((path.empty() ? std::string("(top level)") : path) + ": " + what);
}

// Checks only which members are there, not their values. It goes on after a fault, so all the
// missing and unknown members are reported together; the result is false if there was at least
// one.
bool LevelFields::ExpectMembers(const LevelJson& node, const std::string& path,
                                std::initializer_list<std::string_view> required,
                                std::initializer_list<std::string_view> optional) {
  if (!node.is_object()) {
    Problem(path, "expected an object, found " + TypeName(node));
    return false;
  }
  bool good = true;
  for (std::string_view key : required)
    if (!node.contains(std::string(key))) {
      ReportMissing(Member(path, key));
      good = false;
    }
  for (const auto& [key, value] : node.items()) {
    const bool known = std::find(required.begin(), required.end(), key) != required.end() ||
                       std::find(optional.begin(), optional.end(), key) != optional.end();
    if (!known) {
      Problem(Member(path, key), "unknown field");
      good = false;
    }
  }
  return good;
}

// Returns a pointer into the node, valid only as long as the tree lives and is not changed. A node
// that is not an object gives null without a problem, as that fault belongs to ExpectMembers.
const LevelJson* LevelFields::Find(const LevelJson& node, std::string_view key, const std::string& path,
                                   bool required) {
  if (node.is_object()) {
    auto it = node.find(std::string(key));
    if (it != node.end()) return &*it;
  }
  if (required && node.is_object()) ReportMissing(Member(path, key));
  return nullptr;
}

void LevelFields::ReportMissing(const std::string& path) {
  // ExpectMembers and a reader may both notice the same missing member: say it once.
  if (missing_.insert(path).second) Problem(path, "missing");
}

// Takes any finite number; use NumberIn where a range matters.
std::optional<float> LevelFields::Number(const LevelJson& node, const std::string& path, std::string_view key) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr || !IsFiniteNumber(*v, Member(path, key))) return std::nullopt;
  return static_cast<float>(v->get<double>());
}

std::optional<float> LevelFields::Number(const LevelJson& node, const std::string& path, std::string_view key,
                                         float fallback) {
  // Only an absent member takes the fallback. One that is present but null or of the wrong type is
  // a problem and gives an empty result.
  if (!node.is_object() || !node.contains(std::string(key))) return fallback;
  return Number(node, path, key);
}

// Both bounds belong to the range.
std::optional<float> LevelFields::NumberIn(const LevelJson& node, const std::string& path, std::string_view key,
                                           float min, float max) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr || !IsFiniteNumber(*v, Member(path, key))) return std::nullopt;
  // Clamped before narrowing, so a number beyond a float's range is refused, not made infinite;
  // compared as a float, so a bound written in the file (0.1) is inside its own range.
  const float value = static_cast<float>(std::clamp(v->get<double>(), -1e30, 1e30));
  // As a double, 0.1 is slightly less than 0.1f and would fall below a minimum of 0.1f; as a float
  // the two are equal. A value of 1e300 arrives here as 1e30 and is reported that way.
  if (value < min || value > max) {
    Problem(Member(path, key), "must be between " + Written(min) + " and " + Written(max) + ", found " + Written(value));
    return std::nullopt;
  }
  return value;
}

std::optional<float> LevelFields::NumberIn(const LevelJson& node, const std::string& path, std::string_view key,
                                           float min, float max, float fallback) {
  // The fallback is returned as it is, without being held against min and max.
  if (!node.is_object() || !node.contains(std::string(key))) return fallback;
  return NumberIn(node, path, key, min, max);
}

// Each side has its own bounds, but a size outside them gives one problem for the pair, whichever
// side is at fault.
std::optional<Vector2> LevelFields::SizeIn(const LevelJson& node, const std::string& path, std::string_view key,
                                           Vector2 min, Vector2 max) {
  const std::optional<Vector2> size = Point(node, path, key);
  if (!size) return std::nullopt;
  if (size->x < min.x || size->x > max.x || size->y < min.y || size->y > max.y) {
    Problem(Member(path, key), "must be between [" + Written(min.x) + ", " + Written(min.y) + "] and [" + Written(max.x) +
                                   ", " + Written(max.y) + "] side by side");
    return std::nullopt;
  }
  return size;
}

std::optional<bool> LevelFields::Bool(const LevelJson& node, const std::string& path, std::string_view key) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr) return std::nullopt;
  // The numbers 0 and 1 do not stand for false and true.
  if (!v->is_boolean()) {
    Problem(Member(path, key), "expected true or false, found " + TypeName(*v));
    return std::nullopt;
  }
  return v->get<bool>();
}

// Checks the type alone. An empty string is accepted, and length or content is left to the caller.
std::optional<std::string> LevelFields::String(const LevelJson& node, const std::string& path, std::string_view key) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr) return std::nullopt;
  if (!v->is_string()) {
    Problem(Member(path, key), "expected a string, found " + TypeName(*v));
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::optional<std::string> LevelFields::String(const LevelJson& node, const std::string& path, std::string_view key,
                                               std::string fallback) {
  if (!node.is_object() || !node.contains(std::string(key))) return fallback;
  return String(node, path, key);
}

// Both coordinates are checked before giving up, so a point with two faults gets two problems,
// each with the index of its coordinate.
std::optional<Vector2> LevelFields::PointValue(const LevelJson& v, const std::string& path) {
  if (!v.is_array() || v.size() != 2) {
    Problem(path, "expected a point [x, y], found " + (v.is_array() ? "an array of " + std::to_string(v.size())
                                                                       : TypeName(v)));
    return std::nullopt;
  }
  bool good = true;
  for (std::size_t i = 0; i < 2; ++i)
    if (!IsFiniteNumber(v[i], Index(path, i))) {
      good = false;
    } else if (std::abs(v[i].get<double>()) > kMaxCoordinate) {
      // The comparison is made on the double, before the cast to float. Exactly a million either
      // way still passes.
      Problem(Index(path, i), "is out of range (beyond " + Written(kMaxCoordinate) + ")");
      good = false;
    }
  if (!good) return std::nullopt;
  return Vector2{static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
}

// A missing member is reported by Find and a malformed one by PointValue, so each fault is noted
// once.
std::optional<Vector2> LevelFields::Point(const LevelJson& node, const std::string& path, std::string_view key) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr) return std::nullopt;
  return PointValue(*v, Member(path, key));
}

// The match is exact, including upper and lower case, and the matching name is returned. Turning
// it into an enumeration value is up to the caller.
std::optional<std::string> LevelFields::Choice(const LevelJson& node, const std::string& path, std::string_view key,
                                               std::initializer_list<std::string_view> names) {
  std::optional<std::string> s = String(node, path, key);
  if (!s) return std::nullopt;
  if (std::find(names.begin(), names.end(), *s) != names.end()) return s;
  std::string list;
  // The message lists the names in the order given, so a designer sees the allowed values at once.
  for (std::string_view n : names) list += (list.empty() ? "" : ", ") + InQuotes(n);
  Problem(Member(path, key), InQuotes(*s) + " is not one of " + list);
  return std::nullopt;
}

// Only the array itself is checked; an empty one passes, and its elements are for the caller to
// check. The pointer leads into the node, like the one from Find.
const LevelJson* LevelFields::Array(const LevelJson& node, const std::string& path, std::string_view key) {
  const LevelJson* v = Find(node, key, path, true);
  if (v == nullptr) return nullptr;
  if (!v->is_array()) {
    Problem(Member(path, key), "expected an array, found " + TypeName(*v));
    return nullptr;
  }
  return v;
}

}  // namespace woffin
