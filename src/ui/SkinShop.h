#pragma once
// The shop tab's list of the character skins (the dogs), each a ShopUnit (ShopListBuilder.h).

#include "ui/ShopListBuilder.h"

namespace woffin {

class SkinShop : public ShopListBuilder {
 public:
  using ShopListBuilder::ShopListBuilder;
  ETypeSkin Kind() const override { return ETypeSkin::Character; }
};

}  // namespace woffin
