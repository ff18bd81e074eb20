/*
 * Forwards each query to the PhysicsWorld of the current engine. Without a current engine, or
 * before it has a world, a query finds nothing and creates no world.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace woffin {

namespace {
PhysicsWorld* CurrentWorld() { return Engine::HasCurrent() ? PhysicsWorld::Find(Engine::Current()) : nullptr; }
}  // namespace

// On false, hit keeps the caller's values.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsWorld* world = CurrentWorld();
  if (world == nullptr) return false;
  return world->RaycastNearest(ray, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  PhysicsWorld* world = CurrentWorld();
  return world ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask) {
  const Vector3 delta = end - start;
  const float length = delta.Magnitude();
  // Also keeps the division below away from zero.
  if (length < 1e-6f) return false;
  // The segment's length is the cast's limit, so nothing past end is hit: (0, 0, 0) to (0, 0, 4)
  // casts along (0, 0, 1) for at most 4.
  return Raycast(Ray{start, delta / length}, hit, length, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
  PhysicsWorld* world = CurrentWorld();
  return world ? world->OverlapSphere(centre, radius, layerMask) : std::vector<Collider*>{};
}

}  // namespace woffin
