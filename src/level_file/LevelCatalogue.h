#pragma once
// The level catalogue, assets/levels/catalogue.json: the normal levels and the bonus levels, each
// list in play order, as plain file names in the catalogue's own folder:
//
//   { "normal": ["level_01.json", ...], "bonus": ["bonus_01.json", ...] }
//
// Reading it needs no engine: tools, the game and the player record's checks share it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace woffin {

struct LevelCatalogue {
  // The catalogue file itself, as it was named to the reader.
  std::string path;
  // Paths of the level files (the catalogue's folder joined with each name), in play order.
  std::vector<std::string> normal;
  std::vector<std::string> bonus;
  // The normal levels, then the bonus levels.
  std::vector<std::string> All() const;
  // The entry that lists a level file, for a message about that file: "<catalogue>: normal[2]"
  // (or "bonus[0]"); the catalogue's path alone for a file it does not list.
  std::string EntryOf(const std::string& levelPath) const;
};

// The catalogue at `cataloguePath`, or nothing with `error` naming the file and every problem
// ("<file>: <field path>: <what>"). Refused: a file that cannot be read or is not JSON, a member
// other than the two lists, an empty list (the game needs a normal level and a bonus level), an
// entry that is not the plain name of a .json file (a folder part, "..", a leading dot), and a
// name listed twice.
std::optional<LevelCatalogue> ReadLevelCatalogue(const std::string& cataloguePath, std::string& error);
// The same from text; `cataloguePath` names it in messages and gives the folder of its levels.
std::optional<LevelCatalogue> ParseLevelCatalogue(std::string_view text, const std::string& cataloguePath,
                                                  std::string& error);

}  // namespace woffin
