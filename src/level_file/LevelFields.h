#pragma once
// Reading the fields of a level file with their paths: every reader checks the type of what it
// reads and, when it is wrong or missing, records a problem naming the field's path
// ("objects[2].ToiletEditor.position[1]") instead of throwing. A file is accepted only when no
// problem was recorded.

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

namespace woffin {

using LevelJson = nlohmann::ordered_json;

// A picture id: a path under the art folder without its extension ("backgrounds/garden"):
// letters, digits, '_', '-', '.' and '/', no "..", not starting with '/'.
bool IsPictureId(std::string_view id);

class LevelFields {
 public:
  explicit LevelFields(std::string fileName) : file_(std::move(fileName)) {}

  const std::string& file() const { return file_; }
  bool ok() const { return problems_.empty(); }
  // Each problem as "<path>: <what>".
  const std::vector<std::string>& problems() const { return problems_; }
  // Every problem on its own line, each as "<file>: <path>: <what>".
  std::string Message() const;

  void Problem(const std::string& path, const std::string& what);

  // `node` must be an object holding every required member, any of the optional ones and
  // nothing else. Returns false (with problems recorded) otherwise.
  bool ExpectMembers(const LevelJson& node, const std::string& path, std::initializer_list<std::string_view> required,
                     std::initializer_list<std::string_view> optional = {});

  // Readers of member `key` of the object `node` at `path`. A missing optional member gives the
  // fallback; a missing required one, or one of the wrong type, records a problem.
  std::optional<float> Number(const LevelJson& node, const std::string& path, std::string_view key);
  std::optional<float> Number(const LevelJson& node, const std::string& path, std::string_view key, float fallback);
  // A number within [min, max]; the fallback when optional and absent.
  std::optional<float> NumberIn(const LevelJson& node, const std::string& path, std::string_view key, float min,
                                float max);
  std::optional<float> NumberIn(const LevelJson& node, const std::string& path, std::string_view key, float min,
                                float max, float fallback);
  std::optional<bool> Bool(const LevelJson& node, const std::string& path, std::string_view key);
  std::optional<std::string> String(const LevelJson& node, const std::string& path, std::string_view key);
  std::optional<std::string> String(const LevelJson& node, const std::string& path, std::string_view key,
                                    std::string fallback);
  // A point [x, y] of two finite numbers.
  std::optional<Vector2> Point(const LevelJson& node, const std::string& path, std::string_view key);
  std::optional<Vector2> PointValue(const LevelJson& value, const std::string& path);
  // A point [x, y] whose two numbers each lie within [min, max].
  std::optional<Vector2> SizeIn(const LevelJson& node, const std::string& path, std::string_view key, Vector2 min,
                                Vector2 max);
  // One of the given names.
  std::optional<std::string> Choice(const LevelJson& node, const std::string& path, std::string_view key,
                                    std::initializer_list<std::string_view> names);
  // An array (its elements are read by the caller).
  const LevelJson* Array(const LevelJson& node, const std::string& path, std::string_view key);

  // "path.key"; a key that is not a plain name (letters, digits, '_') is quoted,
  // 'path["odd key"]', so a message never mistakes it for its own punctuation.
  static std::string Member(const std::string& path, std::string_view key);
  static std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

 private:
  // A finite number; records "expected a number" or "is out of range" otherwise.
  bool IsFiniteNumber(const LevelJson& value, const std::string& path);
  const LevelJson* Find(const LevelJson& node, std::string_view key, const std::string& path, bool required);
  void ReportMissing(const std::string& path);
  std::string file_;
  std::vector<std::string> problems_;
  std::set<std::string> missing_;
};

}  // namespace woffin
