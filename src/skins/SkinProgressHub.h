#pragma once
// What the skin-progress panel asks of the UI hub above it: going on to the next level once the
// player has dismissed the panel (the hub raises its `NextClicked`). ui/UIHandler implements it.

namespace woffin {

class ISkinProgressHub {
 public:
  virtual ~ISkinProgressHub() = default;
  virtual void OnNextButtonClick() = 0;
};

}  // namespace woffin
