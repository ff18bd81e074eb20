#pragma once
// The 250 ms vibration with which a hazard, a rock or a wall answers a dog running into it. It
// vibrates once per level: the level the hazard belongs to keeps whether it has vibrated, so
// contacts after the loss (a bee swarm passing the stopped dog again and again) stay still. A
// hazard outside any level vibrates on every contact.

namespace woffin {

class Component;

void VibrateOnContact(Component& hazard);

}  // namespace woffin
