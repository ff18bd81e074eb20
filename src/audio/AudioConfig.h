#pragma once
// Which clip plays for a sound effect id (a clip is a sound file name without its extension),
// and the audio catalogue file (assets/audio/audio.json) that lists them with the music clip.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioClipId.h"

namespace woffin {

struct AudioConfig {
  AudioClipId id = AudioClipId::buttonClick;
  std::string clip;

  friend bool operator==(const AudioConfig&, const AudioConfig&) = default;
};

struct AudioCatalogue {
  std::vector<AudioConfig> config;  // in file order; the first entry for an id wins
  std::string musicClip;
  bool musicLoop = true;
};

// Reads the catalogue. A file that cannot be read, is not JSON or is over 256 KiB, or that holds
// a missing or wrong field, gives nothing and an `error` naming the file and the line and column
// of the fault in the text, or the field ("config[2].clip").
std::optional<AudioCatalogue> LoadAudioCatalogue(const std::filesystem::path& file, std::string& error);

}  // namespace woffin
