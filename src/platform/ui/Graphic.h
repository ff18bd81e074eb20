#pragma once
// Base of every visible UI element (images and texts): a colour and whether pointer presses stop
// at it. A graphic needs a RectTransform on its object for its rectangle.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace woffin {

class RectTransform;

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The RectTransform of its object (null when the object has none).
  RectTransform* rectTransform() const;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  Color color_{};
  bool raycastTarget_;
};

}  // namespace woffin
