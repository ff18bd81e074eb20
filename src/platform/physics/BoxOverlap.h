#pragma once
// Whether two oriented boxes overlap or touch: the separating-axis test over the boxes' own
// axes and the nine cross products of their edges. A trigger contact is exactly this, so the
// collision world answers it for each pair its broadphase keeps, without building contact
// manifolds (which only the position of a contact would need).

#include "platform/physics/Collider.h"

namespace woffin {

// True when the closed boxes share at least one point (boxes that only touch overlap).
bool BoxesOverlap(const OrientedBox& a, const OrientedBox& b);

}  // namespace woffin
