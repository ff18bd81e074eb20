/*
 * Turns a catalogue file into two lists of level paths, normal and bonus, resolved against the
 * catalogue's own folder. ReadLevelCatalogue loads the text and hands it to ParseLevelCatalogue,
 * which fills both lists through ReadList. Problems collect in one LevelFields along the way, and
 * a single one makes the whole result empty, with the collected message in `error`.
 */
#include "level_file/LevelCatalogue.h"

#include <filesystem>
#include <set>

#include "level_file/LevelFields.h"
#include "level_file/LevelJsonText.h"

namespace woffin {

namespace {

// Applied twice: when the file is read and again when its text is parsed, since
// ParseLevelCatalogue can also be called with text directly.
constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
constexpr int kMaxCatalogueDepth = 4;

// A level's name in the catalogue: letters, digits, '_', '-' and '.', ending in ".json", not
// starting with a dot (so no "..", no folders, no hidden files).
bool IsPlainLevelFileName(const std::string& name) {
  // The length test comes first so that size() - 5 cannot wrap around; it also demands something
  // before the extension: "a.json" passes, ".json" does not.
  if (name.size() <= 5 || name.front() == '.' || name.substr(name.size() - 5) != ".json") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

void ReadList(const LevelJson& root, const char* key, const std::filesystem::path& folder,
              LevelFields& fields, std::set<std::string>& seen, std::vector<std::string>& paths) {
  const LevelJson* list = fields.Array(root, "", key);
  if (list == nullptr) return;
  if (list->empty()) fields.Problem(key, "lists no level");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const LevelJson& entry = (*list)[i];
    const std::string path = LevelFields::Index(key, i);
    // The type is tested first because get<std::string> throws on any other JSON type. A bad entry
    // is skipped rather than ending the loop, so one run reports all of them.
    if (!entry.is_string() || !IsPlainLevelFileName(entry.get<std::string>())) {
      fields.Problem(path, "expected the plain name of a .json file in the catalogue's folder");
      continue;
    }
    const std::string& name = entry.get<std::string>();
    // `seen` is shared by both lists, and normal is read first, so a level named in both is
    // reported at its bonus entry.
    if (!seen.insert(name).second) {
      fields.Problem(path, "\"" + name + "\" is listed twice");
      continue;
    }
    paths.push_back((folder / name).string());
  }
}

}  // namespace

std::vector<std::string> LevelCatalogue::All() const {
  std::vector<std::string> all = normal;
  all.insert(all.end(), bonus.begin(), bonus.end());
  return all;
}

std::string LevelCatalogue::EntryOf(const std::string& levelPath) const {
  // Paths are compared as exact strings, so levelPath must be spelled as ReadList built it; an
  // unlisted path yields just the catalogue's path.
  for (const auto& [list, name] : {std::pair{&normal, "normal"}, std::pair{&bonus, "bonus"}})
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i] == levelPath) return path + ": " + LevelFields::Index(name, i);
  return path;
}

std::optional<LevelCatalogue> ParseLevelCatalogue(std::string_view text, const std::string& cataloguePath,
                                                  std::string& error) {
  LevelFields fields(cataloguePath);
  LevelCatalogue catalogue;
  catalogue.path = cataloguePath;
  if (const std::optional<LevelJson> root = ParseLevelJson(text, fields, {kMaxCatalogueBytes, kMaxCatalogueDepth})) {
    if (fields.ExpectMembers(*root, "", {"normal", "bonus"})) {
      const std::filesystem::path folder = std::filesystem::path(cataloguePath).parent_path();
      std::set<std::string> seen;
      ReadList(*root, "normal", folder, fields, seen, catalogue.normal);
      ReadList(*root, "bonus", folder, fields, seen, catalogue.bonus);
    }
  }
  // Text that fails to parse ends up here too, as ParseLevelJson records a problem whenever it
  // returns nothing. Lists already partly filled are dropped.
  if (!fields.ok()) {
    error = fields.Message();
    return std::nullopt;
  }
  return catalogue;
}

std::optional<LevelCatalogue> ReadLevelCatalogue(const std::string& cataloguePath, std::string& error) {
  const std::optional<std::string> text = ReadLevelText(cataloguePath, kMaxCatalogueBytes, error);
  if (!text) return std::nullopt;
  return ParseLevelCatalogue(*text, cataloguePath, error);
}

}  // namespace woffin
