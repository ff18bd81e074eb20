#pragma once
// The level index of the older save layout, kept under "Level" in the save-file store. The
// sequence keeps its progress in the player record; the player record's take-over of an older
// version's progress reads this key.

#include <string_view>

namespace woffin {

class LevelIndexSaver {
 public:
  static constexpr std::string_view Level = "Level";

  static void SaveLevel(int index);
  // 0 when absent.
  static int LoadLevel();
};

}  // namespace woffin
