#pragma once
// The level sequence the screens drive until the game's own sequence controller takes its
// place: it spawns the player's current catalogue level on the gameplay stage, tells the hub of
// wins (the complete panel after the hub's delay) and losses (the fail panel after 1 s), and
// answers the hub's three events: back to the menu takes the level down, restart spawns it
// again, next records the win, moves the current level on (after the last level, back to the
// first), offers the bonus level every ninth passed level, and spawns the next level.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelStage.h"
#include "ui/ILevelSequence.h"

namespace woffin {

class Level;
class UIHandler;

class CatalogueLevelSequence : public Component, public ILevelSequence {
 public:
  static constexpr float kDelayBeforeOpenFailPanel = 1;
  static constexpr int kBonusEvery = 9;

  void Wire(std::vector<LevelFile> levels, LevelStage stage, UIHandler* hub);

  void SpawnCurrentLevel() override;
  void DestroyLevel() override;
  void ShowGuides() override;
  void OffTut() override {}
  int CountLevels() const override { return static_cast<int>(levels_.size()); }

  Level* currentLevel() const { return level_.get(); }
  const LevelStage& stage() const { return stage_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RaiseLevel();
  void RestartLevel() { SpawnCurrentLevel(); }
  void OnLevelComplete();
  void OnLevelFail();
  Routine OpenFailPanelLater();

  std::vector<LevelFile> levels_;
  LevelStage stage_;
  Ref<UIHandler> hub_;
  Ref<Level> level_;
  bool subscribed_ = false;
};

// Loads the catalogue's level files under `assetsDir`; nothing, with `error` set, when one
// cannot be used.
std::optional<std::vector<LevelFile>> LoadCatalogueLevels(const std::string& assetsDir, std::string& error);

}  // namespace woffin
