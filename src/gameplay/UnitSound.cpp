/*
 * Starts and stops the walking sound on the unit's movement events, subscribed only while the
 * component is enabled.
 */
#include "gameplay/UnitSound.h"

#include "gameplay/Unit.h"

namespace woffin {

void UnitSound::SwitchOnWalkSound() { _walkAudio->Play(); }

void UnitSound::SwitchOffWalkSound() { _walkAudio->Stop(); }

void UnitSound::OnEnable() {
  _unit->StartedMovement += Delegate<>::Bind(this, &UnitSound::SwitchOnWalkSound);
  _unit->StoppedMovement += Delegate<>::Bind(this, &UnitSound::SwitchOffWalkSound);
}

void UnitSound::OnDisable() {
  // A unit already gone took its events with it, so nothing is left to unsubscribe.
  if (!_unit) return;
  _unit->StartedMovement -= Delegate<>::Bind(this, &UnitSound::SwitchOnWalkSound);
  _unit->StoppedMovement -= Delegate<>::Bind(this, &UnitSound::SwitchOffWalkSound);
}

}  // namespace woffin
