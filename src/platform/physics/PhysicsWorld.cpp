#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/BoxOverlap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace woffin {

namespace {

std::map<const Engine*, std::unique_ptr<PhysicsWorld>>& Worlds() {
  static std::map<const Engine*, std::unique_ptr<PhysicsWorld>> worlds;
  return worlds;
}

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

// Bullet rounds box corners by the collision margin; keep it small against the box itself.
constexpr float kMaxMargin = 0.01f;
// Boxes flattened to nothing (a scale of 0) keep a sliver so Bullet's shapes stay valid.
constexpr float kMinHalfExtent = 1e-4f;
// Longest ray handed to Bullet (an unbounded cast is clamped to this).
constexpr float kMaxRayLength = 1e5f;
// How far an object's broadphase bounds reach beyond its box: Bullet's own contact threshold,
// which its collision world adds when it bounds an object itself.
constexpr float kBoundsPadding = 0.02f;
// Two boxes whose bounds are apart by more than this cannot touch; below it the exact test
// decides (the bounds come from the same axes and halves, rounded another way).
constexpr float kBoundsSlack = 1e-4f;

// What a collider's world box is made of: its own centre and size, and the world matrix of its
// transform (whose version changes when the object or one above it moves or is reparented).
// While these stay the same the box does, and the collider need not be moved again.
struct Placement {
  Vector3 center, size;
  std::uint64_t worldVersion = 0;  // a transform's first matrix has version 1

  // Reads the collider's placement into this one; false when nothing changed.
  bool Update(const Collider& collider, const BoxCollider* box) {
    bool changed = false;
    auto set = [&changed](Vector3& slot, const Vector3& value) {
      if (!(slot == value)) slot = value, changed = true;
    };
    if (box != nullptr) {
      set(center, box->center());
      set(size, box->size());
    }
    const std::uint64_t version = collider.transform().worldVersion();
    if (version != worldVersion) worldVersion = version, changed = true;
    return changed;
  }
};

// One collider mirrored into the collision world.
struct Entry {
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, which it keeps for its life
  const BoxCollider* asBox = nullptr;  // the collider as a box, when it is one
  std::uint64_t id = 0;
  btCollisionObject object;
  std::unique_ptr<btBoxShape> shape;
  Vector3 half{-1, -1, -1};
  int layer = -1;
  bool trigger = false;
  bool inWorld = false;
  Placement placement;
  OrientedBox box;  // the collider's world box as of the last sync
  OrientedBox contactBox;  // the same with the sliver a flattened box keeps in Bullet
  Vector3 boundsMin, boundsMax;  // the world-axis bounds of contactBox
};

// The world-axis bounds of an oriented box.
void BoundsOf(const OrientedBox& box, Vector3& min, Vector3& max) {
  const Vector3 reach{
      std::fabs(box.axis[0].x) * box.half.x + std::fabs(box.axis[1].x) * box.half.y + std::fabs(box.axis[2].x) * box.half.z,
      std::fabs(box.axis[0].y) * box.half.x + std::fabs(box.axis[1].y) * box.half.y + std::fabs(box.axis[2].y) * box.half.z,
      std::fabs(box.axis[0].z) * box.half.x + std::fabs(box.axis[1].z) * box.half.y + std::fabs(box.axis[2].z) * box.half.z};
  min = box.centre - reach;
  max = box.centre + reach;
}

bool BoundsMeet(const Entry& a, const Entry& b) {
  return a.boundsMin.x <= b.boundsMax.x + kBoundsSlack && b.boundsMin.x <= a.boundsMax.x + kBoundsSlack &&
         a.boundsMin.y <= b.boundsMax.y + kBoundsSlack && b.boundsMin.y <= a.boundsMax.y + kBoundsSlack &&
         a.boundsMin.z <= b.boundsMax.z + kBoundsSlack && b.boundsMin.z <= a.boundsMax.z + kBoundsSlack;
}

using IdPair = std::pair<std::uint64_t, std::uint64_t>;

Entry& EntryOf(const btCollisionObject* object) { return *static_cast<Entry*>(object->getUserPointer()); }

// Only pairs that can be reported are kept by the broadphase: at least one trigger, and not two
// colliders of the same object.
struct TriggerPairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const Entry& ea = EntryOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Entry& eb = EntryOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    return (ea.trigger || eb.trigger) && &ea.collider->gameObject() != &eb.collider->gameObject();
  }
};

// How far off a face a ray's origin may be and still count as starting on it.
constexpr float kSurfaceTolerance = 1e-4f;

// Exact ray-box intersection (slab test): the entry distance of a ray that starts outside the
// box and reaches it within maxDistance. A ray starting inside reports nothing; one starting on
// a face (within the tolerance) and going in hits at distance 0, so a segment drawn from a point
// that landed exactly on a barrier's face is still stopped by it.
bool IntersectBox(const OrientedBox& box, const Vector3& origin, const Vector3& dir, float maxDistance,
                  float& distance, Vector3& normal) {
  float tEnter = -INFINITY, tExit = INFINITY;
  Vector3 enterNormal;
  const Vector3 rel = origin - box.centre;
  const float half[3] = {box.half.x, box.half.y, box.half.z};
  for (int i = 0; i < 3; ++i) {
    const float o = Vector3::Dot(rel, box.axis[i]);
    const float d = Vector3::Dot(dir, box.axis[i]);
    if (std::fabs(d) < 1e-9f) {
      if (std::fabs(o) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o) / d;
    float t2 = (half[i] - o) / d;
    float sign = -1;  // entering through the face on the negative side
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterNormal = box.axis[i] * sign;
    }
    tExit = std::min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  if (tEnter < 0) {
    if (tEnter < -kSurfaceTolerance || tExit <= kSurfaceTolerance) return false;
    tEnter = 0;
  }
  if (tEnter > maxDistance) return false;
  distance = tEnter;
  normal = enterNormal;
  return true;
}

// Collects the objects whose bounds a ray crosses and whose layer is in the mask.
struct RayCandidates final : btBroadphaseRayCallback {
  RayCandidates(const btVector3& from, const btVector3& to, int layerMask, std::vector<const btCollisionObject*>& out)
      : mask(layerMask), objects(out) {
    btVector3 dir = to - from;
    m_lambda_max = dir.length();
    dir /= m_lambda_max;
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if ((proxy->m_collisionFilterGroup & mask) != 0)
      objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  int mask;
  std::vector<const btCollisionObject*>& objects;
};

// Visits the proxies of both of the broadphase's trees whose bounds meet the box [min, max], in
// the order Bullet's own box query visits them. Bullet's query allocates a traversal stack per
// call; this one reuses the caller's.
template <class Visit>
void ForEachProxyMeeting(const btDbvtBroadphase& broadphase, std::vector<const btDbvtNode*>& stack,
                         const btVector3& min, const btVector3& max, Visit&& visit) {
  const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
  for (const btDbvt& tree : broadphase.m_sets) {
    if (tree.m_root == nullptr) continue;
    stack.clear();
    stack.push_back(tree.m_root);
    while (!stack.empty()) {
      const btDbvtNode* node = stack.back();
      stack.pop_back();
      if (!Intersect(node->volume, bounds)) continue;
      if (node->isinternal()) {
        stack.push_back(node->childs[0]);
        stack.push_back(node->childs[1]);
      } else {
        visit(static_cast<const btBroadphaseProxy*>(node->data));
      }
    }
  }
}

}  // namespace

// Bullet's pools of contact manifolds and collision algorithms, allocated and cleared when the
// world is made: its defaults (4096 of each) suit a world of rigid bodies; this world makes no
// contact manifolds (its contacts and overlaps are exact tests of its own over Bullet's
// broadphase), and a full pool would grow on the heap.
namespace {
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}
}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  TriggerPairFilter pairFilter;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  std::vector<std::unique_ptr<Entry>> entries;  // in the order they were added
  std::unordered_map<std::uint64_t, Entry*> byId;
  std::vector<IdPair> touching;  // pairs touching after the last step, sorted, each once
  std::vector<IdPair> touchingNow;  // the same for the step being made (kept for its storage)
  std::vector<const btDbvtNode*> walkStack;  // storage for the broadphase walks of the queries
  std::vector<const btCollisionObject*> candidates;  // storage for a query's candidates
  std::uint64_t nextId = 1;

  Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    broadphase.m_prediction = 2;
  }
  ~Impl() {
    for (auto& e : entries)
      if (e->inWorld) world.removeCollisionObject(&e->object);
  }

  Entry* Find(const Collider& c) {
    for (auto& e : entries)
      if (e->collider == &c) return e.get();
    return nullptr;
  }

  // Moves each Bullet object whose collider moved (or changed) to where it stands now. With
  // `onlyMoves` nothing but transforms changed since the last sync, and a collider whose
  // transform's world matrix kept its version is passed over without reading the rest.
  void Sync(bool onlyMoves) {
    for (auto& ptr : entries) {
      Entry& e = *ptr;
      if (onlyMoves && e.inWorld && e.transform->worldVersion() == e.placement.worldVersion) continue;
      const int layer = e.collider->gameObject().layer();
      const bool trigger = e.collider->isTrigger();
      if (!e.placement.Update(*e.collider, e.asBox) && e.inWorld && layer == e.layer && trigger == e.trigger) continue;
      const OrientedBox box = e.collider->WorldBox();
      e.box = box;
      const Vector3 half{std::max(box.half.x, kMinHalfExtent), std::max(box.half.y, kMinHalfExtent),
                         std::max(box.half.z, kMinHalfExtent)};
      e.contactBox = box;
      e.contactBox.half = half;
      BoundsOf(e.contactBox, e.boundsMin, e.boundsMax);
      const bool reshape = !e.shape || std::fabs(half.x - e.half.x) > 1e-6f || std::fabs(half.y - e.half.y) > 1e-6f ||
                           std::fabs(half.z - e.half.z) > 1e-6f;
      if (reshape || trigger != e.trigger || !e.inWorld) {
        // A new shape or trigger flag means new pairs: take the object out and put it back.
        if (e.inWorld) world.removeCollisionObject(&e.object);
        // Bullet bounds the object from its shape and transform when it is added; afterwards
        // only its bounds are moved (below), and the transform is not read again.
        const btMatrix3x3 basis(box.axis[0].x, box.axis[1].x, box.axis[2].x, box.axis[0].y, box.axis[1].y,
                                box.axis[2].y, box.axis[0].z, box.axis[1].z, box.axis[2].z);
        e.object.setWorldTransform(btTransform(basis, ToBt(box.centre)));
        if (reshape) {
          e.shape = std::make_unique<btBoxShape>(ToBt(half));
          e.shape->setMargin(std::min({kMaxMargin, half.x, half.y, half.z}));
          e.object.setCollisionShape(e.shape.get());
          e.half = half;
        }
        e.trigger = trigger;
        e.layer = layer;
        world.addCollisionObject(&e.object, LayerMask::Bit(layer), -1);
        e.inWorld = true;
      } else {
        if (layer != e.layer) {
          e.object.getBroadphaseHandle()->m_collisionFilterGroup = LayerMask::Bit(layer);
          e.layer = layer;
        }
        // Bullet's own update would bound the box again from its shape; these are the same
        // bounds with the same padding, already at hand.
        const Vector3 pad{kBoundsPadding, kBoundsPadding, kBoundsPadding};
        broadphase.setAabb(e.object.getBroadphaseHandle(), ToBt(e.boundsMin - pad), ToBt(e.boundsMax + pad),
                           &dispatcher);
      }
    }
  }
};

namespace {
// The Bullet world of the last engine that lost its last collider, kept for the next engine
// that gets one: building a collision configuration allocates and clears megabytes of pools, a
// cost a headless run of many levels (an engine each) would otherwise pay per level.
std::unique_ptr<PhysicsWorld::Impl>& SpareImpl() {
  static std::unique_ptr<PhysicsWorld::Impl> spare;
  return spare;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  impl_ = std::move(SpareImpl());
  if (!impl_) impl_ = std::make_unique<Impl>();
  engine_.AddSystem(FramePhase::Physics, this);
}

PhysicsWorld::~PhysicsWorld() {
  // An empty world holds no object and no pair: the next engine may take it as it is.
  if (impl_ && impl_->entries.empty() && impl_->world.getNumCollisionObjects() == 0) {
    impl_->touching.clear();
    impl_->byId.clear();
    SpareImpl() = std::move(impl_);
  }
}

PhysicsWorld& PhysicsWorld::Acquire(Engine& engine) {
  auto& slot = Worlds()[&engine];
  if (!slot) slot.reset(new PhysicsWorld(engine));
  return *slot;
}

PhysicsWorld* PhysicsWorld::Find(Engine& engine) {
  auto it = Worlds().find(&engine);
  return it == Worlds().end() ? nullptr : it->second.get();
}

void PhysicsWorld::Add(Collider& collider) {
  if (impl_->Find(collider)) return;
  auto entry = std::make_unique<Entry>();
  entry->collider = &collider;
  entry->transform = &collider.transform();
  entry->asBox = dynamic_cast<const BoxCollider*>(&collider);
  entry->id = impl_->nextId++;
  entry->object.setUserPointer(entry.get());
  entry->object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
  impl_->byId[entry->id] = entry.get();
  impl_->entries.push_back(std::move(entry));
  entriesChanged_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
  auto& entries = impl_->entries;
  auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->collider == &collider; });
  if (it == entries.end()) return;
  Entry& e = **it;
  if (e.inWorld) impl_->world.removeCollisionObject(&e.object);
  const std::uint64_t id = e.id;
  impl_->byId.erase(id);
  std::erase_if(impl_->touching, [id](const auto& pair) { return pair.first == id || pair.second == id; });
  entries.erase(it);
  entriesChanged_ = true;
  RemoveIfEmpty();  // may delete this world: nothing may follow
}

void PhysicsWorld::SyncIfChanged() {
  const std::uint64_t changes = engine_.placementChanges();
  if (!entriesChanged_ && changes == syncedChanges_) return;
  const std::uint64_t colliderChanges = engine_.colliderChanges();
  impl_->Sync(/*onlyMoves=*/!entriesChanged_ && colliderChanges == syncedColliderChanges_);
  syncedChanges_ = changes;
  syncedColliderChanges_ = colliderChanges;
  entriesChanged_ = false;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->entries.size(); }

void PhysicsWorld::RemoveIfEmpty() {
  if (stepping_ || !impl_->entries.empty()) return;
  engine_.RemoveSystem(this);
  Worlds().erase(&engine_);  // deletes this world
}

namespace {
// A ray's direction and length as cast, and the colliders that may lie on it, in the layers of
// the mask (a superset: the caller intersects each box exactly).
struct RayCast {
  Vector3 dir;
  float length = 0;
  const std::vector<const btCollisionObject*>& candidates;
};

// A segment whose bounds are this thin on all axes but one (a camera ray into the scene, a
// stroke's step along the ground) is looked up by its bounds: the boxes they meet are few, and
// the walk is far cheaper than Bullet's ray traversal, which is kept for the long slanted rays.
constexpr float kThinBounds = 0.5f;

// None for a ray without direction or length. The world must be in sync with the colliders.
std::optional<RayCast> CastThroughBounds(PhysicsWorld::Impl& impl, const Ray& ray, float maxDistance, int layerMask) {
  const Vector3 dir = ray.direction.Normalized();
  if (dir.SqrMagnitude() == 0 || !(maxDistance > 0)) return std::nullopt;
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.origin + dir * length);
  impl.candidates.clear();
  const btVector3 extent = (to - from).absolute();
  const int wideAxes = (extent.x() > kThinBounds) + (extent.y() > kThinBounds) + (extent.z() > kThinBounds);
  if (wideAxes <= 1) {
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    ForEachProxyMeeting(impl.broadphase, impl.walkStack, low, high, [&](const btBroadphaseProxy* proxy) {
      if ((proxy->m_collisionFilterGroup & layerMask) != 0)
        impl.candidates.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    });
  } else {
    RayCandidates candidates(from, to, layerMask, impl.candidates);
    impl.broadphase.rayTest(from, to, candidates);
  }
  return RayCast{dir, length, impl.candidates};
}
}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  SyncIfChanged();
  const auto cast = CastThroughBounds(*impl_, ray, maxDistance, layerMask);
  if (!cast) return hits;
  const Vector3& dir = cast->dir;
  const float length = cast->length;

  // Bullet's broadphase finds the boxes whose bounds the ray crosses; the hit itself is the
  // exact ray-box intersection, so a hit on a face lies on that face.
  std::vector<std::pair<std::uint64_t, RaycastHit>> found;
  for (const btCollisionObject* object : cast->candidates) {
    const Entry& e = EntryOf(object);
    RaycastHit hit;
    if (!IntersectBox(e.box, ray.origin, dir, length, hit.distance, hit.normal)) continue;
    hit.point = ray.origin + dir * hit.distance;
    hit.collider = e.collider;
    found.emplace_back(e.id, hit);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
  });
  found.erase(std::unique(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
              found.end());
  for (auto& f : found) hits.push_back(f.second);
  return hits;
}

bool PhysicsWorld::RaycastNearest(const Ray& ray, float maxDistance, int layerMask, RaycastHit& nearest) {
  SyncIfChanged();
  const auto cast = CastThroughBounds(*impl_, ray, maxDistance, layerMask);
  if (!cast) return false;
  const Vector3& dir = cast->dir;
  const float length = cast->length;

  const Entry* best = nullptr;
  RaycastHit hit;
  for (const btCollisionObject* object : cast->candidates) {
    const Entry& e = EntryOf(object);
    if (!IntersectBox(e.box, ray.origin, dir, length, hit.distance, hit.normal)) continue;
    if (best != nullptr && (hit.distance > nearest.distance || (hit.distance == nearest.distance && e.id > best->id)))
      continue;
    best = &e;
    nearest = hit;
  }
  if (best == nullptr) return false;
  nearest.point = ray.origin + dir * nearest.distance;
  nearest.collider = best->collider;
  return true;
}

namespace {
// Whether a sphere and a box share a point: the box's point nearest the centre lies within the
// radius.
bool SphereMeetsBox(const Vector3& centre, float radius, const OrientedBox& box) {
  const Vector3 rel = centre - box.centre;
  const float half[3] = {box.half.x, box.half.y, box.half.z};
  float outside = 0;  // squared distance from the box
  for (int i = 0; i < 3; ++i) {
    const float along = Vector3::Dot(rel, box.axis[i]);
    const float beyond = std::fabs(along) - half[i];
    if (beyond > 0) outside += beyond * beyond;
  }
  return outside <= radius * radius;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
  std::vector<Collider*> found;
  if (!(radius >= 0)) return found;
  SyncIfChanged();

  // Bullet's broadphase finds the boxes whose bounds meet the sphere's; the overlap itself is
  // exact, with the sliver a flattened box keeps.
  const float r = std::max(radius, kMinHalfExtent);
  ForEachProxyMeeting(impl_->broadphase, impl_->walkStack, ToBt(centre - Vector3{r, r, r}),
                      ToBt(centre + Vector3{r, r, r}), [&](const btBroadphaseProxy* proxy) {
                        const Entry& e = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                        if ((LayerMask::Bit(e.layer) & layerMask) == 0 || !SphereMeetsBox(centre, r, e.contactBox))
                          return;
                        if (std::find(found.begin(), found.end(), e.collider) == found.end())
                          found.push_back(e.collider);
                      });
  return found;
}

void PhysicsWorld::Step(float /*dt*/, float /*unscaledDt*/) {
  stepping_ = true;
  SyncIfChanged();
  // Bullet's performDiscreteCollisionDetection without its first part, the bounds of every
  // object recomputed: Sync has just updated the bounds of exactly those that moved.
  impl_->world.computeOverlappingPairs();

  // Each pair the broadphase keeps (bounds that meet, a trigger among them) touches when the
  // boxes themselves overlap, as Bullet's box-box contacts of depth >= 0 would say, without
  // the contact manifolds that only a contact's position would need.
  // The broadphase keeps a pair while its padded, fattened bounds meet: most such pairs are
  // apart, which the boxes' own bounds show before the exact test.
  std::vector<IdPair>& now = impl_->touchingNow;
  now.clear();
  btBroadphasePairArray& pairs = impl_->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const Entry& a = EntryOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    const Entry& b = EntryOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (BoundsMeet(a, b) && BoxesOverlap(a.contactBox, b.contactBox)) now.push_back(std::minmax(a.id, b.id));
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::vector<IdPair> entered;
  std::set_difference(now.begin(), now.end(), impl_->touching.begin(), impl_->touching.end(),
                      std::back_inserter(entered));
  std::swap(impl_->touching, now);

  // Reports may switch colliders off or on: look each one up again before each delivery.
  auto collider = [this](std::uint64_t id) -> Collider* {
    auto it = impl_->byId.find(id);
    return it == impl_->byId.end() ? nullptr : it->second->collider;
  };
  for (const auto& [first, second] : entered) {
    Collider* a = collider(first);
    Collider* b = collider(second);
    if (a && b) a->gameObject().SendTriggerEnter(*b);
    a = collider(first);
    b = collider(second);
    if (a && b) b->gameObject().SendTriggerEnter(*a);
  }
  stepping_ = false;
  RemoveIfEmpty();  // may delete this world: nothing may follow
}

}  // namespace woffin
