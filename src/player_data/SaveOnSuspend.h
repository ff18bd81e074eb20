#pragma once
// Puts the player's record on the disk when the game loses focus or is suspended: saves are
// written off the frame thread (PlayerDataManager::Flush), and a suspended game may be killed
// without another word. Quitting flushes through PlayerDataManager::ShutDown.

#include "platform/scene/Component.h"

namespace woffin {

class Engine;

class SaveOnSuspend final : public Component {
 public:
  // Adds the component on a root object of its own that survives scene loads; the host calls
  // this once after making the engine.
  static SaveOnSuspend& AttachTo(Engine& engine);

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Flushes taken so far (for tests and logs).
  int flushCount() const { return flushCount_; }

 private:
  void FlushRecord();

  int flushCount_ = 0;
};

}  // namespace woffin
