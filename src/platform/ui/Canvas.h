#pragma once
// The root of a UI tree. Every canvas covers the reference canvas of 1080 x 1920 units, which the
// back end scales to the screen (uniformly, centred), and is drawn over the world. Canvases draw
// in ascending sortingOrder, then in hierarchy order; inside one, elements draw in hierarchy
// order, so later siblings are on top.

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class Engine;
class Graphic;

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Active outermost canvases of the engine's scene, in draw order.
  static std::vector<Canvas*> AllInDrawOrder(Engine& engine);
  // The active graphics of this canvas, in draw order (nested canvases included in place).
  std::vector<Graphic*> GraphicsInDrawOrder() const;

  // Screen pixels (origin bottom-left) to canvas units, and the canvas units per pixel factor.
  static Vector2 ScreenToCanvas(Vector2 screen, int screenWidth, int screenHeight);
  static float PixelsPerUnit(int screenWidth, int screenHeight);

 private:
  int sortingOrder_ = 0;
};

}  // namespace woffin
