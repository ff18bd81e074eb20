#pragma once
// Skeletal animation: a skeleton (by id, with the names of the animations it holds) and tracks
// that each play one named animation, once or looping. The game uses track 0 only.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace woffin {

struct SkeletonData {
  std::string id;                       // skeleton asset id ("dogs/male")
  std::vector<std::string> animations;  // names it holds; empty accepts any name
  bool Has(const std::string& name) const;
};

struct TrackEntry {
  std::string animation;
  bool loop = false;
  double startTime = 0;  // game time it was set
};

class SkeletonAnimation;

class AnimationState {
 public:
  // Replaces what the track plays. An animation the skeleton lacks is logged as an error and
  // leaves the track as it was (the return value is then null).
  const TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
  // What the track plays, or null when nothing was set.
  const TrackEntry* GetCurrent(int track) const;
  void ClearTracks() { tracks_.clear(); }

 private:
  friend class SkeletonAnimation;
  explicit AnimationState(SkeletonAnimation& owner) : owner_(owner) {}
  SkeletonAnimation& owner_;
  std::map<int, TrackEntry> tracks_;
};

class SkeletonAnimation : public Renderer {
 public:
  SkeletonAnimation() : state_(*this) {}

  const SkeletonData& skeletonData() const { return data_; }
  // Rebuilds the skeleton from new data: every track is cleared.
  void SetSkeletonData(SkeletonData data) {
    data_ = std::move(data);
    state_.ClearTracks();
  }

  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  // The skin colour the back end tints the rig with.
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

 private:
  SkeletonData data_;
  AnimationState state_;
  Color color_{};
};

}  // namespace woffin
