#pragma once
// The key of every sound effect the audio manager plays.

#include <optional>
#include <string_view>

namespace woffin {

enum class AudioClipId { buttonClick = 0, nope = 1, coin = 2, takeCoinByAds = 3 };

std::string_view ToString(AudioClipId id);
// The id with this name ("buttonClick"), or nothing.
std::optional<AudioClipId> ParseAudioClipId(std::string_view name);

}  // namespace woffin
