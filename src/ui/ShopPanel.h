#pragma once
// The shop: a full-screen panel with three tabs (dogs, houses, backgrounds), each a scrolling
// list of item views built by its list builder, the coin balance, and a button that grants 50
// coins for a rewarded advert. Opened from the main menu (through the hub) and from the
// level-complete panel.
//
// The shop is the one place where a coin change announced through the `coin_change` event
// reaches the balance: while the panel is shown, UpdateCoin is registered for the event and
// applies the change; a change announced while it is hidden reaches nothing (the complete
// panel's own counter only animates). The shop announces its coin purchases and its coin
// advert that way.
//
// Each time it is shown it shows the balance, and hides the rectangle banner a second later; the
// first time it shows the dogs' tab. Built with the adverts it asks (which must outlive it).

#include <any>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BackgroundShop.h"
#include "ui/HouseShop.h"
#include "ui/SkinShop.h"
#include "ui/UiAdverts.h"

namespace woffin {

class ShopPanel : public Component {
 public:
  static constexpr std::string_view kCoinPlacement = "reward_ads_50coin";
  static constexpr int kCoinReward = 50;
  static constexpr float kCountDuration = 0.75f;
  static constexpr float kBannerHideDelay = 1;

  explicit ShopPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  // Scene values.
  Ref<SkinShop> shopSkin;
  Ref<HouseShop> shopHouse;
  Ref<BackgroundShop> shopBG;
  Ref<Text> CoinText;
  // The shop's full-screen picture: the background in use, following a choice at once.
  Ref<Image> backdrop;
  std::vector<std::string> listSpriteBG;  // the background skins' pictures by index

  // Raised after the player chose a skin (used, or bought), for what shows the chosen skins.
  Event<> SkinChosen;

  // Shows the panel's object (the hub's shop button, the complete panel).
  void ShowPanel();
  // Hides it (the panel's close button).
  void Close();

  // Show the named tab and hide the other two, with the click sound, and rebuild its list.
  void ShowShopSkin();
  void ShowShopHouse();
  void ShowShopBG();
  // The `coin_change` handler: `e` holds the signed change as an int. Applies it to the balance
  // and counts the display from the old balance to the new one.
  void UpdateCoin(const std::any& e);
  // The coin button: a rewarded advert, then `coin_change` with +50.
  void WatchAds100Coin();
  // After a choice: the backdrop shows the background in use, and SkinChosen is raised.
  void FollowChosenSkins();
  // Builds the three lists and shows the background in use while the panel is still hidden, so
  // that the renderer makes their pictures before the shop first opens (the lists are built
  // again then). Nothing without a running player record.
  void BuildAhead();
  // The three tabs' list builders (null where unset), dogs first.
  std::array<ShopListBuilder*, 3> Tabs() const { return {shopSkin.get(), shopHouse.get(), shopBG.get()}; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTab(ShopListBuilder* tab);
  void ShowChosenBackdrop();
  Routine HideBannerLater();

  IUiAdverts& adverts_;
  Ref<ShopListBuilder> shownTab_;
  bool shownBefore_ = false;
};

}  // namespace woffin
