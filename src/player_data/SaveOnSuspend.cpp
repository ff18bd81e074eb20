/*
 * Turns a loss of focus, a pause and the component's destruction into the same flush, and counts
 * each one.
 */
#include "player_data/SaveOnSuspend.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/Stores.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

SaveOnSuspend& SaveOnSuspend::AttachTo(Engine& engine) {
  GameObject& object = GameObject::Create("SaveOnSuspend");
  engine.DontDestroyOnLoad(object);
  return object.AddComponent<SaveOnSuspend>();
}

void SaveOnSuspend::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) FlushRecord();
}

void SaveOnSuspend::OnApplicationPause(bool paused) {
  if (paused) FlushRecord();
}

void SaveOnSuspend::OnDestroy() { FlushRecord(); }

void SaveOnSuspend::FlushRecord() {
  ++flushCount_;
  // Instance() is called only when a manager exists; before it starts or after it is gone, the
  // stores are flushed directly.
  if (PlayerDataManager::HasInstance())
    PlayerDataManager::Instance().Flush();
  else
    Stores::Flush();
}

}  // namespace woffin
