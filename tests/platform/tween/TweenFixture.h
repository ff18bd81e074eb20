#pragma once
// A headless engine with one scene object and a float the value tweens write, stepped in exact
// binary fractions of a second so that the expected values need no tolerance for the clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace woffin {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kQuarter = 0.25f;

  HeadlessHost host;
  GameObject& object = GameObject::Create("mover");
  Transform& transform = object.transform();
  float value = 0;
  std::vector<std::string> events;

  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // A callback that notes its name in `events`.
  TweenCallback Note(std::string name) {
    return [this, name] { events.push_back(name); };
  }
  void Step(float dt = kQuarter) { host.Step(dt); }
  void Steps(int frames, float dt = kQuarter) { host.StepFrames(frames, dt); }
  std::size_t LiveTweens() { return TweenManager::Of(host.engine()).ActiveCount(); }
};

}  // namespace woffin
