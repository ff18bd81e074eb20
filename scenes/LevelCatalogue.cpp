#include "scenes/LevelCatalogue.h"

#include <filesystem>
#include <fstream>

#include "scenes/LevelFields.h"

namespace woffin {

namespace {
// A level's name in the catalogue: letters, digits, '_', '-' and '.', ending in ".json", not
// starting with a dot (so no "..", no folders, no hidden files).
bool IsPlainLevelFileName(const std::string& name) {
  if (name.size() <= 5 || name.front() == '.' || name.substr(name.size() - 5) != ".json") return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

std::optional<std::vector<std::string>> LoadLevelCatalogue(const std::string& cataloguePath, std::string& error) {
  std::ifstream in(cataloguePath, std::ios::binary);
  if (!in) {
    error = cataloguePath + ": cannot be read";
    return std::nullopt;
  }
  LevelJson root;
  try {
    root = LevelJson::parse(in);
  } catch (const LevelJson::parse_error& e) {
    error = cataloguePath + ": not valid JSON (" + e.what() + ")";
    return std::nullopt;
  }
  LevelFields fields(cataloguePath);
  std::vector<std::string> paths;
  if (fields.ExpectMembers(root, "", {"levels"})) {
    if (const LevelJson* levels = fields.Array(root, "", "levels")) {
      const std::filesystem::path folder = std::filesystem::path(cataloguePath).parent_path();
      for (std::size_t i = 0; i < levels->size(); ++i) {
        const LevelJson& entry = (*levels)[i];
        const std::string path = LevelFields::Index("levels", i);
        if (!entry.is_string() || !IsPlainLevelFileName(entry.get<std::string>())) {
          fields.Problem(path, "expected the plain name of a .json file in the catalogue's folder");
          continue;
        }
        paths.push_back((folder / entry.get<std::string>()).string());
      }
    }
  }
  if (!fields.ok()) {
    error = fields.Message();
    return std::nullopt;
  }
  return paths;
}

}  // namespace woffin
