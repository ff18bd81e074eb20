#pragma once
// The game's physics layers. The drawing ray and the picking ray use the default filter (every
// layer but "Ignore Raycast"); line casts for barriers use the barrier layer only.

#include "platform/physics/LayerMask.h"

namespace woffin {

struct GameLayers {
  static constexpr int Ground = 8;   // the play field: gives the drawing ray its hit depth
  static constexpr int Unit = 9;     // characters (picking and contact colliders)
  static constexpr int Toilet = 10;  // homes
  static constexpr int Barrier = 11; // blocks drawing
  static constexpr int Hazard = 12;  // hazards, gates, walls and props

  // Names the layers for tools and logs.
  static void RegisterNames() {
    LayerMask::SetLayerName(Ground, "Ground");
    LayerMask::SetLayerName(Unit, "Unit");
    LayerMask::SetLayerName(Toilet, "Toilet");
    LayerMask::SetLayerName(Barrier, "Barrier");
    LayerMask::SetLayerName(Hazard, "Hazard");
  }
};

}  // namespace woffin
