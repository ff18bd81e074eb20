/*
 * Turns reward types and offered skins into text and back. Types are matched by their position in
 * one name table, skins travel as small JSON objects, and both parsers return nothing for input
 * they do not accept.
 */
#include "rewards/SpinReward.h"

#include <cstdint>

#include "platform/json/JsonFields.h"

namespace woffin {

namespace {

// Indexed by the value of ETypeSpinRW, so the order here must follow the enum.
constexpr std::string_view kTypeNames[] = {"coin", "skin", "hint", "ticket"};

}  // namespace

std::string_view ToString(ETypeSpinRW type) {
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kTypeNames) ? kTypeNames[i] : std::string_view{};
}

std::optional<ETypeSpinRW> ParseSpinRewardType(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kTypeNames); ++i)
    if (kTypeNames[i] == name) return static_cast<ETypeSpinRW>(i);
  return std::nullopt;
}

std::string SkinToJson(const SpinRewardSkin& skin) {
  OrderedJson json = OrderedJson::object();
  json["typeSkin"] = static_cast<int>(skin.typeSkin);
  json["id"] = skin.id;
  return json.dump();
}

std::optional<SpinRewardSkin> SkinFromJson(std::string_view text) {
  const JsonReadResult read = ReadJson(text, JsonLimits{.maxBytes = 4096, .maxDepth = 2});
  if (!read.ok()) return std::nullopt;
  std::int64_t type = 0;
  std::int64_t id = 0;
  // The upper bounds here and on `id` keep the casts below within the enum's kinds and the range
  // of int.
  if (ReadInteger(FindMember(read.value, "typeSkin"), 0, 2, type) != FieldStatus::Ok) return std::nullopt;
  if (ReadInteger(FindMember(read.value, "id"), 0, INT32_MAX, id) != FieldStatus::Ok) return std::nullopt;
  return SpinRewardSkin{static_cast<ETypeSkin>(type), static_cast<int>(id)};
}

}  // namespace woffin
