/*
 * Collects what the UI draws, in order, and converts between screen pixels and canvas units.
 * Canvases are gathered from the scene roots and sorted, then each one lists its own graphics.
 * Every conversion rests on the single scale from PixelsPerUnit.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace woffin {

std::vector<Canvas*> Canvas::AllInDrawOrder(Engine& engine) {
  std::vector<Canvas*> out;
  for (const auto& root : engine.roots()) {
    root->ForEachInHierarchy(
        [&](GameObject& go) {
          Canvas* canvas = go.GetComponent<Canvas>();
          if (canvas == nullptr || !canvas->isActiveAndEnabled()) return;
          GameObject* parent = go.parentObject();
          // The outer canvas already lists the graphics below it, so adding this one would return
          // them twice.
          if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) return;  // nested
          out.push_back(canvas);
        },
        false);
  }
  // Must be stable: canvases with equal sortingOrder keep the hierarchy order they were gathered
  // in.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  gameObject().ForEachInHierarchy(
      [&](GameObject& go) {
        for (Graphic* g : go.GetComponents<Graphic>())
          if (g->isActiveAndEnabled()) out.push_back(g);
      },
      false);
  return out;
}

float Canvas::PixelsPerUnit(int screenWidth, int screenHeight) {
  // The smaller ratio wins, so the whole reference area fits: 1920 x 1080 pixels gives min(1.78,
  // 0.5625) = 0.5625, and SizeOn then returns about 3413 x 1920.
  return std::min(static_cast<float>(screenWidth) / kReferenceWidth, static_cast<float>(screenHeight) / kReferenceHeight);
}

Vector2 Canvas::SizeOn(int screenWidth, int screenHeight) {
  const float ppu = PixelsPerUnit(screenWidth, screenHeight);
  // A screen without width or height has scale 0; the reference size avoids dividing by it.
  if (ppu <= 0) return {kReferenceWidth, kReferenceHeight};
  return {static_cast<float>(screenWidth) / ppu, static_cast<float>(screenHeight) / ppu};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen, int screenWidth, int screenHeight) {
  const float ppu = PixelsPerUnit(screenWidth, screenHeight);
  if (ppu <= 0) return {};
  return {screen.x / ppu, screen.y / ppu};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas, int screenWidth, int screenHeight) {
  const float ppu = PixelsPerUnit(screenWidth, screenHeight);
  return {canvas.x * ppu, canvas.y * ppu};
}

}  // namespace woffin
