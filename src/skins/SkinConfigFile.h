#pragma once
// The skin catalogue as a data file, assets/skins/skins.json, read and checked whole at start
// like the level catalogue: a file with a single problem gives no catalogue, and every problem
// is named "<file>: <field path>: <what>".
//
//   { "listSkinCharacter": [ { "gender": "Male", "config": CONFIG, "icon": "dogs/male_0/preview",
//                              "rig": "dogs/male_0", "genderIcon": "icons/gender_male_0" }, ... ],
//     "listSkinHouse": [ { "config": CONFIG, "icon": "icons/house_pack_0",
//                          "pack": { "MaleHouse": "homes/house_male", "FemaleHouse": ..., "FullHouse": ...,
//                                    "MaleCabine": "homes/cabin_male", "FemaleCabine": ..., "FullCabine": ... } } ],
//     "listSkinBackground": [ { "config": CONFIG, "icon": "icons/background_garden" } ],
//     "listSpriteBG": [ "backgrounds/garden" ] }
//
//   CONFIG = { "index": 0, "skinName": "Husky", "unlock": { "currency": "free" | "coin" | "ads", "price": 0 } }
//
// Refused besides a missing, unknown or mistyped member: a kind that lists no skin, a character
// list without both starter skins; an `index`
// other than the entry's position; an empty or repeated `skinName` within a list; a male skin at
// an odd position of listSkinCharacter or a female one at an even position; entries 0 and 1 of
// listSkinCharacter not named "Husky" and "Shiba" (the skins every player starts with, whose
// names the first start stores); a picture id that is not a file `<art>/<id>.svg`, a rig that
// lacks `<art>/<rig>/rig.json` or its `shadow.svg`; listSpriteBG not as long as
// listSkinBackground.

#include <optional>
#include <string>
#include <string_view>

#include "skins/SkinConfig.h"

namespace woffin {

// `<assetsDir>/skins/skins.json`.
std::string SkinConfigPath(const std::string& assetsDir);

// The catalogue at `path`, its pictures checked under the folder `artDir`; nothing, with `error`
// naming the file and every problem, when it cannot be used.
std::optional<SkinConfig> ReadSkinConfig(const std::string& path, const std::string& artDir, std::string& error);
// The same from text; `path` names it in messages.
std::optional<SkinConfig> ParseSkinConfig(std::string_view text, const std::string& path, const std::string& artDir,
                                          std::string& error);
// The shipped catalogue of an assets folder, its pictures under `<assetsDir>/art`.
std::optional<SkinConfig> LoadSkinConfig(const std::string& assetsDir, std::string& error);

}  // namespace woffin
