#pragma once
// Playing the shipped levels in the desktop window until the level sequence and the screens
// exist: the gameplay stage, one level at a time from the catalogue, and a caption that says
// how to play. A win moves on to the next level and a loss restarts the level, each after a
// short pause; keys cycle the levels (N or Right: next, P or Left: previous, R: restart,
// H: show the hint). The back key shows a toast of the keys.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "scenes/LevelLoader.h"
#include "scenes/LevelStage.h"

namespace woffin {

class Engine;
class Level;
class Text;

class DesktopPlay : public Component {
 public:
  static constexpr float kPauseAfterWin = 2.5f;
  static constexpr float kPauseAfterLoss = 1.5f;

  // The levels in play order (checked files), the stage to play them on, the caption texts.
  void Wire(std::vector<LevelFile> levels, LevelStage stage, Text* title, Text* status);

  // Takes down the current level (its object and lines) and spawns level `index` (wrapping).
  void PlayLevel(int index);
  void Next() { PlayLevel(current_ + 1); }
  void Previous() { PlayLevel(current_ - 1); }
  void Restart() { PlayLevel(current_); }
  // A key from the window, by SDL's name ("N", "Right", "R", "H").
  void OnKey(const std::string& key);

  int currentIndex() const { return current_; }
  int levelCount() const { return static_cast<int>(levels_.size()); }
  Level* currentLevel() const { return level_.get(); }
  const LevelStage& stage() const { return stage_; }

  void Update() override;

 private:
  enum class After { Nothing, Next, Restart };
  void OnLevelComplete();
  void OnLevelFail();
  void ShowStatus(const std::string& text);

  std::vector<LevelFile> levels_;
  LevelStage stage_;
  Ref<Level> level_;
  Ref<Text> title_;
  Ref<Text> status_;
  int current_ = 0;
  After after_ = After::Nothing;
  double due_ = 0;
};

// The level (from 0) that a record's `currentLV` (levels count from 1) opens on; any value below
// 1, however far below, opens the first level.
int FirstLevelOfRecord(int currentLV);

// Builds the desktop play into `engine`: every level of the catalogue under `assetsDir` checked
// and loaded, the stage, the caption canvas, and the first level (`firstLevel`, from 0) spawned.
// Returns null and sets `error` when the catalogue or a level file cannot be used.
DesktopPlay* StartDesktopPlay(Engine& engine, const std::string& assetsDir, int firstLevel, std::string& error);

}  // namespace woffin
