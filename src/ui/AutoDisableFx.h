#pragma once
// An effect that hides itself `disableTime` seconds after each time it is shown.

#include "platform/scene/Component.h"

namespace woffin {

class AutoDisableFx : public Component {
 public:
  float disableTime = 1;

  void OnEnable() override;
  void Hide();

 private:
  Routine HideLater();
};

}  // namespace woffin
