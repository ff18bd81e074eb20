#pragma once
// What the hub knows of the not-enough-coins popup: a panel that opens over the screen that found
// the balance short (the lucky spin, the shop). The popup itself sits above the screens
// (rewards/NotEnoughtCoinPanel.h) and implements this.

#include "platform/scene/Component.h"

namespace woffin {

class NotEnoughCoinsOffer : public Component {
 public:
  // Shows the popup with the balance and fades it in.
  virtual void Show() = 0;
};

// Whether the balance is below `price`; when it is, the hub's not-enough-coins offer opens and
// the refusal sound plays (what every spending button does before it spends).
bool OfferCoinsWhenShort(int price);

}  // namespace woffin
