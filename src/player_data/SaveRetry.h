#pragma once
// Tries a failed save again every few seconds while it stays unstored: a full disk or a folder
// that could not be written may take the game's saves again without the player doing anything.
// The store writer also tries again before each new save and at every flush (StoreWriter.h);
// this covers a game where nothing changes for a while. One try per period, never a loop.

#include "platform/scene/Component.h"

namespace woffin {

class Engine;

class SaveRetry final : public Component {
 public:
  // Seconds of unscaled game time between two tries (a paused game tries too).
  static constexpr float kRetrySeconds = 4;

  // Adds the component on a root object of its own that survives scene loads; the host calls
  // this once after making the engine.
  static SaveRetry& AttachTo(Engine& engine);

  void Update() override;

  // Tries handed to the writer so far.
  int retryCount() const { return retries_; }

 private:
  float sinceTry_ = 0;
  int retries_ = 0;
};

}  // namespace woffin
