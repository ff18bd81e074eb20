#pragma once
// Physics queries against the current engine's colliders (Bullet's collision world underneath).
// Queries see every collider that is active and enabled, wherever it stands at the moment of the
// query, triggers included. A ray that starts inside a box does not hit that box; one that
// starts on a face of the box and goes in hits it at distance 0.

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace woffin {

class Physics {
 public:
  // Every layer but "Ignore Raycast": the filter of a cast that names no mask.
  static constexpr int kDefaultRaycastLayers = ~LayerMask::Bit(LayerMask::kIgnoreRaycast);

  // The nearest hit along the ray within maxDistance on the layers of the mask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = kDefaultRaycastLayers);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask = kDefaultRaycastLayers);
  // The nearest hit on the segment from `start` to `end`; a segment of zero length hits nothing.
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                       int layerMask = kDefaultRaycastLayers);
  static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers) {
    RaycastHit ignored;
    return Linecast(start, end, ignored, layerMask);
  }
  // Colliders touching or inside the sphere, each once, in the order the world reports them.
  static std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius,
                                              int layerMask = LayerMask::kEverything);
};

}  // namespace woffin
