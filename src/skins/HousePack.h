#pragma once
// The pictures of one house skin: a home for male, for female and for both-genders marks, as a
// house (home type `Toilet`) and as a cabin (home type `Cabine`). Picture ids.

#include <string>

namespace woffin {

struct HousePack {
  std::string MaleHouse;
  std::string FemaleHouse;
  std::string FullHouse;
  std::string MaleCabine;
  std::string FemaleCabine;
  std::string FullCabine;

  bool operator==(const HousePack&) const = default;
};

}  // namespace woffin
