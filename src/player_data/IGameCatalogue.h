#pragma once
// What the player record needs to know of the level and skin catalogues: their lengths and the
// name of each skin. The real catalogues implement it; tests and tools use StaticGameCatalogue.

#include <string>
#include <vector>

#include "player_data/ETypeSkin.h"

namespace woffin {

class IGameCatalogue {
 public:
  virtual ~IGameCatalogue() = default;

  virtual int NormalLevelCount() const = 0;
  virtual int BonusLevelCount() const = 0;
  // The length of the catalogue list of a kind (0 for a value outside the three kinds).
  virtual int SkinCount(ETypeSkin typeSkin) const = 0;
  // The skinName of entry `index` of that list; the older version stored ownership under it.
  virtual std::string SkinName(ETypeSkin typeSkin, int index) const = 0;
};

// A catalogue given as plain lists.
struct StaticGameCatalogue final : IGameCatalogue {
  int normalLevels = 0;
  int bonusLevels = 0;
  std::vector<std::string> characterSkinNames;
  std::vector<std::string> houseSkinNames;
  std::vector<std::string> backgroundSkinNames;

  int NormalLevelCount() const override { return normalLevels; }
  int BonusLevelCount() const override { return bonusLevels; }
  int SkinCount(ETypeSkin typeSkin) const override;
  std::string SkinName(ETypeSkin typeSkin, int index) const override;

  // Names "<prefix>0", "<prefix>1", ... for `count` skins.
  static std::vector<std::string> NumberedNames(const std::string& prefix, int count);

 private:
  const std::vector<std::string>* NamesOf(ETypeSkin typeSkin) const;
};

}  // namespace woffin
