#pragma once
// The shop's view of one background: ShopItemView, in use while it is `currentSkinBG`,
// chosen with `ChangeCurrentSkinBg`; its listeners are added once, when it is created.

#include "ui/ShopItemView.h"

namespace woffin {

class ShopBgUnit : public ShopItemView {
 public:
  ETypeSkin Kind() const override { return ETypeSkin::Background; }
};

}  // namespace woffin
