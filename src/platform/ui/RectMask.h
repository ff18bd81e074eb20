#pragma once
// Clips the drawing of its object's children to its rectangle (the viewport of a scroll view),
// and keeps presses outside it from reaching the clipped children.

#include "platform/scene/Component.h"

namespace woffin {

class RectMask : public Component {};

}  // namespace woffin
