#pragma once
// The factory that turns the objects of a level file into scene objects, keyed by the name of
// the component each object stands for ("Unit", "ToiletEditor", "Barrier", "Guide", the hazards and
// props). A parser
// reads and checks one object's fields and returns the builder that will make it; nothing is
// built while a file is read, so a refused file builds nothing.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "level_content/LevelFields.h"

namespace woffin {

class GameObject;

// What every object parser may check against: the play field, centred on the level's origin.
struct LevelContext {
  Vector2 fieldSize{10.8f, 19.2f};
  bool Contains(Vector2 p) const {
    return p.x >= -fieldSize.x / 2 && p.x <= fieldSize.x / 2 && p.y >= -fieldSize.y / 2 && p.y <= fieldSize.y / 2;
  }
};

// Builds one object under the level's root.
using LevelObjectBuilder = std::function<void(GameObject& level)>;
// Reads the fields of one object at `path`; returns its builder, or nothing after recording
// the problems in `fields`.
using LevelObjectParser = std::function<std::optional<LevelObjectBuilder>(
    const LevelJson& object, const std::string& path, LevelFields& fields, const LevelContext& context)>;

class LevelObjectFactory {
 public:
  // Every object kind of the game.
  static const LevelObjectFactory& Standard();

  void Register(std::string component, LevelObjectParser parser);
  const LevelObjectParser* Find(std::string_view component) const;
  std::vector<std::string> Names() const;

 private:
  std::vector<std::pair<std::string, LevelObjectParser>> parsers_;
};

}  // namespace woffin
