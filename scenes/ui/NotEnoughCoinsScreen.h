#pragma once
// The not-enough-coins popup ("NotEnoughCoins") under the screens' canvas `root`: the balance, the
// offer of 50 coins, the advert button (bound to NotEnoughtCoinPanel::Claim) and the close button
// at "Frame/Close" (NotEnoughtCoinPanel::Close). The whole popup fades through its canvas group.
// It starts hidden; its rewarded adverts go to `adverts`, which must outlive it.

#include "platform/scene/GameObject.h"
#include "ui/UiAdverts.h"

namespace woffin {

class NotEnoughtCoinPanel;

NotEnoughtCoinPanel& BuildNotEnoughCoinsPopup(GameObject& root, IUiAdverts& adverts);

}  // namespace woffin
