/*
 * Finds enumeration values by running candidate integers through ToString, so the names are
 * spelled only in the header.
 */
#include "core/Enumerations.h"

namespace woffin {

namespace {
// N must be the number of enumerators, numbered from 0 without gaps. With N = 3, "Universal"
// matches at i = 2; a smaller N would make it unknown.
template <class E, int N>
std::optional<E> FromName(std::string_view name) {
  for (int i = 0; i < N; ++i)
    if (ToString(static_cast<E>(i)) == name) return static_cast<E>(i);
  return std::nullopt;
}
}  // namespace

std::optional<Gender> GenderFromName(std::string_view name) { return FromName<Gender, 2>(name); }
std::optional<ToiletGender> ToiletGenderFromName(std::string_view name) { return FromName<ToiletGender, 3>(name); }
std::optional<ToiletType> ToiletTypeFromName(std::string_view name) { return FromName<ToiletType, 2>(name); }
std::optional<ColorType> ColorTypeFromName(std::string_view name) { return FromName<ColorType, 4>(name); }

}  // namespace woffin
