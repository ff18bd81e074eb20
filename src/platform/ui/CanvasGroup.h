#pragma once
// Opacity and input switches for a whole UI subtree: the alpha multiplies into every graphic
// under it, a group that is not interactable makes its buttons ignore clicks, and one that does
// not block raycasts lets presses pass through its graphics. Nested groups combine (alphas
// multiply, switches must all be on).

#include "platform/scene/Component.h"

namespace woffin {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the enabled groups on this object and its parents.
  static Effect On(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace woffin
