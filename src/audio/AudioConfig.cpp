/*
 * Turns a JSON file into a catalogue, checking each field before converting it and stopping at the
 * first fault. The effects list is read first, then the music object. The catalogue is a local
 * returned only at the end, so a caller never gets a half-filled one, and the error text is
 * written only on failure.
 */
#include "audio/AudioConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace woffin {

std::optional<AudioCatalogue> LoadAudioCatalogue(const std::filesystem::path& file, std::string& error) {
  auto fail = [&](const std::string& what) {
    error = file.string() + ": " + what;
    return std::nullopt;
  };
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  // The false argument turns parse exceptions off: bad syntax yields a discarded value, which the
  // next line tests.
  const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return fail("is not a JSON object");

  AudioCatalogue catalogue;
  const auto config = document.find("config");
  if (config == document.end() || !config->is_array()) return fail("\"config\" must be a list");
  for (std::size_t i = 0; i < config->size(); ++i) {
    const nlohmann::json& entry = (*config)[i];
    const std::string where = "config[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string())
      return fail(where + ".id must be a sound effect name");
    const auto id = ParseAudioClipId(entry["id"].get<std::string>());
    if (!id) return fail(where + ".id \"" + entry["id"].get<std::string>() + "\" is not a sound effect");
    if (!entry.contains("clip") || !entry["clip"].is_string() || entry["clip"].get<std::string>().empty())
      return fail(where + ".clip must be a clip name");
    // Repeated ids are kept here in file order; the audio manager picks among them when it fills
    // its table.
    catalogue.config.push_back({*id, entry["clip"].get<std::string>()});
  }
  const auto music = document.find("music");
  if (music == document.end() || !music->is_object() || !music->contains("clip") || !(*music)["clip"].is_string())
    return fail("\"music.clip\" must be a clip name");
  catalogue.musicClip = (*music)["clip"].get<std::string>();
  // The loop field is optional, and without it the catalogue keeps its default of true.
  if (music->contains("loop")) {
    if (!(*music)["loop"].is_boolean()) return fail("\"music.loop\" must be true or false");
    catalogue.musicLoop = (*music)["loop"].get<bool>();
  }
  return catalogue;
}

}  // namespace woffin
