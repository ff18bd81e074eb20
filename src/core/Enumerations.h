#pragma once
// The enumerations of level contents. Values that the game compares are turned into their names
// once (ToString) and compared as strings: "Male", "Female", "Universal", "Cabine", "Toilet".

#include <optional>
#include <string_view>

namespace woffin {

enum class Gender { Male = 0, Female = 1 };
enum class ToiletGender { Male = 0, Female = 1, Universal = 2 };
enum class ToiletType { Cabine = 0, Toilet = 1 };
enum class ColorType { red = 0, blue = 1, yellow = 2, green = 3 };
enum class ETypeLevel { Normal = 0, Bonus = 1 };

constexpr std::string_view ToString(Gender g) { return g == Gender::Male ? "Male" : "Female"; }

constexpr std::string_view ToString(ToiletGender g) {
  switch (g) {
    case ToiletGender::Male: return "Male";
    case ToiletGender::Female: return "Female";
    case ToiletGender::Universal: return "Universal";
  }
  return "";
}

constexpr std::string_view ToString(ToiletType t) { return t == ToiletType::Cabine ? "Cabine" : "Toilet"; }

constexpr std::string_view ToString(ColorType c) {
  switch (c) {
    case ColorType::red: return "red";
    case ColorType::blue: return "blue";
    case ColorType::yellow: return "yellow";
    case ColorType::green: return "green";
  }
  return "";
}

constexpr std::string_view ToString(ETypeLevel t) { return t == ETypeLevel::Normal ? "Normal" : "Bonus"; }

// The value with this name, or nothing (names are matched exactly, case included).
std::optional<Gender> GenderFromName(std::string_view name);
std::optional<ToiletGender> ToiletGenderFromName(std::string_view name);
std::optional<ToiletType> ToiletTypeFromName(std::string_view name);
std::optional<ColorType> ColorTypeFromName(std::string_view name);

}  // namespace woffin
