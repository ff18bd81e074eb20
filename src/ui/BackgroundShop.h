#pragma once
// The shop tab's list of the backgrounds, each a ShopBgUnit (ShopListBuilder.h).

#include "ui/ShopListBuilder.h"

namespace woffin {

class BackgroundShop : public ShopListBuilder {
 public:
  using ShopListBuilder::ShopListBuilder;
  ETypeSkin Kind() const override { return ETypeSkin::Background; }
};

}  // namespace woffin
