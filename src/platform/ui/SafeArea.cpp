/*
 * Converts pixel insets into anchor fractions of the screen and zeroes the offsets, so the element
 * fills exactly that box. The insets live in one engine extension, created at first use.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>
#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

ScreenSafeArea& ScreenSafeArea::Of(Engine& engine) {
  if (auto* area = engine.FindExtension<ScreenSafeArea>()) return *area;
  return engine.AddExtension(std::make_unique<ScreenSafeArea>());
}

void SafeArea::Apply() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  Engine& engine = gameObject().engine();
  // At least 1, so a screen without size does not divide by zero.
  const float w = static_cast<float>(std::max(engine.screenWidth(), 1));
  const float h = static_cast<float>(std::max(engine.screenHeight(), 1));
  const SafeInsets& in = ScreenSafeArea::Of(engine).insets();
  const Vector2 min{std::clamp(in.left / w, 0.0f, 1.0f), std::clamp(in.bottom / h, 0.0f, 1.0f)};
  // Never below min: insets of 600 on both sides of a 1000-pixel screen give 0.6 for both, an
  // empty box instead of an inverted one.
  const Vector2 max{std::clamp(1 - in.right / w, min.x, 1.0f), std::clamp(1 - in.top / h, min.y, 1.0f)};
  rt->SetAnchors(min, max);
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

}  // namespace woffin
