#pragma once
// Reading a level file into a LevelDocument. The whole file is read and checked: a member that is
// unknown, missing, of the wrong type or out of its range (LevelLimits.h), a point outside the
// field, too many pieces, or text that is not JSON is a problem, and a file with any problem gives
// no document. Every problem names its field path; the format is docs/level-format.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/LevelDocument.h"

namespace woffin {

struct LevelDocumentResult {
  std::optional<LevelDocument> document;
  // Every problem, one per line, each "<file>: <field path>: <what>"; empty when read.
  std::string error;
  // The same problems without the file name: "<field path>: <what>".
  std::vector<std::string> problems;
  explicit operator bool() const { return document.has_value(); }
};

// Checks level text; `fileName` names it in messages.
LevelDocumentResult ParseLevelDocument(std::string_view text, const std::string& fileName);
// Reads and checks the file at `path` (a file larger than a level may be is refused unread).
LevelDocumentResult ReadLevelDocument(const std::string& path);

}  // namespace woffin
