#pragma once
// One step view of the free-coin panel: a coin pile while the step is still to claim, a claimed
// mark once it is claimed, and a background that says claimed, next or later.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace woffin {

class FreeCoinUnit : public Component {
 public:
  Ref<GameObject> _coinObj;     // shown while the step is not claimed
  Ref<GameObject> _claimedObj;  // shown once it is claimed
  Ref<Image> _bg;
  int _coinValue = 0;  // the step's coins as the scene labels them; no rule reads it

  void SetState(bool isclaimed);
  void Claim() { SetState(true); }
  void SetSprite(const std::string& spr);
};

}  // namespace woffin
