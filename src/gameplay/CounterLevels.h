#pragma once
// Asks for an interstitial at "next_click" each time the player moves on, except after a level
// whose number is a multiple of 10.

#include "platform/scene/Component.h"

namespace woffin {

class ILevelScreens;

class CounterLevels : public Component {
 public:
  void Wire(ILevelScreens* uIHandler) { _uIHandler = uIHandler; }

  // Reads `currentLV` at the moment it runs (the hub's NextClicked listeners run in the order
  // they were added).
  void TryShowAD();

  void OnEnable() override;
  void OnDisable() override;

 private:
  ILevelScreens* _uIHandler = nullptr;
};

}  // namespace woffin
