#pragma once
// The free-coin popup ("FreeCoins") under the screens' canvas `root`: the balance, three step
// cards (a coin pile, its coins, a claimed mark), the countdown, the claim button (bound to
// FreeCoinPanel::PressClaim) and a close button. It starts hidden; its rewarded adverts go to
// `adverts`, which must outlive it.

#include "platform/scene/GameObject.h"
#include "ui/UiAdverts.h"

namespace woffin {

class FreeCoinPanel;

FreeCoinPanel& BuildFreeCoinPopup(GameObject& root, IUiAdverts& adverts);

}  // namespace woffin
