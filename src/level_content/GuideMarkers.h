#pragma once
// Marker components of a hint guide, without data or behaviour: the object that runs along the
// path, the parent of the path points, and each path point.

#include "platform/scene/Component.h"

namespace woffin {

class GuideTrail : public Component {};
class PathPool : public Component {};
class PathPoint : public Component {};

}  // namespace woffin
