#pragma once
// A sideways shake that dies away: what a refused tap or a refused line does to the thing that
// said no. The tween only reports the offset; the caller applies it to whatever it moves (a
// picture's local position, a widget's anchored position, a stroke's points), so the object
// that carries a collider or a layout never has to move.

#include <functional>

#include "platform/tween/Tween.h"

namespace woffin {

class Object;

// The offset at progress `t` (0..1) of a shake of `swings` full left-right swings whose size
// falls from `amplitude` to nothing; exactly 0 at t = 0 and from t = 1 on.
float ShakeOffset(float t, float amplitude, int swings);

// Calls `apply(offset)` every tween update for `duration` seconds with the offset above, and
// `apply(0)` at the end (also when the tween is killed with completion), bound to `target`.
Tween Shake(const Object& target, float amplitude, int swings, float duration, std::function<void(float)> apply);

}  // namespace woffin
