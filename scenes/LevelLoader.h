#pragma once
// Level files as level templates: a file is read and checked whole into a LevelDocument
// (level_file/LevelDocumentReader.h, the format in docs/level-format.md); only a file
// without a single problem gives a level, and building a copy of its template cannot fail.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/LevelDocument.h"
#include "platform/scene/Template.h"

namespace woffin {

class GameObject;

// Builds one object under the level's root.
using LevelObjectBuilder = std::function<void(GameObject& level)>;

// Builds the scene objects of one piece under the level's root.
void BuildPiece(GameObject& level, const LevelPiece& piece);

// A checked level file, ready to build.
struct LevelFile {
  std::string file;  // as given to the loader; names the template with the document's name
  LevelDocument document;
  // Built after the document's pieces (tests add stand-in objects here).
  std::vector<LevelObjectBuilder> extraObjects;

  // The level template: a root with the Level component, the play field, then every piece in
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
LevelLoadResult LoadLevelFile(const std::string& path);
// Checks level text; `fileName` names it in messages.
LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName);
// A level from a document already read.
LevelFile MakeLevelFile(std::string file, LevelDocument document);

}  // namespace woffin
