/*
 * Builds a level file's JSON by joining strings. The calls for known pieces each format one object
 * and hand it to Object, which appends it and returns the builder for chaining; Text then writes
 * the pieces in the order they were added. Arguments go in verbatim, so they must already be valid
 * JSON content.
 */
#include "support/LevelText.h"

#include <sstream>
#include <utility>

namespace woffin::testing {

LevelText& LevelText::Dog(const char* gender, float x, float y) {
  return Object("{\"Unit\": {\"gender\": \"" + std::string(gender) + "\", \"position\": " + Point(x, y) + "}}");
}

LevelText& LevelText::Home(const char* gender, float x, float y, const char* type) {
  return Object("{\"ToiletEditor\": {\"gender\": \"" + std::string(gender) + "\", \"type\": \"" + type +
                "\", \"position\": " + Point(x, y) + "}}");
}

LevelText& LevelText::Barrier(float x, float y, float width, float height) {
  return Object("{\"Barrier\": {\"position\": " + Point(x, y) + ", \"size\": " + Point(width, height) + "}}");
}

LevelText& LevelText::Hint(const std::vector<Vector2>& points, const char* color) {
  std::string list;
  // The separator depends on the list so far: the first point gets none, and no points at all
  // gives an empty array.
  for (const Vector2& p : points) list += (list.empty() ? "" : ", ") + Point(p.x, p.y);
  return Object("{\"Guide\": {\"color\": \"" + std::string(color) + "\", \"points\": [" + list + "]}}");
}

LevelText& LevelText::Object(std::string json) {
  objects_.push_back(std::move(json));
  return *this;
}

LevelText& LevelText::GuidesOnStart(bool on) {
  guidesOnStart_ = on;
  return *this;
}

// Changes nothing, so more pieces can be added afterwards and the text taken again.
std::string LevelText::Text() const {
  std::ostringstream out;
  out << "{\"name\": \"test\", \"_guidesEnabledOnStart\": " << (guidesOnStart_ ? "true" : "false")
      << ", \"field\": {\"size\": [10.8, 19.2], \"background\": \"backgrounds/garden\"}, \"objects\": [";
  for (std::size_t i = 0; i < objects_.size(); ++i) out << (i ? ", " : "") << objects_[i];
  out << "]}";
  return out.str();
}

std::string LevelText::Point(float x, float y) {
  std::ostringstream out;
  out << "[" << x << ", " << y << "]";
  return out.str();
}

}  // namespace woffin::testing
