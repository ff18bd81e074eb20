/*
 * Links a lever to a gate: both are looked up among the children on enabling, and the lever's
 * isTouch event opens the gate.
 */
#include "level_content/Gates.h"

#include "platform/scene/GameObject.h"

namespace woffin {

void Gates::OnEnable() {
  _lever = gameObject().GetComponentInChildren<Lever>(true);
  _gate = gameObject().GetComponentInChildren<Gate>(true);
  if (Lever* lever = _lever.get()) lever->isTouch += Delegate<>::Bind(this, &Gates::OpenGates);
}

void Gates::OnDisable() {
  if (Lever* lever = _lever.get()) lever->isTouch -= Delegate<>::Bind(this, &Gates::OpenGates);
}

void Gates::OpenGates() {
  if (Gate* gate = _gate.get()) gate->Open();
}

void Gates::SetColors() {
  // Blue takes entry 0 of both arrays and every other colour entry 1, so a sprite and its matching
  // colour must share an index.
  const std::size_t entry = _color == ColorType::blue ? 0 : 1;
  if (Lever* lever = _lever.get()) lever->SetSprite(_sprites[entry]);
  if (Gate* gate = _gate.get()) gate->SetColor(_colors[entry]);
}

}  // namespace woffin
