#pragma once
// The dimmed backdrop of a modal popup: a picture over the whole screen (it needs an Image,
// which it sets up when created: stretched far past the canvas, translucent ink) that takes
// every press, so nothing beneath it can be clicked, and, while it is shown, keeps every press
// from the game's pointer too (the level under a popup draws no line). Put it as the first child
// of the popup, so that the popup's own content lies above it.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class Engine;

class ModalDimmer : public Component {
 public:
  static constexpr Color kDefaultColor{0.12f, 0.08f, 0.10f, 0.62f};

  void Awake() override;

  // Whether any enabled dimmer is shown (active in the hierarchy, under an active canvas).
  static bool AnyShown(Engine& engine);
};

}  // namespace woffin
