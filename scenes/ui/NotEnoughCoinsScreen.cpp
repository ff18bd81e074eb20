/*
 * Builds the popup's object tree from the top down: the kit's frame, the panel component, then the
 * labels and buttons. The widgets either fill the panel's raw pointers or call its methods on a
 * click. Panel, canvas group and widgets all hang under the one popup object, so these links stay
 * inside a single tree.
 */
#include "scenes/ui/NotEnoughCoinsScreen.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"

namespace woffin {

using namespace ui_kit;

NotEnoughtCoinPanel& BuildNotEnoughCoinsPopup(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "NotEnoughCoins", "Not enough coins", {900, 820}, colors::gold),
                                texts::kNotEnoughCoins);
  GameObject& frame = FrameOf(popup);
  // Added before the widgets because both click delegates below bind to its address.
  auto& panel = popup.AddComponent<NotEnoughtCoinPanel>(adverts);
  panel._canvasGroup = &popup.AddComponent<CanvasGroup>();

  GameObject& total = Box(frame, "Total", {0.5f, 1}, {0, -180}, {420, 100});
  AddImage(Box(total, "CoinIcon", {0, 0.5f}, {50, 0}, {90, 90}), colors::white, "ui/coin");
  panel._totalCoinText = &Label(total, "Coins", "0", {0, 0.5f}, {250, 0}, {300, 90}, 64, colors::ink);
  // kReward goes into the built-in caption and again as the argument of the translated text, so
  // the two name the same amount, as does the claim button.
  Localised(Label(frame, "Note", "Watch an advert\nfor " + std::to_string(NotEnoughtCoinPanel::kReward) + " coins",
        {0.5f, 0.5f}, {0, 20}, {800, 150}, 46, colors::woodDark, false), texts::kAdvertForCoins, std::to_string(NotEnoughtCoinPanel::kReward));

  // The caption is just a plus sign and a number, so unlike Close it is bound to no translated
  // text.
  Button& claim = MakeButton(frame, "Claim", "+" + std::to_string(NotEnoughtCoinPanel::kReward), {0.5f, 0},
                             {-190, 110}, {340, 140}, colors::green, 60);
  Localised(Badge(claim.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  claim.onClick() += Delegate<>::Bind(&panel, &NotEnoughtCoinPanel::Claim);
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {190, 110}, {320, 140}, colors::red, 56),
                            texts::kClose);
  close.onClick() += Delegate<>::Bind(&panel, &NotEnoughtCoinPanel::Close);
  popup.SetActive(false);
  return panel;
}

}  // namespace woffin
