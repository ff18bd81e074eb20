// Fuzz target: catalogue text through the level catalogue reader. Fails on a crash, a sanitizer
// report, a hang, a refusal that does not name the file, and an accepted catalogue that lists a
// file outside its folder, lists a name twice or has an empty list.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "level_file/LevelCatalogue.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) { woffin::fuzz::Fail(std::string(what) + "\n" + detail); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto catalogue = woffin::ParseLevelCatalogue(text, "levels/catalogue.json", error);
  if (!catalogue) {
    if (error.rfind("levels/catalogue.json: ", 0) != 0) Fail("a refusal does not name the file", error);
    return 0;
  }
  if (catalogue->normal.empty() || catalogue->bonus.empty()) Fail("accepted with an empty list", "");
  std::set<std::string> seen;
  for (const std::string& path : catalogue->All()) {
    const std::string name = path.substr(std::string("levels/").size());
    if (path.rfind("levels/", 0) != 0 || name.find('/') != std::string::npos || name.empty() || name[0] == '.')
      Fail("an entry leaves the catalogue's folder", path);
    if (!seen.insert(name).second) Fail("a name is listed twice", path);
  }
  return 0;
}
