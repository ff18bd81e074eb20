#pragma once
// A skin catalogue of chosen sizes in a scratch folder, with the art it names. Every picture id
// differs from the shipped ones ("fixture/dog_2", "fixture/pack_1/house_both", ...), so a look
// taken from the wrong place shows. The art is empty files: the reader checks only that a
// picture exists. Build() writes the art for the catalogue as it is then; edit `json` afterwards
// to make a malformed file, then Parse() or Write() it.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "skins/SkinConfig.h"
#include "support/TempDirectory.h"

namespace woffin::skins_test {

using Json = nlohmann::ordered_json;

struct CatalogueSize {
  int characters = 4;
  int houses = 4;
  int backgrounds = 2;
};

class FixtureCatalogue {
 public:
  explicit FixtureCatalogue(CatalogueSize size = {});

  // The ids of entry i, as the catalogue names them.
  static std::string Rig(int i) { return "fixture/dog_" + std::to_string(i); }
  static std::string Icon(int i) { return Rig(i) + "/preview"; }
  static std::string Mark(int i) { return "fixture/mark_" + std::to_string(i); }
  static std::string PackPicture(int i, const std::string& name) {
    return "fixture/pack_" + std::to_string(i) + "/" + name;
  }
  static std::string Background(int i) { return "fixture/bg_" + std::to_string(i); }
  // A rig folder with its rig.json but no shadow.
  static constexpr const char* kShadowlessRig = "fixture/shadowless";

  std::filesystem::path art() const { return dir_ / "art"; }
  std::string file() const { return (dir_ / "skins" / "skins.json").string(); }

  // Writes `json` to file().
  void Write() const;
  // ParseSkinConfig of `json`, the problems in `error`.
  std::optional<SkinConfig> Parse(std::string& error) const;
  // The catalogue as read, failing the test when it is refused.
  SkinConfig Read() const;

  Json json;

 private:
  void WriteArt() const;
  testing::TempDirectory dir_;
};

}  // namespace woffin::skins_test
