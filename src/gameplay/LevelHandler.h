#pragma once
// The sequence of levels. It spawns the player's current level from the catalogue behind a 1.5 s
// fade (the level is created at 0.5 s under the opaque overlay), listens to the level's outcome,
// opens the level-failed panel 1 s after a loss, and on "next" records the level as passed, moves
// the player's current level on, offers a bonus level at 8, 17, 26 ... distinct passes, and
// spawns the next level. Once every normal level is passed, play goes on with random levels from
// the upper part of the catalogue.
//
// The hub (ILevelScreens) decides when the player goes back, restarts or moves on; the handler
// decides what happens to the level. Progress lives in the player record and changes only
// through PlayerDataManager's operations.
//
// Scene wiring: Wire() before the object wakes; the handler's own object is the parent of the
// spawned levels; `_fxPlay` is a full-screen object with a CanvasGroup, hidden except during a
// spawn; the coin counter (the overlay's, may be null) is handed to every spawned level.

#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "gameplay/GameStateHandler.h"

namespace woffin {

class CanvasGroup;
class CoinCounter;
class ILevelScreens;
class Level;
class LevelConfig;
class Transform;

class LevelHandler : public Component {
 public:
  // Wait between a loss and the level-failed panel, game time.
  float _delayBeforeOpenFailPanel = 1.0f;
  // The fade in, the pause before the fade out, and the fade out of a spawn.
  static constexpr float kFadeSeconds = 0.5f;
  // How long a level that was left stays before it is destroyed.
  static constexpr float kDestroyDelay = 0.5f;
  // The first level index of the replay range once every level is passed, when the catalogue
  // has more normal levels than this; a shorter catalogue replays its upper half.
  static constexpr int kReplayRangeStart = 50;

  void Wire(const LevelConfig* levelConfig, GameStateHandler* game, ILevelScreens* ui, CoinCounter* coins,
            CanvasGroup* fxPlay);

  // ---- operations
  void SpawnCurrentLevel();
  void RestartLevel();
  void DestroyLevel();
  void RaiseLevel();
  void ChangeRandomLevel();
  void ShowGuides();
  void OffTut();
  void OnLevelComplete();
  void OnLevelFail();
  void Subscribe(Level& level);
  void UnSubscribe(Level& level);

  // ---- read-only properties
  UnitList Units() const;
  int CountLevels() const { return static_cast<int>(_levels.size()); }
  bool isBonusLevel() const;
  int getBonusLevelIndex() const;
  // The first index r may take in ChangeRandomLevel (r runs up to CountLevels - 1).
  int ReplayRangeStart() const;

  Level* currentLevel() const { return _currentLevel.get(); }
  // The current level while a player can draw on it: null during a spawn's fade, once the level
  // was left (it stays a moment on its way out after a return to the menu, a restart or "next")
  // and once it has an outcome.
  Level* playableLevel() const;
  int currentLevelIndex() const { return _currentLevelIndex; }
  // True from a spawn's call until its overlay has faded out.
  bool spawning() const { return spawning_; }

  // ---- lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine OpenFailPanelWithDelay();
  void CreateCurrentLevel();
  void RaiseLevelContinuation();

  const LevelConfig* _levelConfig = nullptr;
  std::vector<Template> _levels;
  std::vector<Template> _levelsBonus;
  GameStateHandler* _game = nullptr;
  ILevelScreens* _ui = nullptr;
  Ref<CoinCounter> _coinCounter;
  Transform* _levelPool = nullptr;
  Ref<Level> _currentLevel;
  int _currentLevelIndex = 0;
  Ref<CanvasGroup> _fxPlay;
  // The level destroyed with a delay and not yet gone.
  Ref<Level> leavingLevel_;
  bool spawning_ = false;
};

}  // namespace woffin
