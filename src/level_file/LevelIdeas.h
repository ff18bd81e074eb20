#pragma once
// The ideas a level asks of a player, read from its document, and the rules the catalogue's order
// keeps with them (woffin-levels validate on the whole catalogue, woffin-levels curve):
//
// - at least kLeastNormalLevels normal levels, and a count N with N + 1 not a multiple of the
//   bonus rhythm (9), so a player past the last level is offered the bonus at its usual rhythm
//   and not after every win;
// - no new idea on a level the bonus level can stand in for (the one after the 8th, 17th, 26th
//   ... pass: numbers 9, 18, 27, ...), since a player who takes the bonus skips it;
// - from level 13 on, every stretch of ten levels brings a combination of ideas no earlier level
//   had;
// - the last level has four dogs.

#include <string>
#include <vector>

#include "level_file/LevelDocument.h"

namespace woffin {

namespace CatalogueRules {
inline constexpr int kLeastNormalLevels = 64;
inline constexpr int kBonusRhythm = 9;
inline constexpr int kFirstStretch = 13;
inline constexpr int kStretch = 10;
inline constexpr int kLastLevelDogs = 4;
}  // namespace CatalogueRules

// Each idea the level holds, by name ("2 dogs", "crossing lines", "home for both", "wall",
// "hedge", "rock", "coins", "gate", "two gates", "spikes", "bees", "boar", "car", "timing"), in
// that fixed order.
std::vector<std::string> LevelIdeas(const LevelDocument& level);

// True for a normal level (numbered from 1) that the bonus level can stand in for.
bool BonusCanStandIn(int levelNumber);

// What a level of the normal list adds to the levels before it.
struct LevelNovelty {
  std::vector<std::string> newIdeas;  // ideas no earlier level had
  bool newCombination = false;        // its set of ideas is one no earlier level had
  std::string combination;            // its ideas joined by " + "; "one dog" when it has none
  // "teaches spikes", "new combination: bees + gate", or "" when it adds nothing.
  std::string Describe() const;
};
std::vector<LevelNovelty> Novelties(const std::vector<LevelDocument>& normal);

// Every rule of the order that the normal list breaks, each naming the level(s) concerned.
std::vector<std::string> CheckCatalogueOrder(const std::vector<LevelDocument>& normal);

}  // namespace woffin
