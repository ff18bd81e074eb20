#pragma once
// Level-file text for tests: a level on the full play field with the garden background, its
// pieces added one call each and joined into a file by Text(). Dogs, homes, barriers and hint
// paths have their own calls; any other piece goes in as its JSON object through Object().
//
// Trap: numbers are written as a stream writes them by default, to six significant digits; a
// position given more finely than that reaches the level rounded.

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace woffin::testing {

class LevelText {
 public:
  LevelText& Dog(const char* gender, float x, float y);
  // `type` is the home's kind ("Toilet", "Cabine", ...).
  LevelText& Home(const char* gender, float x, float y, const char* type = "Toilet");
  // A "Barrier" piece: a hedge the lines cannot cross (not the "Wall" trap, which is a hazard).
  LevelText& Barrier(float x, float y, float width, float height);
  LevelText& Hint(const std::vector<Vector2>& points, const char* color = "red");
  // Any piece, as its JSON object ({"Rock": {...}}).
  LevelText& Object(std::string json);
  LevelText& GuidesOnStart(bool on);

  std::string Text() const;

  // A point as the level file writes it: "[x, y]".
  static std::string Point(float x, float y);

 private:
  std::vector<std::string> objects_;
  bool guidesOnStart_ = false;
};

}  // namespace woffin::testing
