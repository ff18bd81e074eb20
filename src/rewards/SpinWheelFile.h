#pragma once
// The wheel's segments as authored in assets/rewards/spin.json, read and checked once at start:
//
//   { "segments": [ {"type": "coin", "value": 50, "rate": 30, "icon": "rewards/prize_coins"}, ... ] }
//
// Exactly kSpinSegments segments in wheel order (segment i is centred 45 * i degrees clockwise
// from the top of the wheel picture). Segments 1 and 3 are the skin segments and no other is;
// `value` is an integer from 1 (a skin segment's is shown nowhere and may be 0), `rate` a number
// from 0, and the weights of the segments other than the skins add up to more than 0, so that a
// spin always has a prize once every skin is owned. `icon` names a picture of the art folder (its
// .svg file must exist); on a skin segment it is the picture of the skin offered there.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/SpinReward.h"

namespace woffin {

inline constexpr int kSpinSegments = 8;
inline constexpr int kSkinSegment1 = 1;
inline constexpr int kSkinSegment2 = 3;

struct SpinWheelData {
  std::vector<SpinReward> rewards;
  std::vector<std::string> icons;  // picture of each segment, same order
};

// The wheel in the file at `path`, its icons looked up under `artDir`; or nothing with `error`
// naming the file and each field that is wrong ("segments[2].rate: out of range").
std::optional<SpinWheelData> ReadSpinWheel(const std::string& path, const std::string& artDir, std::string& error);
std::optional<SpinWheelData> ParseSpinWheel(std::string_view text, const std::string& path, const std::string& artDir,
                                            std::string& error);
// <assetsDir>/rewards/spin.json.
std::string SpinWheelPath(const std::string& assetsDir);

}  // namespace woffin
