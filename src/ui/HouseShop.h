#pragma once
// The shop tab's list of the house skins, each a ShopHouseUnit (ShopListBuilder.h).

#include "ui/ShopListBuilder.h"

namespace woffin {

class HouseShop : public ShopListBuilder {
 public:
  using ShopListBuilder::ShopListBuilder;
  ETypeSkin Kind() const override { return ETypeSkin::House; }
};

}  // namespace woffin
