#pragma once
// The skin panels under the screens' canvas `root`, each hidden until opened:
//   - the skin-progress panel ("SkinProgress"): the pending reward large in a pulsing light
//     ("Frame/Reward/Glow/Dog"), the bar ("Frame/Bar", its text "Frame/Bar/Text" and the reward's
//     icon at its end), the claim button ("Frame/Claim", with the advert mark) and the skip
//     button ("Frame/Skip");
//   - the new-skin popup ("NewSkin", "Frame/Close" closes it) over one card per character skin
//     that a new player does not own, in catalogue order;
//   - the card template: the dog large on a tinted plate, its name, and its button ("Button",
//     with the advert mark "Button/AdMark").
// Their rewarded adverts go to `adverts`, which must outlive them.

#include "ads/RewardedAdverts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace woffin {

class GetSkinPanel;
class NewSkinPanel;

GetSkinPanel& BuildSkinProgressPanel(GameObject& root, IRewardedAdverts& adverts);
NewSkinPanel& BuildNewSkinPopup(GameObject& root, IRewardedAdverts& adverts);
// The card of character skin `index` of the catalogue. Its save-file keys follow the loading
// screen's first start: the owned flag under the skin's name ("Husky"), the active flag under
// "active" and the name ("activeHusky").
Template SkinCardTemplate(int index, IRewardedAdverts& adverts);

}  // namespace woffin
