/*
 * A scene component that counts unscaled time while the store writer has unstored data and asks
 * for another try each time the period is full.
 */
#include "player_data/SaveRetry.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/StoreWriter.h"
#include "platform/time/Time.h"

namespace woffin {

SaveRetry& SaveRetry::AttachTo(Engine& engine) {
  GameObject& object = GameObject::Create("SaveRetry");
  engine.DontDestroyOnLoad(object);
  return object.AddComponent<SaveRetry>();
}

void SaveRetry::Update() {
  if (!StoreFileWriter::AnyUnstored()) {
    sinceTry_ = 0;  // the period starts with the failure
    return;
  }
  sinceTry_ += Time::unscaledDeltaTime();
  if (sinceTry_ < kRetrySeconds) return;
  // Cleared before retrying, so another failure waits a full period again.
  sinceTry_ = 0;
  ++retries_;
  StoreFileWriter::RetryFailed();
}

}  // namespace woffin
