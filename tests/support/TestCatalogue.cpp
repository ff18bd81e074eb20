/*
 * Copies the level counts and turns each skin count into a list of numbered names, so a list's
 * length is what tells how many skins there are.
 */
#include "support/TestCatalogue.h"

namespace woffin::testing {

StaticGameCatalogue MakeCatalogue(const CatalogueSize& size) {
  StaticGameCatalogue catalogue;
  catalogue.normalLevels = size.normalLevels;
  catalogue.bonusLevels = size.bonusLevels;
  catalogue.characterSkinNames = StaticGameCatalogue::NumberedNames("dog", size.characterSkins);
  catalogue.houseSkinNames = StaticGameCatalogue::NumberedNames("house", size.houseSkins);
  catalogue.backgroundSkinNames = StaticGameCatalogue::NumberedNames("bg", size.backgroundSkins);
  return catalogue;
}

}  // namespace woffin::testing
