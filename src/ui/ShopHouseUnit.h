#pragma once
// The shop's view of one house skin (a pack of homes): ShopItemView, in use while it is `currentSkinHouse`,
// chosen with `ChangeCurrentSkinHouse`; its listeners are added once, when it is created.

#include "ui/ShopItemView.h"

namespace woffin {

class ShopHouseUnit : public ShopItemView {
 public:
  ETypeSkin Kind() const override { return ETypeSkin::House; }
};

}  // namespace woffin
