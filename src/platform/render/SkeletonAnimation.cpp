/*
 * Lets a track take an animation only if the skeleton accepts its name, and stamps it with the
 * game time, so setting the same name again restarts it.
 */
#include "platform/render/SkeletonAnimation.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace woffin {

bool SkeletonData::Has(const std::string& name) const {
  return animations.empty() || std::find(animations.begin(), animations.end(), name) != animations.end();
}

const TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (!owner_.skeletonData().Has(name)) {
    Log::Error("Animation not found: " + name + " in skeleton \"" + owner_.skeletonData().id + "\"");
    return nullptr;
  }
  // Creates the track on first use. Map entries stay in place, so the returned pointer holds until
  // the tracks are cleared and shows later changes.
  TrackEntry& entry = tracks_[track];
  entry.animation = name;
  entry.loop = loop;
  entry.startTime = Engine::HasCurrent() ? Engine::Current().time().time : 0;
  return &entry;
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

}  // namespace woffin
