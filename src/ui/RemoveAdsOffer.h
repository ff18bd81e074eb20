#pragma once
// What the hub knows of the ad-free period offer: a panel it activates and then slides in. The
// offer itself sits above the screens (rewards/RemoveAdsPanel.h) and implements this.

#include "platform/scene/Component.h"

namespace woffin {

class RemoveAdsOffer : public Component {
 public:
  // The slide-in animation.
  virtual void Show() = 0;
};

}  // namespace woffin
