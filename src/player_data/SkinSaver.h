#pragma once
// The access point through which level contents and skin cards read and write the chosen skins
// of the one running PlayerDataManager. No state of its own.

namespace woffin {

class SkinSaver {
 public:
  // The save-file key of the new-skin popup.
  static constexpr const char* IndexNewSkin = "IndexNewSkin";

  // Each sets the chosen skin of its kind and saves "PlayerData".
  static void SaveMaleSkinIndex(int index);
  static void SaveFemaleSkinIndex(int index);
  static void SaveHouseSkinIndex(int index);
  static void SaveBackgroundSkinIndex(int index);

  static int LoadMaleSkin();
  static int LoadFemaleSkin();
  static int LoadHouseSkin();
  static int LoadSkinBg();
};

}  // namespace woffin
