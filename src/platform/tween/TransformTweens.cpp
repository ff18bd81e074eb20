/*
 * Builds tweens that read and write a transform through getter and setter lambdas. Each public
 * function picks the lambdas of a property and a core type, and Make creates the core, binds it,
 * hands it to the tween manager and returns a handle. Moves and scales use ValueTween, directly or
 * through AxisTween for one axis, while rotations, jumps and paths have cores that override how
 * the end or the current value is found. The lambdas keep only a reference to the transform, so it
 * must outlive every step of the tween.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/PathCurve.h"
#include "platform/tween/detail/ValueTween.h"

namespace woffin {

namespace {

using Vector3Getter = std::function<Vector3()>;
using Vector3Setter = std::function<void(Vector3)>;

// Euler angles; Fast turns each axis the short way round.
class RotateTween final : public detail::AccessorTween<Vector3> {
 public:
  RotateTween(Vector3Getter getter, Vector3Setter setter, Vector3 end, RotateMode mode)
      : AccessorTween(std::move(getter), std::move(setter), end), mode_(mode) {}

 private:
  Vector3 ResolveEnd(const Vector3& start, const Vector3& end) override {
    // The end is kept as given, so going from 0 to 720 makes two full turns.
    if (mode_ == RotateMode::FastBeyond360) return end;
    const auto shortWay = [](float from, float to) {
      // fmod leaves delta strictly between -360 and 360, so a single correction brings it within
      // 180 either way. From 350 to 10, delta is -340, becomes 20, and the resolved end is 370:
      // the turn runs 20 degrees forward instead of 340 back. The result may therefore lie outside
      // 0..360.
      float delta = std::fmod(to - from, 360.0f);
      if (delta > 180) delta -= 360;
      if (delta < -180) delta += 360;
      return from + delta;
    };
    return {shortWay(start.x, end.x), shortWay(start.y, end.y), shortWay(start.z, end.z)};
  }

  RotateMode mode_;
};

// Arcs of height `power` over the straight move: each of the `jumps` arcs is a parabola in the
// eased time, so the arcs shrink and stretch with the ease like the drift does.
class JumpTween final : public detail::AccessorTween<Vector3> {
 public:
  // A jump count below 1 becomes 1, so there is at least one arc.
  JumpTween(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps)
      : AccessorTween(std::move(getter), std::move(setter), end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

  // Returning false refuses From, and Tween::From then logs a warning.
  bool ApplyFrom() override { return false; }

 private:
  Vector3 ValueAt(float e) const override {
    Vector3 p = detail::Interpolate(start_, end_, e);
    // Eases such as Back and Elastic can leave 0..1; out there only the straight drift applies,
    // without an arc.
    if (e > 0 && e < 1) {
      const float phase = e * static_cast<float>(jumps_);
      // The position inside the current arc. 4 * f * (1 - f) peaks at 1 for f = 0.5: with 2 jumps,
      // e = 0.25 gives phase 0.5 and the full power, while e = 0.5 gives phase 1, f = 0 and a
      // touch-down on the straight line.
      const float f = phase - std::floor(phase);
      p.y += power_ * 4 * f * (1 - f);
    }
    return p;
  }

  float power_;
  int jumps_;
};

// Through waypoints from the start position, at constant speed along the path's length.
class PathTween final : public detail::AccessorTween<Vector3> {
 public:
  // The base gets a zero end here; StartupShape sets the real one, which may depend on the start
  // position.
  PathTween(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> waypoints, PathType type,
            int resolution)
      : AccessorTween(std::move(getter), std::move(setter), Vector3{}),
        waypoints_(std::move(waypoints)),
        type_(type),
        resolution_(resolution) {}

  bool ApplyFrom() override { return false; }

 private:
  // Needs start_ to be read already, since it becomes the first point of the curve. Relative
  // waypoints are offsets from the start, not from each other: from x = 1, offsets 2 and 3 give x
  // = 3 and x = 4. Without waypoints the end is the start itself.
  void StartupShape() override {
    std::vector<Vector3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start_);
    for (const Vector3& w : waypoints_) points.push_back(relative ? start_ + w : w);
    curve_.Build(points, type_, resolution_);
    end_ = points.back();
  }
  // Meaningful only after StartupShape has built the curve.
  float PathLength() const override { return curve_.length(); }
  Vector3 ValueAt(float e) const override {
    // Lands on the last point exactly, with no rounding from the distance lookup.
    if (e == 1) return end_;
    // Equal steps of e cover equal distances however unevenly the waypoints are spaced: on a path
    // of length 10, e = 0.3 asks for the point 3 units along.
    return curve_.PointAtDistance(e * curve_.length());
  }

  std::vector<Vector3> waypoints_;
  PathType type_;
  int resolution_;
  detail::PathCurve curve_;
};

template <class Core, class... A>
Tween Make(Transform& transform, float duration, A&&... args) {
  auto core = std::make_shared<Core>(std::forward<A>(args)...);
  // Negative and NaN durations both fail the comparison and become 0.
  core->duration = duration > 0 ? duration : 0;
  // Bound before adoption, so the manager receives a core that already has its target.
  core->Bind(transform);
  TweenManager::Of(transform.gameObject().engine()).Adopt(core);
  return TweenFactory::Make(core);
}

Vector3Getter WorldPosition(Transform& t) {
  return [&t] { return t.position(); };
}
Vector3Setter SetWorldPosition(Transform& t) {
  return [&t](Vector3 p) { t.SetPosition(p); };
}
Vector3Getter LocalPosition(Transform& t) {
  return [&t] { return t.localPosition(); };
}
Vector3Setter SetLocalPosition(Transform& t) {
  return [&t](Vector3 p) { t.SetLocalPosition(p); };
}

// One axis of a vector property: 0 = x, 1 = y, 2 = z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Tween AxisTween(Transform& t, Vector3Getter get, Vector3Setter set, int axis, float end, float duration) {
  return Make<detail::ValueTween<float>>(
      t, duration,
      [get, axis] {
        // Axis needs a non-const reference, so the getter's result is held in a named copy.
        Vector3 v = get();
        return Axis(v, axis);
      },
      [get, set, axis](float value) {
        // The vector is read again for each write, so the other two axes keep what other code gave
        // them meanwhile. This lets DOMoveX and DOMoveY run side by side on one transform.
        Vector3 v = get();
        Axis(v, axis) = value;
        set(v);
      },
      end);
}

Vector3Getter LocalScale(Transform& t) {
  return [&t] { return t.localScale(); };
}
Vector3Setter SetLocalScale(Transform& t) {
  return [&t](Vector3 s) { t.SetLocalScale(s); };
}

}  // namespace

Tween DOMove(Transform& t, Vector3 end, float duration) {
  // Writes all three axes at once, so another position tween on the same transform would compete
  // with it.
  return Make<detail::ValueTween<Vector3>>(t, duration, WorldPosition(t), SetWorldPosition(t), end);
}
Tween DOMoveX(Transform& t, float x, float duration) {
  return AxisTween(t, WorldPosition(t), SetWorldPosition(t), 0, x, duration);
}
Tween DOMoveY(Transform& t, float y, float duration) {
  return AxisTween(t, WorldPosition(t), SetWorldPosition(t), 1, y, duration);
}
Tween DOMoveZ(Transform& t, float z, float duration) {
  return AxisTween(t, WorldPosition(t), SetWorldPosition(t), 2, z, duration);
}
Tween DOLocalMove(Transform& t, Vector3 end, float duration) {
  return Make<detail::ValueTween<Vector3>>(t, duration, LocalPosition(t), SetLocalPosition(t), end);
}
Tween DOLocalMoveX(Transform& t, float x, float duration) {
  return AxisTween(t, LocalPosition(t), SetLocalPosition(t), 0, x, duration);
}
Tween DOLocalMoveY(Transform& t, float y, float duration) {
  return AxisTween(t, LocalPosition(t), SetLocalPosition(t), 1, y, duration);
}
Tween DOLocalMoveZ(Transform& t, float z, float duration) {
  return AxisTween(t, LocalPosition(t), SetLocalPosition(t), 2, z, duration);
}

Tween DOScale(Transform& t, Vector3 end, float duration) {
  return Make<detail::ValueTween<Vector3>>(t, duration, LocalScale(t), SetLocalScale(t), end);
}
// An uneven scale ends up even: 2 leads to (2, 2, 2).
Tween DOScale(Transform& t, float uniform, float duration) { return DOScale(t, Vector3{uniform, uniform, uniform}, duration); }
Tween DOScaleX(Transform& t, float x, float duration) { return AxisTween(t, LocalScale(t), SetLocalScale(t), 0, x, duration); }
Tween DOScaleY(Transform& t, float y, float duration) { return AxisTween(t, LocalScale(t), SetLocalScale(t), 1, y, duration); }
Tween DOScaleZ(Transform& t, float z, float duration) { return AxisTween(t, LocalScale(t), SetLocalScale(t), 2, z, duration); }

Tween DORotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
  // The angles read here are the ones from which RotateTween measures the short way.
  return Make<RotateTween>(
      t, duration, [&t] { return t.eulerAngles(); }, [&t](Vector3 e) { t.SetEulerAngles(e); }, end, mode);
}
Tween DOLocalRotate(Transform& t, Vector3 end, float duration, RotateMode mode) {
  return Make<RotateTween>(
      t, duration, [&t] { return t.localEulerAngles(); }, [&t](Vector3 e) { t.SetLocalEulerAngles(e); }, end,
      mode);
}

Tween DOJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  return Make<JumpTween>(t, duration, WorldPosition(t), SetWorldPosition(t), end, jumpPower, numJumps);
}
Tween DOLocalJump(Transform& t, Vector3 end, float jumpPower, int numJumps, float duration) {
  // The arc is added to local y, so under a rotated parent it tilts with that parent.
  return Make<JumpTween>(t, duration, LocalPosition(t), SetLocalPosition(t), end, jumpPower, numJumps);
}

Tween DOPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  // The waypoints are moved into the core, so the tween does not depend on the caller's vector.
  return Make<PathTween>(t, duration, WorldPosition(t), SetWorldPosition(t), std::move(waypoints), type, resolution);
}
Tween DOLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  // Waypoints are read as local positions, and relative ones as offsets from the local start.
  return Make<PathTween>(t, duration, LocalPosition(t), SetLocalPosition(t), std::move(waypoints), type, resolution);
}

}  // namespace woffin
