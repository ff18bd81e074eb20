#pragma once
// The shop ("Shop") under the screens' canvas `root`: the background in use over the whole
// screen, the coin balance ("Top/Coins/Amount"), the coin advert button ("Top/CoinAdvert"), the
// close button ("Top/Close"), and in its frame the three tab buttons ("Frame/Tabs/Dogs",
// "Frame/Tabs/Houses", "Frame/Tabs/Backgrounds") over the three tabs ("Frame/Dogs",
// "Frame/Houses", "Frame/Backgrounds"). Each tab is a scrolling list ("<tab>/List", its cards
// under "<tab>/List/Content") of cards named by kind and index ("Dog 3", "House 1",
// "Background 0"), each with its picture and either the in-use mark ("InUse") or the use
// button ("Use") or the two purchase buttons ("Buy", 500 coins, and "Advert"). It starts hidden;
// its rewarded adverts go to `adverts`, which must outlive it.

#include "platform/scene/GameObject.h"
#include "ui/UiAdverts.h"

namespace woffin {

class ShopPanel;

ShopPanel& BuildShopPanel(GameObject& root, IUiAdverts& adverts);

}  // namespace woffin
