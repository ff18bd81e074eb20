#pragma once
// What the screens ask of the level sequence (`LevelHandler`): spawning the current level,
// taking it down, its hint guides and tutorial hand, and the catalogue's length. The scene
// builder hands the hub and the menu an implementation over the game's level sequence.

namespace woffin {

class ILevelSequence {
 public:
  virtual ~ILevelSequence() = default;
  // Spawns `PlayerData.currentLV` behind the fade.
  virtual void SpawnCurrentLevel() = 0;
  // Takes the current level down; tolerates being called twice for the same level.
  virtual void DestroyLevel() = 0;
  // Shows the current level's hint guides.
  virtual void ShowGuides() = 0;
  // Turns off the level's tutorial hand.
  virtual void OffTut() = 0;
  // The number of normal levels in the catalogue.
  virtual int CountLevels() const = 0;
};

}  // namespace woffin
