#pragma once
// The lucky wheel's values: a segment (what it pays and its weight in the draw) and the skin
// offered on a skin segment, kept in the preferences store as JSON text between openings.

#include <optional>
#include <string>
#include <string_view>

#include "player_data/ETypeSkin.h"

namespace woffin {

enum class ETypeSpinRW { coin = 0, skin = 1, hint = 2, ticket = 3 };

// "coin", "skin", "hint", "ticket".
std::string_view ToString(ETypeSpinRW type);
std::optional<ETypeSpinRW> ParseSpinRewardType(std::string_view name);

// One wheel segment: `value` is the coins, hints or spins shown on it; `rate` its draw weight.
struct SpinReward {
  ETypeSpinRW type = ETypeSpinRW::coin;
  int value = 0;
  float rate = 0;
};

// A skin: its kind and its index in that kind's catalogue list.
struct SpinRewardSkin {
  ETypeSkin typeSkin = ETypeSkin::Character;
  int id = 0;

  bool operator==(const SpinRewardSkin&) const = default;
};

// {"typeSkin":0,"id":2}.
std::string SkinToJson(const SpinRewardSkin& skin);
// The skin in such a text; nothing for text that is not an object with both integer members
// (typeSkin one of the three kinds, id from 0).
std::optional<SpinRewardSkin> SkinFromJson(std::string_view text);

}  // namespace woffin
