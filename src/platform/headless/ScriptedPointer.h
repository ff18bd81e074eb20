#pragma once
// A finger for scripted runs: presses, moves and releases queued for the next frame's sample.
// Positions are screen pixels; with a world-to-screen mapping set (the camera's), world points
// can be used too.

#include <functional>

#include "platform/input/Input.h"
#include "platform/math/Vector3.h"

namespace woffin {

class ScriptedPointer {
 public:
  explicit ScriptedPointer(InputState& input) : input_(input) {}

  void Press(Vector2 screen) { input_.Queue({InputEventKind::PointerDown, screen}); }
  void MoveTo(Vector2 screen) { input_.Queue({InputEventKind::PointerMove, screen}); }
  void Release(Vector2 screen) { input_.Queue({InputEventKind::PointerUp, screen}); }
  void PressBack() { input_.Queue({InputEventKind::BackKey, {}}); }

  using WorldToScreen = std::function<Vector2(const Vector3&)>;
  void SetWorldToScreen(WorldToScreen mapping) { worldToScreen_ = std::move(mapping); }
  void PressAt(const Vector3& world) { Press(ToScreen(world)); }
  void MoveToWorld(const Vector3& world) { MoveTo(ToScreen(world)); }
  void ReleaseAt(const Vector3& world) { Release(ToScreen(world)); }

 private:
  Vector2 ToScreen(const Vector3& world) const {
    return worldToScreen_ ? worldToScreen_(world) : Vector2{world.x, world.y};
  }
  InputState& input_;
  WorldToScreen worldToScreen_;
};

}  // namespace woffin
