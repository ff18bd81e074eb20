/*
 * Links a component to its object and engine: name and transform come from the owner, while
 * enabling and routines are passed to the engine. Calls that need the engine do nothing before the
 * component is attached.
 */
#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ != nullptr && owner_->activeInHierarchy(); }

void Component::NoteColliderChange() {
  if (engine_ != nullptr) engine_->NoteColliderChange();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Without an awake component on an active object only the flag changes; Activate reads it later
  // to decide on OnEnable.
  if (owner_ == nullptr || !awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
  if (value) engine_->EnableComponent(*this);
  else engine_->DisableComponent(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // enabled_ is not tested: a disabled component on an active object may still start routines.
  if (owner_ == nullptr || destroyed_ || !owner_->activeInHierarchy()) {
    Log::Warning("routine not started: \"" + (owner_ ? owner_->name() : std::string("?")) + "\" is inactive");
    return {};
  }
  return engine_->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (engine_ && handle) engine_->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (engine_) engine_->routines().StopAll(this);
}

}  // namespace woffin
