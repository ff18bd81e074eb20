#pragma once
// What the shop's three item views (ShopUnit, ShopHouseUnit, ShopBgUnit) share: one skin of
// one kind, showing a mark that it is in use, a button to use it, or two buttons to buy it for
// 500 coins or for one rewarded advert. Every purchase and every choice rebuilds the tab
// (the view's list builder), so that each view shows the record as it then is.
//
// A coin purchase takes its coins through the `coin_change` event, which only the shown shop
// applies to the balance (ShopPanel): a view works only inside a shown shop.
// House and background views add their button listeners once, when created; the character view
// overrides that (ShopUnit.h).

#include <string_view>

#include "core/Enumerations.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player_data/ETypeSkin.h"
#include "skins/SkinUnit.h"

namespace woffin {

class ShopListBuilder;

class ShopItemView : public Component {
 public:
  // Every skin not owned costs this much, whatever its catalogue entry says.
  static constexpr int kCoinPrice = 500;
  static constexpr std::string_view kAdvertPlacement = "unlock_skin_byAds";

  // Template values.
  Ref<Button> useBtn;
  Ref<Button> buywCoinBtn;
  Ref<Button> buywAdsBtn;
  Ref<GameObject> selected;  // shown while the skin is in use
  Ref<Image> iconSkin;

  // Set up by Initialize.
  int idSkin = 0;
  SkinUnit dataSkin;

  virtual ETypeSkin Kind() const = 0;

  // Sets the view up for skin `id` of the builder's list.
  void Initialize(int id, ShopListBuilder& builder);
  // The skin's entry in the ownership table of its kind is above 0.
  bool SkinIsUnlock() const;
  // The skin is the one in use: for a character, the male or the female choice.
  bool InUse() const;
  void UnlockWithCoin();
  void UnlockWithAds();
  void Unlock();
  // Makes the skin the one in use, then rebuilds the tab.
  void Select();

  void Awake() override { AddListeners(); }

 protected:
  // Whether a purchase already started on this view stops another (the character view's guard).
  virtual bool PurchaseBlocked() const { return false; }
  virtual void PurchaseStarted() {}
  // Index-dependent looks beyond the icon.
  virtual void ShowEntry() {}
  void AddListeners();
  void RemoveListeners();
  ShopListBuilder* builder() const { return builder_.get(); }

 private:
  Ref<ShopListBuilder> builder_;
};

// Owns skin `id` of `kind` and makes it the one in use: a character by its entry's gender, a
// house or a background as the choice of its kind.
void UnlockAndChoose(ETypeSkin kind, int id, woffin::Gender gender);
void ChooseSkin(ETypeSkin kind, int id, woffin::Gender gender);

}  // namespace woffin
