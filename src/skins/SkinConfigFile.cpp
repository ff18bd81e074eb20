/*
 * Turns the JSON text of the skin catalogue into a SkinConfig and refuses it if anything is wrong.
 * LoadSkinConfig builds the paths, ReadSkinConfig fetches the text, and ParseSkinConfig runs a
 * SkinConfigReader over the parsed root. The reader does not stop at the first problem: it records
 * each one in the shared LevelFields, fills in an empty or default value and carries on, so one
 * run can report several. The half-filled catalogue this may leave is never handed out, because
 * ParseSkinConfig returns it only when the LevelFields is still ok.
 */
#include "skins/SkinConfigFile.h"

#include <filesystem>
#include <set>

#include "level_file/LevelFields.h"
#include "level_file/LevelJsonText.h"
#include "platform/json/JsonFields.h"

namespace woffin {

namespace {

// ReadSkinConfig applies the byte limit while loading the file, and ParseSkinConfig passes both
// limits to the parser, so text that did not come from a file is held to them too.
constexpr JsonTextLimits kSkinFileLimits{.maxBytes = 256 * 1024, .maxDepth = 8};
// This and kMaxIndex stay well within an int, which is why ReadUnit can narrow the 64-bit values
// it reads without losing anything.
constexpr std::int64_t kMaxPrice = 1'000'000;
constexpr std::int64_t kMaxIndex = 1 << 20;

// The skinNames the first start stores as owned and active ("Husky", "activeHusky", ...).
constexpr const char* kStarterNames[] = {"Husky", "Shiba"};

// Reads the members of one file into a catalogue, recording every problem in `fields`.
class SkinConfigReader {
 public:
  // The reader holds `fields` by reference and writes its findings there, so the LevelFields must
  // outlive it; the folder is kept as its own copy.
  SkinConfigReader(LevelFields& fields, std::filesystem::path artDir) : fields_(fields), art_(std::move(artDir)) {}

  void Read(const LevelJson& root, SkinConfig& config) {
    if (!fields_.ExpectMembers(root, "", {"listSkinCharacter", "listSkinHouse", "listSkinBackground", "listSpriteBG"}))
      return;
    // Each accepted entry adds exactly one element to all four character lists, even when one of
    // its fields failed and an empty string or 0 stands in. That keeps the lists matched position
    // for position.
    ReadList(root, "listSkinCharacter", {"gender", "config", "icon", "rig", "genderIcon"}, {"nameText"},
             [&](const LevelJson& entry, const std::string& path, std::size_t i, SkinUnit unit) {
               // Runs before the move below, because it writes the gender into `unit` and reads
               // its skinName.
               ReadCharacter(entry, path, i, unit);
               config.listSkinCharacter.push_back(std::move(unit));
               // An absent nameText is allowed and gives 0, meaning no numbered name. A present
               // one must lie in 1 to 9999, so a written 0 is reported as a problem rather than
               // taken as "none".
               config.characterNames.push_back(
                   FindMember(entry, "nameText") ? static_cast<int>(Integer(entry, path, "nameText", 1, 9999).value_or(0))
                                                 : 0);
               config.characterRigs.push_back(Rig(entry, path));
               config.genderIcons.push_back(Picture(entry, path, "genderIcon"));
             });
    // Only a size of 1 needs this check: ReadList reports an empty list, and from two entries on
    // ReadCharacter compares the first two names itself.
    if (const LevelJson* characters = FindMember(root, "listSkinCharacter");
        characters != nullptr && characters->is_array() && characters->size() == 1)
      fields_.Problem("listSkinCharacter", "lists 1 skin: a male and a female starter skin (\"Husky\", \"Shiba\") come first");
    ReadList(root, "listSkinHouse", {"config", "icon", "pack"}, {},
             [&](const LevelJson& entry, const std::string& path, std::size_t, SkinUnit unit) {
               config.listSkinHouse.push_back(std::move(unit));
               // Dereferencing the member relies on ReadList having passed the entry through
               // ExpectMembers with "pack" among the required names. A key dropped from that list
               // must not be dereferenced here.
               config.housePacks.push_back(ReadPack(*FindMember(entry, "pack"), LevelFields::Member(path, "pack")));
             });
    ReadList(root, "listSkinBackground", {"config", "icon"}, {},
             [&](const LevelJson&, const std::string&, std::size_t, SkinUnit unit) {
               config.listSkinBackground.push_back(std::move(unit));
             });
    ReadSpritesBG(root, config);
  }

 private:
  // Each entry of the list `key` that holds exactly `members`, and perhaps `optional` ones, is read
  // into a SkinUnit and handed to `keep` with its position.
  template <class Keep>
  void ReadList(const LevelJson& root, const char* key, std::initializer_list<std::string_view> members,
                std::initializer_list<std::string_view> optional, Keep keep) {
    const LevelJson* list = fields_.Array(root, "", key);
    if (list == nullptr) return;
    if (list->empty()) fields_.Problem(key, "lists no skin");
    std::set<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const LevelJson& entry = (*list)[i];
      const std::string path = LevelFields::Index(key, i);
      // A rejected entry is skipped, but `i` still counts file positions, so the index and gender
      // checks of later entries are not shifted by it.
      if (!fields_.ExpectMembers(entry, path, members, optional)) continue;
      SkinUnit unit = ReadUnit(entry, path, i);
      const std::string& name = unit.config.skinName;
      // The set lives for one call, so a name may appear in two different lists but not twice in
      // one. With "Husky", "Shiba", "Husky" the third insert fails and entry 2 is reported. Empty
      // names are left out here because ReadUnit reports them already.
      if (!name.empty() && !names.insert(name).second)
        fields_.Problem(SkinNamePath(path), "\"" + name + "\" is used twice in " + key);
      keep(entry, path, i, std::move(unit));
    }
  }

  static std::string SkinNamePath(const std::string& entryPath) {
    return LevelFields::Member(LevelFields::Member(entryPath, "config"), "skinName");
  }

  // The gender must follow the position; the first two entries are the starter skins.
  void ReadCharacter(const LevelJson& entry, const std::string& path, std::size_t i, SkinUnit& unit) {
    if (auto gender = fields_.Choice(entry, path, "gender", {"Male", "Female"})) {
      unit.gender = *gender == "Male" ? Gender::Male : Gender::Female;
      // Position 2 is even and must be male, position 3 is odd and must be female; a "Female" at 2
      // is recorded but still stored in the unit.
      const bool even = i % 2 == 0;
      if (unit.gender != (even ? Gender::Male : Gender::Female))
        fields_.Problem(LevelFields::Member(path, "gender"),
                        "\"" + *gender + "\" at an " + (even ? "even" : "odd") +
                            " position: male skins stand at even positions, female skins at odd ones");
    }
    const std::string& name = unit.config.skinName;
    // The size test keeps kStarterNames from being read past its end, so entries from 2 on may
    // have any name.
    if (i < std::size(kStarterNames) && !name.empty() && name != kStarterNames[i])
      fields_.Problem(SkinNamePath(path), "entry " + std::to_string(i) + " is the starter skin \"" +
                                              kStarterNames[i] + "\", found \"" + name + "\"");
  }

  // Returns whatever could be read: when config or unlock has the wrong members, the rest of the
  // unit keeps its defaults and the caller still gets a unit to store. The "config" member is
  // dereferenced on the strength of ReadList's ExpectMembers check, so both callers' lists of
  // required names must include it.
  SkinUnit ReadUnit(const LevelJson& entry, const std::string& path, std::size_t position) {
    SkinUnit unit;
    unit.icon = Picture(entry, path, "icon");
    const std::string configPath = LevelFields::Member(path, "config");
    const LevelJson& config = *FindMember(entry, "config");
    if (!fields_.ExpectMembers(config, configPath, {"index", "skinName", "unlock"})) return unit;
    if (auto index = Integer(config, configPath, "index", 0, kMaxIndex)) {
      // The index must repeat the entry's place in the file: the third entry has to say 2.
      // Inserting an entry in the middle therefore means renumbering the ones after it.
      if (*index != static_cast<std::int64_t>(position))
        fields_.Problem(LevelFields::Member(configPath, "index"), "expected " + std::to_string(position) +
                                                                      " (the entry's position), found " +
                                                                      std::to_string(*index));
      unit.config.index = static_cast<int>(*index);
    }
    if (auto name = fields_.String(config, configPath, "skinName")) {
      if (name->empty()) fields_.Problem(SkinNamePath(path), "empty");
      unit.config.skinName = *name;
    }
    const std::string unlockPath = LevelFields::Member(configPath, "unlock");
    const LevelJson& unlock = *FindMember(config, "unlock");
    if (!fields_.ExpectMembers(unlock, unlockPath, {"currency", "price"})) return unit;
    // Choice lets through just the three listed words, so the last branch can only be "ads". A new
    // currency needs its word in the list and its own branch here, or it would be read as ads.
    if (auto currency = fields_.Choice(unlock, unlockPath, "currency", {"free", "coin", "ads"}))
      unit.config.unlock.currency = *currency == "free"   ? CurrencyType::free
                                    : *currency == "coin" ? CurrencyType::coin
                                                          : CurrencyType::ads;
    if (auto price = Integer(unlock, unlockPath, "price", 0, kMaxPrice)) unit.config.unlock.price = static_cast<int>(*price);
    return unit;
  }

  // An integer member within [min, max], read by the engine's field reader.
  std::optional<std::int64_t> Integer(const LevelJson& node, const std::string& path, const char* key, std::int64_t min,
                                      std::int64_t max) {
    std::int64_t value = 0;
    const FieldStatus status = ReadInteger(FindMember(node, key), min, max, value);
    if (status == FieldStatus::Ok) return value;
    std::string what(DescribeFieldStatus(status));
    // The allowed range is added to the message only when the member is there; for a missing one
    // it would say nothing useful.
    if (status != FieldStatus::Missing)
      what += " (an integer from " + std::to_string(min) + " to " + std::to_string(max) + ")";
    fields_.Problem(LevelFields::Member(path, key), what);
    return std::nullopt;
  }

  // A picture id naming an existing `<art>/<id>.svg`; empty (with the problem recorded) otherwise.
  std::string Picture(const LevelJson& node, const std::string& path, const char* key) {
    const std::optional<std::string> id = fields_.String(node, path, key);
    if (!id) return {};
    return CheckPicture(*id, LevelFields::Member(path, key)) ? *id : std::string();
  }

  bool CheckPicture(const std::string& id, const std::string& path) {
    // The form of the id is checked before it is joined to the art folder, so a malformed id gets
    // its own message and no file lookup.
    if (!IsPictureId(id)) {
      fields_.Problem(path, "\"" + id + "\" is not a picture id (a path under the art folder, such as \"homes/house_male\")");
      return false;
    }
    return CheckFile(id + ".svg", path, "picture \"" + id + "\"");
  }

  bool CheckFile(const std::string& relative, const std::string& path, const std::string& what) {
    const std::filesystem::path file = art_ / relative;
    // The error_code overload reports failure by returning false instead of throwing, so a path
    // that cannot be examined ends up as a recorded problem like a missing file.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return true;
    fields_.Problem(path, "no " + what + ": " + file.string() + " does not exist");
    return false;
  }

  // A rig folder: its rig.json and the shadow drawn under the dog.
  std::string Rig(const LevelJson& entry, const std::string& path) {
    const std::optional<std::string> id = fields_.String(entry, path, "rig");
    if (!id) return {};
    const std::string rigPath = LevelFields::Member(path, "rig");
    if (!IsPictureId(*id)) {
      fields_.Problem(rigPath, "\"" + *id + "\" is not a rig folder under the art folder (such as \"dogs/male_0\")");
      return {};
    }
    // Both checks are run into variables before being combined. Joined directly with &&, a missing
    // rig.json would hide a missing shadow.svg until the next run.
    const bool rig = CheckFile(*id + "/rig.json", rigPath, "rig \"" + *id + "\"");
    const bool shadow = CheckFile(*id + "/shadow.svg", rigPath, "shadow of rig \"" + *id + "\"");
    return rig && shadow ? *id : std::string();
  }

  HousePack ReadPack(const LevelJson& node, const std::string& packPath) {
    HousePack pack;
    // Ties each JSON key to the field it fills, so the loop below reads all six pictures the same
    // way. A new picture needs a row here and its name in the ExpectMembers list.
    const std::pair<const char*, std::string*> pictures[] = {
        {"MaleHouse", &pack.MaleHouse},   {"FemaleHouse", &pack.FemaleHouse},   {"FullHouse", &pack.FullHouse},
        {"MaleCabine", &pack.MaleCabine}, {"FemaleCabine", &pack.FemaleCabine}, {"FullCabine", &pack.FullCabine}};
    if (!fields_.ExpectMembers(node, packPath,
                               {"MaleHouse", "FemaleHouse", "FullHouse", "MaleCabine", "FemaleCabine", "FullCabine"}))
      return pack;
    for (const auto& [key, target] : pictures) *target = Picture(node, packPath, key);
    return pack;
  }

  void ReadSpritesBG(const LevelJson& root, SkinConfig& config) {
    const LevelJson* list = fields_.Array(root, "", "listSpriteBG");
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const LevelJson& id = (*list)[i];
      const std::string path = LevelFields::Index("listSpriteBG", i);
      if (!id.is_string()) {
        fields_.Problem(path, "expected a picture id");
        continue;
      }
      // A bad id is stored as an empty string so that the following pictures keep their positions.
      config.listSpriteBG.push_back(CheckPicture(id.get<std::string>(), path) ? id.get<std::string>() : std::string());
    }
    const LevelJson* backgrounds = FindMember(root, "listSkinBackground");
    // Compares the sizes in the JSON rather than those of the filled vectors, which can be shorter
    // because entries were skipped; otherwise one bad entry would also cause a false mismatch.
    if (backgrounds != nullptr && backgrounds->is_array() && backgrounds->size() != list->size())
      fields_.Problem("listSpriteBG", "lists " + std::to_string(list->size()) + " for " +
                                          std::to_string(backgrounds->size()) +
                                          " backgrounds: one picture per entry of listSkinBackground, in its order");
  }

  LevelFields& fields_;
  std::filesystem::path art_;
};

}  // namespace

std::string SkinConfigPath(const std::string& assetsDir) { return assetsDir + "/skins/skins.json"; }

std::optional<SkinConfig> ParseSkinConfig(std::string_view text, const std::string& path, const std::string& artDir,
                                          std::string& error) {
  LevelFields fields(path);
  SkinConfig config;
  // Without a parsed root the reader does not run, and fields.ok() below decides the outcome for
  // parse and content problems alike.
  if (const std::optional<LevelJson> root = ParseLevelJson(text, fields, kSkinFileLimits))
    SkinConfigReader(fields, artDir).Read(*root, config);
  if (!fields.ok()) {
    error = fields.Message();
    return std::nullopt;
  }
  return config;
}

std::optional<SkinConfig> ReadSkinConfig(const std::string& path, const std::string& artDir, std::string& error) {
  const std::optional<std::string> text = ReadLevelText(path, kSkinFileLimits.maxBytes, error);
  if (!text) return std::nullopt;
  return ParseSkinConfig(*text, path, artDir, error);
}

std::optional<SkinConfig> LoadSkinConfig(const std::string& assetsDir, std::string& error) {
  return ReadSkinConfig(SkinConfigPath(assetsDir), assetsDir + "/art", error);
}

}  // namespace woffin
