#pragma once
// Tweens of a transform: position (world or local, all axes or one), scale, Euler rotation, jumps
// and paths through waypoints. Each one is bound to the transform (it dies with its object and
// Tweens::Kill(transform) / DOKill(transform) finds it) and lives in the transform's engine.
// Start values are read when the tween starts, after its delay.

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Object;
class Transform;

Tween DOMove(Transform& transform, Vector3 endWorld, float duration);
Tween DOMoveX(Transform& transform, float endX, float duration);
Tween DOMoveY(Transform& transform, float endY, float duration);
Tween DOMoveZ(Transform& transform, float endZ, float duration);
Tween DOLocalMove(Transform& transform, Vector3 endLocal, float duration);
Tween DOLocalMoveX(Transform& transform, float endX, float duration);
Tween DOLocalMoveY(Transform& transform, float endY, float duration);
Tween DOLocalMoveZ(Transform& transform, float endZ, float duration);

// Local scale.
Tween DOScale(Transform& transform, Vector3 endScale, float duration);
Tween DOScale(Transform& transform, float endUniformScale, float duration);
Tween DOScaleX(Transform& transform, float endX, float duration);
Tween DOScaleY(Transform& transform, float endY, float duration);
Tween DOScaleZ(Transform& transform, float endZ, float duration);

// Euler degrees, world or local.
Tween DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Arcs of height jumpPower from the current position to the end position; the vertical (y)
// offset of each arc is a parabola, the drift towards the end is shaped by the tween's ease.
Tween DOJump(Transform& transform, Vector3 endWorld, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& transform, Vector3 endLocal, float jumpPower, int numJumps, float duration);

// Moves through the waypoints, starting from the current position (the path's first point).
// The path is travelled at constant speed along its length (then shaped by the ease); a
// Catmull-Rom path is measured with `resolution` samples per segment. With SetSpeedBased the
// duration argument is a speed in units per second and the duration becomes length / speed.
Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10);

// Kills every top-level tween whose target is this object. Returns how many were killed.
int DOKill(const Object& target, bool complete = false);

}  // namespace woffin
