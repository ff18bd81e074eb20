#pragma once
// Base of everything drawn in the world. A renderer is drawn while it is active and enabled;
// switching the component off hides it (the object and its other components stay).
//
// Draw order, for the back ends: ascending sortingOrder, and within one order the farther
// object first (greater world z, since the camera looks along +z), then hierarchy order.

#include "platform/scene/Component.h"

namespace woffin {

class Renderer : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool visible() const { return isActiveAndEnabled(); }

 private:
  int sortingOrder_ = 0;
};

}  // namespace woffin
