#pragma once
// The root of a UI tree, drawn over the world. The reference canvas of 1080 x 1920 units is scaled
// uniformly to fit the screen, and a canvas covers the whole screen at that scale: on a 9:16
// screen it is exactly 1080 x 1920; a taller screen gives a taller canvas (1080 wide), a wider
// one a wider canvas (1920 tall). Elements anchored to an edge or a corner therefore sit at the
// screen's edge whatever its aspect; `SafeArea` keeps them clear of notches and rounded corners. Canvases draw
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

  // Screen pixels (origin bottom-left) to canvas units (origin at the screen's bottom-left), and
  // the pixels per canvas unit.
  static Vector2 ScreenToCanvas(Vector2 screen, int screenWidth, int screenHeight);
  static Vector2 CanvasToScreen(Vector2 canvas, int screenWidth, int screenHeight);
  static float PixelsPerUnit(int screenWidth, int screenHeight);
  // The size of a canvas on a screen of this size, in canvas units.
  static Vector2 SizeOn(int screenWidth, int screenHeight);

 private:
  int sortingOrder_ = 0;
};

}  // namespace woffin
