#pragma once
// The end-of-game panel: it pops in with a scale animation and records the current level as
// passed; its close button shrinks it away.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

class FinalGameUI : public Component {
 public:
  Ref<Button> _closeButton;
  Ref<CanvasGroup> _canvasGroup;  // found when enabled
  float _duration = 0.3f;
  Vector3 _offset{0.1f, 0.1f, 0.1f};

  void OnEnable() override;
  void OnDisable() override;
  void ShowPanel();
  void ClosePanel();
};

}  // namespace woffin
