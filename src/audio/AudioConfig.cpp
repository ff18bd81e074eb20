/*
 * Reads the audio catalogue from a JSON file and checks it strictly, stopping at the first
 * problem. The effect entries under "config" are read first, then the "music" object. The caller
 * gets either a complete catalogue or nothing plus an error text naming the field at fault; a
 * partly filled catalogue is never returned, and `error` is left untouched on success.
 */
#include "audio/AudioConfig.h"

#include "platform/json/JsonFields.h"
#include "platform/json/TextFile.h"

namespace woffin {

namespace {

// A catalogue lists a few dozen clips; anything far larger is not one.
constexpr JsonLimits kCatalogueLimits{.maxBytes = 256 * 1024, .maxDepth = 8, .maxStringBytes = 4 * 1024};

// "config[2].clip: missing (a clip name)"
std::string Refusal(const std::string& field, std::string_view why, std::string_view expected) {
  return field + ": " + std::string(why) + " (" + std::string(expected) + ")";
}

// A clip name: a non-empty string.
std::optional<std::string> ReadClip(const OrderedJson& object, const std::string& where, std::string& problem) {
  // An empty result means `problem` has been filled in. `where` is the path of the enclosing
  // object, so "music" gives "music.clip" in the message.
  std::string clip;
  const FieldStatus status = ReadString(FindMember(object, "clip"), clip);
  if (status != FieldStatus::Ok) problem = Refusal(where + ".clip", DescribeFieldStatus(status), "a clip name");
  else if (clip.empty()) problem = Refusal(where + ".clip", "empty", "a clip name");
  else return clip;
  return std::nullopt;
}

}  // namespace

std::optional<AudioCatalogue> LoadAudioCatalogue(const std::filesystem::path& file, std::string& error) {
  // Puts the file path before the message and returns nullopt, so a check can report and leave in
  // one statement.
  auto fail = [&](const std::string& what) {
    error = file.string() + ": " + what;
    return std::nullopt;
  };
  JsonFileResult read = ReadJsonFile(file.string(), kCatalogueLimits);
  if (!read.ok()) {
    // The reader's own message is passed on as it is, without the path prefix that fail adds.
    error = std::move(read.error);
    return std::nullopt;
  }
  const OrderedJson& document = read.value;
  if (!document.is_object()) return fail("the text is not a JSON object");

  AudioCatalogue catalogue;
  const OrderedJson* config = FindMember(document, "config");
  if (config == nullptr) return fail(Refusal("config", "missing", "a list"));
  if (!config->is_array()) return fail(Refusal("config", "wrong type", "a list"));
  std::string problem;
  // Entries keep the file's order, and an empty list is accepted. Repeated ids are not checked
  // for: two entries with the same id are both stored.
  for (std::size_t i = 0; i < config->size(); ++i) {
    const OrderedJson& entry = (*config)[i];
    const std::string where = "config[" + std::to_string(i) + "]";
    if (!entry.is_object()) return fail(Refusal(where, "wrong type", "an object"));
    std::string name;
    const FieldStatus status = ReadString(FindMember(entry, "id"), name);
    if (status != FieldStatus::Ok) return fail(Refusal(where + ".id", DescribeFieldStatus(status), "a sound effect name"));
    const auto id = ParseAudioClipId(name);
    // An unknown name refuses the whole file instead of skipping the entry, so a misspelt id is
    // reported at load.
    if (!id) return fail(where + ".id: \"" + name + "\" is not a sound effect");
    auto clip = ReadClip(entry, where, problem);
    if (!clip) return fail(problem);
    catalogue.config.push_back({*id, std::move(*clip)});
  }
  const OrderedJson* music = FindMember(document, "music");
  if (music == nullptr) return fail(Refusal("music", "missing", "an object"));
  if (!music->is_object()) return fail(Refusal("music", "wrong type", "an object"));
  auto clip = ReadClip(*music, "music", problem);
  if (!clip) return fail(problem);
  catalogue.musicClip = std::move(*clip);
  const FieldStatus loop = ReadBool(FindMember(*music, "loop"), catalogue.musicLoop);
  // "loop" is optional, so a missing value passes, while one of the wrong type still refuses the
  // file.
  if (loop != FieldStatus::Ok && loop != FieldStatus::Missing)
    return fail(Refusal("music.loop", DescribeFieldStatus(loop), "true or false"));
  return catalogue;
}

}  // namespace woffin
