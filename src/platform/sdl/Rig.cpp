/*
 * Loads a rig from JSON and works out which pictures it shows, and where, at a given time. Load
 * turns names into indices while reading, so bones come before slots and both before animations;
 * an unknown bone, slot or keyed picture, or a JSON exception, ends it with an error text. Pose
 * samples the key tracks of each bone, multiplies the bone maps from parent to child in array
 * order and then places the shown picture of each slot on its bone. Pose and AnimationTime share
 * the same time rule and the same fallback animation, so a caller can compute the time first and
 * pose with it later.
 */
#include "platform/sdl/Rig.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

namespace woffin {

namespace {

using nlohmann::json;

// Each curve maps 0 to 0 and 1 to 1, so neighbouring stretches meet at their key. At u = 0.25, In
// gives 0.0625, Out 0.4375 and Smooth 0.15625.
float Eased(float u, RigEase ease) {
  switch (ease) {
    case RigEase::Linear: return u;
    case RigEase::In: return u * u;
    case RigEase::Out: return 1 - (1 - u) * (1 - u);
    case RigEase::Smooth: break;
  }
  return u * u * (3 - 2 * u);
}

// A missing or unrecognised name means Smooth; a value that is not a string throws and ends up in
// Load's handler.
RigEase EaseNamed(const json& key) {
  const std::string name = key.value("ease", "");
  if (name == "in") return RigEase::In;
  if (name == "out") return RigEase::Out;
  if (name == "linear") return RigEase::Linear;
  return RigEase::Smooth;
}

std::vector<RigKey> ReadKeys(const json& keys, bool angle) {
  std::vector<RigKey> out;
  for (const json& k : keys) {
    RigKey key;
    key.time = k.at("time").get<float>();
    if (angle) {
      key.x = k.at("angle").get<float>();
    } else {
      key.x = k.at("x").get<float>();
      key.y = k.at("y").get<float>();
    }
    key.ease = EaseNamed(k);
    out.push_back(key);
  }
  // SampleKeys needs ascending times. Keys of equal time keep their file order, which makes a
  // jump: the first ends one stretch and the second starts the next.
  std::stable_sort(out.begin(), out.end(), [](const RigKey& a, const RigKey& b) { return a.time < b.time; });
  return out;
}

// Scales first, then turns, then moves. At 90 degrees and scale 1 the x axis lands on (0, 1),
// counter-clockwise with y up.
Affine2 Trs(float x, float y, float degrees, float sx, float sy) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

}  // namespace

// Times before the first key or after the last hold that key's value.
RigKey SampleKeys(const std::vector<RigKey>& keys, float t, RigKey fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front();
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const RigKey& a = keys[i - 1];
    const RigKey& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // The easing belongs to the key being approached. From x = 0 at 1 s to x = 10 at 3 s, t =
      // 1.5 gives a fraction of 0.25: 2.5 when linear, about 1.56 when smooth.
      const float u = span > 0 ? Eased((t - a.time) / span, b.ease) : 1;
      return {t, a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, b.ease};
    }
  }
  return keys.back();
}

std::optional<Rig> Rig::Load(const std::string& path, const std::string& idPrefix, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  try {
    const json doc = json::parse(in);
    Rig rig;
    std::map<std::string, int> boneIndex;
    for (const json& b : doc.at("bones")) {
      RigBone bone;
      bone.name = b.at("name").get<std::string>();
      if (!b.at("parent").is_null()) {
        // Only bones already read can be found, so a parent's index is lower than its child's;
        // Pose relies on that order.
        auto it = boneIndex.find(b.at("parent").get<std::string>());
        if (it == boneIndex.end()) {
          error = path + ": bone \"" + bone.name + "\" comes before its parent";
          return std::nullopt;
        }
        bone.parent = it->second;
      }
      bone.x = b.at("x").get<float>();
      bone.y = b.at("y").get<float>();
      boneIndex[bone.name] = static_cast<int>(rig.bones_.size());
      rig.bones_.push_back(bone);
    }
    std::map<std::string, int> slotIndex;
    for (const json& s : doc.at("slots")) {
      RigSlot slot;
      slot.name = s.at("name").get<std::string>();
      auto bone = boneIndex.find(s.at("bone").get<std::string>());
      if (bone == boneIndex.end()) {
        error = path + ": slot \"" + slot.name + "\" hangs on an unknown bone";
        return std::nullopt;
      }
      slot.bone = bone->second;
      if (!s.at("picture").is_null()) slot.setupPicture = s.at("picture").get<std::string>();
      for (const auto& [name, p] : s.at("pictures").items()) {
        std::string file = p.at("file").get<std::string>();
        // "head.svg" under the prefix "dogs/male_0" becomes the id "dogs/male_0/head".
        if (file.size() > 4 && file.ends_with(".svg")) file.resize(file.size() - 4);
        slot.pictures[name] = {idPrefix + "/" + file, p.at("x").get<float>(), p.at("y").get<float>(),
                               p.at("width").get<float>(), p.at("height").get<float>()};
      }
      slotIndex[slot.name] = static_cast<int>(rig.slots_.size());
      rig.slots_.push_back(std::move(slot));
    }
    for (const auto& [name, a] : doc.at("animations").items()) {
      RigAnimation anim;
      // The floor of one millisecond keeps AnimationTime from taking a remainder by zero.
      anim.duration = std::max(a.at("duration").get<float>(), 1e-3f);
      // Named variables keep these objects alive during the loops, since items() refers to the
      // object it walks.
      const json boneTimelines = a.value("bones", json::object());
      const json slotTimelines = a.value("slots", json::object());
      for (const auto& [boneName, timelines] : boneTimelines.items()) {
        auto bone = boneIndex.find(boneName);
        if (bone == boneIndex.end()) {
          error = path + ": animation \"" + name + "\" moves an unknown bone \"" + boneName + "\"";
          return std::nullopt;
        }
        // Tracks missing from the file stay empty, and SampleKeys then returns the neutral
        // fallback from Pose.
        RigBoneTimeline& t = anim.bones[bone->second];
        if (timelines.contains("rotate")) t.rotate = ReadKeys(timelines.at("rotate"), true);
        if (timelines.contains("translate")) t.translate = ReadKeys(timelines.at("translate"), false);
        if (timelines.contains("scale")) t.scale = ReadKeys(timelines.at("scale"), false);
      }
      for (const auto& [slotName, keys] : slotTimelines.items()) {
        auto slot = slotIndex.find(slotName);
        if (slot == slotIndex.end()) {
          error = path + ": animation \"" + name + "\" switches an unknown slot \"" + slotName + "\"";
          return std::nullopt;
        }
        // Slot keys stay in file order, and Pose takes the last listed one whose time has come.
        auto& out = anim.slots[slot->second];
        for (const json& k : keys) {
          RigSlotKey key;
          key.time = k.at("time").get<float>();
          if (!k.at("picture").is_null()) key.picture = k.at("picture").get<std::string>();
          if (key.picture && !rig.slots_[slot->second].pictures.count(*key.picture)) {
            error = path + ": animation \"" + name + "\" shows an unknown picture \"" + *key.picture + "\"";
            return std::nullopt;
          }
          out.push_back(key);
        }
      }
      rig.animations_[name] = std::move(anim);
    }
    return rig;
  } catch (const json::exception& e) {
    error = path + ": " + e.what();
    return std::nullopt;
  }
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
  // For a duration of 1 s, 2.5 s of play gives 0.5 when looping and 1 when held; negative time
  // counts as 0.
  return static_cast<float>(loop ? std::fmod(std::max(seconds, 0.0), d) : std::min(std::max(seconds, 0.0), d));
}

std::vector<RigDrawItem> Rig::Pose(const std::string& animation, double seconds, bool loop) const {
  const RigAnimation* anim = Find(animation);
  const float t = AnimationTime(animation, seconds, loop);

  std::vector<Affine2> world(bones_.size());
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const RigBone& bone = bones_[i];
    RigKey rotate{}, translate{}, scale{0, 1, 1};
    if (anim != nullptr) {
      if (auto tl = anim->bones.find(static_cast<int>(i)); tl != anim->bones.end()) {
        rotate = SampleKeys(tl->second.rotate, t, rotate);
        translate = SampleKeys(tl->second.translate, t, translate);
        scale = SampleKeys(tl->second.scale, t, scale);
      }
    }
    const Affine2 local = Trs(bone.x + translate.x, bone.y + translate.y, rotate.x, scale.x, scale.y);
    // The parent's map is already complete here because parents precede their children.
    world[i] = bone.parent >= 0 ? world[static_cast<std::size_t>(bone.parent)] * local : local;
  }

  std::vector<RigDrawItem> items;
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const RigSlot& slot = slots_[s];
    std::optional<std::string> shown = slot.setupPicture;
    if (anim != nullptr) {
      if (auto keys = anim->slots.find(static_cast<int>(s)); keys != anim->slots.end()) {
        // The set-up picture stays until a key's time has come. The small tolerance lets a key
        // count at its own moment despite float rounding.
        for (const RigSlotKey& key : keys->second)
          if (key.time <= t + 1e-6f) shown = key.picture;
      }
    }
    if (!shown) continue;
    auto pic = slot.pictures.find(*shown);
    if (pic == slot.pictures.end()) continue;
    const RigPicture& p = pic->second;
    // The item points into this rig's slot table, so it must not outlive the rig.
    items.push_back({&p, world[static_cast<std::size_t>(slot.bone)] * Affine2{1, 0, 0, 1, p.x, p.y}});
  }
  return items;
}

}  // namespace woffin
