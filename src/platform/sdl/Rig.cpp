/*
 * Works out what a rig looks like at a moment. Pose picks the animation, turns play time into
 * animation time, samples each bone's tracks, chains the bones into the rig's frame and then
 * chooses a picture for each slot. Nothing is stored between calls, so a pose depends only on the
 * rig and the arguments.
 */
#include "platform/sdl/Rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace woffin {

namespace {

// Takes u from 0 to 1 and keeps both ends fixed. At u = 0.25, In gives 0.0625, Out 0.4375 and
// Smooth about 0.156.
float Eased(float u, RigEase ease) {
  switch (ease) {
    case RigEase::Linear: return u;
    case RigEase::In: return u * u;
    case RigEase::Out: return 1 - (1 - u) * (1 - u);
    case RigEase::Smooth: break;
  }
  return u * u * (3 - 2 * u);
}

// Scales, then rotates, then moves: with 90 degrees and sx = 2, the point (1, 0) lands at (0, 2)
// plus the offset.
Affine2 Trs(float x, float y, float degrees, float sx, float sy) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

}  // namespace

// Holds the first key before the track starts and the last one after it ends. Linear keys of 0 at
// time 0 and 10 at time 2 give 2.5 at 0.5. Two keys at the same time make a jump: the earlier
// value at that time, the later one just after.
RigKey SampleKeys(const std::vector<RigKey>& keys, float t, RigKey fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const RigKey& a = keys[i - 1];
    const RigKey& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      const float u = span > 0 ? Eased((t - a.time) / span, b.ease) : 1;
      return {t, a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, b.ease};
    }
  }
  return keys.back();
}

std::vector<std::string> Rig::AnimationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : animations_) names.push_back(name);
  return names;
}

const RigAnimation* Rig::Find(const std::string& animation) const {
  auto it = animations_.find(animation);
  if (it == animations_.end()) it = animations_.find("idle");
  return it == animations_.end() ? nullptr : &it->second;
}

float Rig::AnimationTime(const std::string& animation, double seconds, bool loop) const {
  const RigAnimation* anim = Find(animation);
  if (anim == nullptr) return 0;
  const double d = anim->duration;
  // After 2.5 s of a one-second animation, looping gives 0.5 and holding gives 1. Negative time
  // counts as 0. The duration must be above zero for fmod; Load ensures at least 0.001.
  return static_cast<float>(loop ? std::fmod(std::max(seconds, 0.0), d) : std::min(std::max(seconds, 0.0), d));
}

std::vector<RigDrawItem> Rig::Pose(const std::string& animation, double seconds, bool loop) const {
  const RigAnimation* anim = Find(animation);
  const float t = AnimationTime(animation, seconds, loop);

  std::vector<Affine2> world(bones_.size());
  // One pass is enough because Load refuses a bone listed before its parent, so the parent's
  // matrix is ready.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const RigBone& bone = bones_[i];
    // Values for a track without keys: no turn, no offset, and a scale of 1, as 0 would collapse
    // the bone.
    RigKey rotate{}, translate{}, scale{0, 1, 1};
    if (anim != nullptr) {
      if (auto tl = anim->bones.find(static_cast<int>(i)); tl != anim->bones.end()) {
        rotate = SampleKeys(tl->second.rotate, t, rotate);
        translate = SampleKeys(tl->second.translate, t, translate);
        scale = SampleKeys(tl->second.scale, t, scale);
      }
    }
    const Affine2 local = Trs(bone.x + translate.x, bone.y + translate.y, rotate.x, scale.x, scale.y);
    world[i] = bone.parent >= 0 ? world[static_cast<std::size_t>(bone.parent)] * local : local;
  }

  std::vector<RigDrawItem> items;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const RigSlot& slot = slots_[s];
    std::optional<std::string> shown = slot.setupPicture;
    if (anim != nullptr) {
      if (auto keys = anim->slots.find(static_cast<int>(s)); keys != anim->slots.end()) {
        // The last key in list order that has been reached wins, so keys need ascending times. The
        // small tolerance lets a key count despite float rounding.
        for (const RigSlotKey& key : keys->second)
          if (key.time <= t + 1e-6f) shown = key.picture;
      }
    }
    if (!shown) continue;
    auto pic = slot.pictures.find(*shown);
    if (pic == slot.pictures.end()) continue;
    const RigPicture& p = pic->second;
    // The item points into this rig's slots, so it must not outlive the rig.
    items.push_back({&p, world[static_cast<std::size_t>(slot.bone)] * Affine2{1, 0, 0, 1, p.x, p.y}});
  }
  return items;
}

}  // namespace woffin
