#pragma once
// Names of the characters' animator parameters (all booleans).

#include <string>

namespace woffin {

struct AnimatorConstants {
  static inline const std::string Run = "Run";
  static inline const std::string SitOnToilet = "SitOnToilet";
  static inline const std::string ArrivedOnCabine = "ArrivedOnCabine";
};

}  // namespace woffin
