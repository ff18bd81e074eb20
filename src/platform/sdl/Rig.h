#pragma once
// A dog rig as authored in assets/art/dogs/<skin>/rig.json: bones (a tree of pivots), slots
// (pictures hung on bones, in draw order) and keyframed animations. Posing the rig at a time
// gives the pictures to draw with their placement in the rig's frame (world units, y up, origin
// on the ground). This file knows nothing of SDL: tests pose rigs without a display.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace woffin {

enum class RigEase { Smooth, In, Out, Linear };

struct RigKey {
  float time = 0;
  float x = 0, y = 0;  // the angle (rotate) in x; offsets (translate) or factors (scale) in x, y
  RigEase ease = RigEase::Smooth;  // of the stretch that ends at this key
};

struct RigSlotKey {
  float time = 0;
  std::optional<std::string> picture;  // none hides the slot
};

struct RigBoneTimeline {
  std::vector<RigKey> rotate, translate, scale;
};

struct RigAnimation {
  float duration = 1;
  std::map<int, RigBoneTimeline> bones;            // by bone index
  std::map<int, std::vector<RigSlotKey>> slots;    // by slot index
};

struct RigBone {
  std::string name;
  int parent = -1;
  float x = 0, y = 0;  // set-up position relative to the parent
};

struct RigPicture {
  std::string id;  // picture id ("dogs/male_0/head")
  float x = 0, y = 0, width = 0, height = 0;  // centre and size in the bone's frame
};

struct RigSlot {
  std::string name;
  int bone = 0;
  std::optional<std::string> setupPicture;
  std::map<std::string, RigPicture> pictures;
};

// One picture of a posed rig: the map from the picture's own frame (centred, world units) to the
// rig's frame.
struct RigDrawItem {
  const RigPicture* picture = nullptr;
  Affine2 placement;
};

class Rig {
 public:
  // Reads a rig file (RigFile.cpp); `idPrefix` is the picture id folder of its pictures
  // ("dogs/male_0"). Returns nothing when it cannot be used, with `error` naming the file and
  // then the line and column of a fault in the text, or the member at fault
  // ("slots[2].pictures.head.x: missing"), or the bone, slot or picture that is not there.
  static std::optional<Rig> Load(const std::string& path, const std::string& idPrefix, std::string& error);

  const std::vector<RigBone>& bones() const { return bones_; }
  const std::vector<RigSlot>& slots() const { return slots_; }
  bool HasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
  std::vector<std::string> AnimationNames() const;

  // The pictures to draw, back to front, for an animation played for `seconds` (looping or
  // holding its last frame). An unknown or empty name plays "idle", or the set-up pose.
  std::vector<RigDrawItem> Pose(const std::string& animation, double seconds, bool loop) const;
  // The moment of the animation that Pose shows after `seconds` of play: wrapped when looping,
  // held at the end otherwise; 0 for a rig without the animation and without "idle".
  float AnimationTime(const std::string& animation, double seconds, bool loop) const;

 private:
  const RigAnimation* Find(const std::string& animation) const;

  std::vector<RigBone> bones_;
  std::vector<RigSlot> slots_;
  std::map<std::string, RigAnimation> animations_;
};

// Value of a key track at time t (keys in ascending time); `fallback` when there are none.
RigKey SampleKeys(const std::vector<RigKey>& keys, float t, RigKey fallback);

}  // namespace woffin
