/*
 * One table pairs each effect id with its text and serves both lookups, so a new id needs just one
 * row here.
 */
#include "audio/AudioClipId.h"

#include <array>
#include <utility>

namespace woffin {

namespace {
constexpr std::array<std::pair<AudioClipId, std::string_view>, 4> kNames{{
    {AudioClipId::buttonClick, "buttonClick"},
    {AudioClipId::nope, "nope"},
    {AudioClipId::coin, "coin"},
    {AudioClipId::takeCoinByAds, "takeCoinByAds"},
}};
}  // namespace

std::string_view ToString(AudioClipId id) {
  for (const auto& [value, name] : kNames)
    if (value == id) return name;
  // An id with no row in the table reads as the button click.
  return "buttonClick";
}

std::optional<AudioClipId> ParseAudioClipId(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace woffin
