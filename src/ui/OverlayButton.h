#pragma once
// A button that can take a mobile or a desktop position and size. Nothing calls these on its own:
// the button keeps its scene layout unless a scene event calls one of them.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

class OverlayButton : public Component {
 public:
  Ref<RectTransform> _rectTransform;  // found when created
  Vector3 _desktopPosition;
  int _desktopSize = 0;
  Vector3 _mobilePosition;
  int _mobileSize = 0;

  void Awake() override { _rectTransform = gameObject().GetComponent<RectTransform>(); }
  void SetMobileSize() { Apply(_mobilePosition, _mobileSize); }
  void SetDesktopSize() { Apply(_desktopPosition, _desktopSize); }
  // Always the mobile values.
  void CheckPlatform() { SetMobileSize(); }

 private:
  void Apply(Vector3 position, int size) {
    if (!_rectTransform) return;
    _rectTransform->SetAnchoredPosition({position.x, position.y});
    _rectTransform->SetSizeDelta({static_cast<float>(size), static_cast<float>(size)});
  }
};

}  // namespace woffin
