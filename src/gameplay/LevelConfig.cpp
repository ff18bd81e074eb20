/*
 * Rebuilds the combined sequence from the two template lists, leaving both lists themselves
 * unchanged.
 */
#include "gameplay/LevelConfig.h"

#include <algorithm>

namespace woffin {

void LevelConfig::Initialize() {
  _allLevels.clear();
  _levelstest.clear();
  if (_levelsBonus.empty()) return;
  std::vector<Template> combined = _levels;
  for (std::size_t k = 0; k < _levelsBonus.size(); ++k) {
    // With 20 normal and 3 bonus levels, the bonuses land at 9, 19 and, clamped to the end, 22.
    const std::size_t at = std::min(combined.size(), 10 * k + 9);
    combined.insert(combined.begin() + static_cast<std::ptrdiff_t>(at), _levelsBonus[k]);
  }
  _levelstest.insert(_levelstest.end(), combined.begin(), combined.end());
  for (std::size_t i = 0; i < combined.size(); ++i) _allLevels.emplace(static_cast<int>(i), combined[i]);
}

void LevelConfig::ClearListLV() { _levels.clear(); }

}  // namespace woffin
