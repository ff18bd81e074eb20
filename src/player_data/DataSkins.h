#pragma once
// The skin-card templates in the order the new-skin popup offers them (a data asset, filled
// where the game's assets are built).

#include <vector>

#include "platform/scene/Template.h"

namespace woffin {

class DataSkins {
 public:
  std::vector<Template> _skinPanels;

  int CountSkins() const { return static_cast<int>(_skinPanels.size()); }
  // The template at `index`; callers pass 0 to CountSkins() - 1 (std::out_of_range otherwise).
  const Template& GetSkin(int index) const { return _skinPanels.at(static_cast<std::size_t>(index)); }
};

}  // namespace woffin
