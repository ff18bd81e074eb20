#pragma once
// The collision world of one engine: every active and enabled collider, mirrored into Bullet's
// collision world (no dynamics). It answers the queries of Physics and, as the engine's physics
// step, reports trigger enters.
//
// A world exists while its engine has at least one collider; it is created by the first and
// removed with the last, so it never outlives its engine. Bullet stays inside the .cpp files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Engine.h"

namespace woffin {

class Collider;

class PhysicsWorld final : public FrameSystem {
 public:
  // The engine's world, created if there is none yet.
  static PhysicsWorld& Acquire(Engine& engine);
  // The engine's world, or null while the engine has no collider.
  static PhysicsWorld* Find(Engine& engine);

  void Add(Collider& collider);
  // Removing the last collider removes the world (deferred to the end of a step in progress).
  void Remove(Collider& collider);
  std::size_t colliderCount() const;

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
  // The first hit of RaycastAll (the nearest; of equally near ones, the collider added first),
  // without gathering and sorting the others. False when the ray hits nothing.
  bool RaycastNearest(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, int layerMask);

  // One physics step: moves every collider to where its object stands, finds the touching pairs
  // with at least one trigger (boxes that overlap or touch, colliders of one object excepted) and
  // reports each pair that was not touching in the previous step to both objects, pairs in the
  // order their colliders were added.
  void Step(float dt, float unscaledDt) override;

  ~PhysicsWorld() override;

  struct Impl;  // the Bullet side, defined in the .cpp file

 private:
  explicit PhysicsWorld(Engine& engine);
  void RemoveIfEmpty();
  // Moves the Bullet objects of the colliders that moved, unless nothing a collider is made of
  // changed since the last sync (the engine's count of such changes stood still).
  void SyncIfChanged();

  std::unique_ptr<Impl> impl_;
  Engine& engine_;
  bool stepping_ = false;
  bool entriesChanged_ = true;  // a collider was added or removed since the last sync
  std::uint64_t syncedChanges_ = 0;
  std::uint64_t syncedColliderChanges_ = 0;
};

}  // namespace woffin
