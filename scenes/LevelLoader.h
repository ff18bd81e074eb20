#pragma once
// Level files: reading, checking and turning them into level templates. The whole file is read
// and checked first; only a file without a single problem gives a level, and building a copy of
// its template cannot fail. The format is described in docs/level-format.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Template.h"
#include "scenes/LevelObjectFactory.h"

namespace woffin {

// A checked level file, ready to build.
struct LevelFile {
  std::string file;  // as given to the loader; names the template
  std::string name;
  bool guidesEnabledOnStart = false;
  Vector2 fieldSize{10.8f, 19.2f};
  std::string background;
  std::vector<LevelObjectBuilder> objects;  // in file order

  // The level template: a root with the Level component, the play field, then every object in
  // file order.
  Template MakeTemplate() const;
};

struct LevelLoadResult {
  std::optional<LevelFile> level;
  // Every problem, one per line, each "<file>: <field path>: <what>"; empty when loaded.
  std::string error;
  // The same problems without the file name: "<field path>: <what>".
  std::vector<std::string> problems;
  explicit operator bool() const { return level.has_value(); }
};

// Reads and checks the file at `path`.
LevelLoadResult LoadLevelFile(const std::string& path,
                              const LevelObjectFactory& factory = LevelObjectFactory::Standard());
// Checks level text; `fileName` names it in messages.
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName,
                               const LevelObjectFactory& factory = LevelObjectFactory::Standard());

}  // namespace woffin
