#pragma once
// Plays the button click whenever the button on its object is clicked.

#include "platform/scene/Component.h"

namespace woffin {

class ButtonClick : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();
};

}  // namespace woffin
