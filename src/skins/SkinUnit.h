#pragma once
// One entry of the skin catalogue as the shop, the skin-progress panel and the lucky spin show
// it: its gender (meaningful for characters), its shop record and its icon.

#include <string>

#include "core/Enumerations.h"

namespace woffin {

enum class CurrencyType { free = 0, coin = 1, ads = 2 };

struct Price {
  CurrencyType currency = CurrencyType::free;
  int price = 0;

  bool operator==(const Price&) const = default;
};

struct ShopItem {
  int index = 0;
  // The save-file key under which the older version kept this skin's ownership (read once by
  // the player record's migration).
  std::string skinName;
  Price unlock;

  bool operator==(const ShopItem&) const = default;
};

struct SkinUnit {
  woffin::Gender gender = woffin::Gender::Male;
  ShopItem config;
  std::string icon;  // picture id

  bool operator==(const SkinUnit&) const = default;
};

}  // namespace woffin
