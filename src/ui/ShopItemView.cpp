/*
 * Drives one shop card: it shows whether its skin is locked, owned or in use, and carries out
 * buying and choosing it. Both purchase paths end in Unlock, which records ownership and goes on
 * to Select; Select writes the choice, has the list builder rebuild the tab and lets the shop
 * refresh what shows the chosen skins. That rebuild replaces this very card, so code running after
 * it must not expect the card to stay on screen.
 */
#include "ui/ShopItemView.h"

#include <string>

#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "player_data/PlayerDataManager.h"
#include "player_data/SkinSaver.h"
#include "skins/GameSkins.h"
#include "ui/NotEnoughCoinsOffer.h"
#include "ui/PlayerRecord.h"
#include "ui/ShopListBuilder.h"
#include "ui/ShopPanel.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {

void ShowPart(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void ShowPart(const Ref<Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// Characters have two separate choices, one per gender, so choosing a female skin leaves the male
// choice as it was; the other kinds ignore `gender`.
void ChooseSkin(ETypeSkin kind, int id, woffin::Gender gender) {
  PlayerDataManager& manager = PlayerDataManager::Instance();
  switch (kind) {
    case ETypeSkin::Character:
      if (gender == Gender::Female) SkinSaver::SaveFemaleSkinIndex(id);
      else SkinSaver::SaveMaleSkinIndex(id);
      break;
    case ETypeSkin::House: manager.ChangeCurrentSkinHouse(id); break;
    case ETypeSkin::Background: manager.ChangeCurrentSkinBg(id); break;
  }
}

// Needs no view, so a reward can still be granted after its card is gone. It rebuilds no list.
void UnlockAndChoose(ETypeSkin kind, int id, woffin::Gender gender) {
  PlayerDataManager::Instance().ChangeDataSkin(kind, id, 1);
  ChooseSkin(kind, id, gender);
}

void ShopItemView::Initialize(int id, ShopListBuilder& builder) {
  idSkin = id;
  builder_ = &builder;
  // An id without a catalogue entry gets a default SkinUnit instead of failing.
  dataSkin = CurrentSkinConfig().GetSkinByTypeAndIndex(Kind(), id).value_or(SkinUnit{});
  if (iconSkin) iconSkin->SetSprite(dataSkin.icon);
  // Runs after idSkin and dataSkin are set, because an override picks its looks by them.
  ShowEntry();
  // All four parts are hidden first, so whatever the template had active, only the parts for the
  // current state end up shown.
  ShowPart(useBtn, false);
  ShowPart(buywCoinBtn, false);
  ShowPart(buywAdsBtn, false);
  ShowPart(selected, false);
  if (SkinIsUnlock()) {
    if (InUse()) ShowPart(selected, true);
    else ShowPart(useBtn, true);
  } else {
    ShowPart(buywCoinBtn, true);
    ShowPart(buywAdsBtn, true);
  }
}

bool ShopItemView::SkinIsUnlock() const { return PlayerDataManager::Instance().GetDataSkin(Kind(), idSkin) > 0; }

bool ShopItemView::InUse() const {
  const PlayerData& record = PlayerRecord();
  switch (Kind()) {
    case ETypeSkin::Character: return idSkin == record.currentSkinMale || idSkin == record.currentSkinFemale;
    case ETypeSkin::House: return idSkin == record.currentSkinHouse;
    case ETypeSkin::Background: return idSkin == record.currentSkinBG;
  }
  // Reached only by a kind that has no case above.
  return false;
}

void ShopItemView::UnlockWithCoin() {
  if (PurchaseBlocked()) return;
  // Ends the purchase before anything is unlocked when the balance is below the price.
  if (OfferCoinsWhenShort(kCoinPrice)) return;
  PurchaseStarted();
  PlayClickSound();
  Unlock();
  // The price travels as a negative change: with 700 coins, -500 leaves 200.
  EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::coin_change, -kCoinPrice);
}

void ShopItemView::UnlockWithAds() {
  if (PurchaseBlocked()) return;
  ShopListBuilder* list = builder();
  if (list == nullptr) return;
  PlayClickSound();
  const Ref<ShopItemView> self(this);
  // Copied now, because the callback may run when the view, and its fields with it, no longer
  // exists.
  const ETypeSkin kind = Kind();
  const int id = idSkin;
  const Gender gender = dataSkin.gender;
  list->adverts().ShowRewardVideo(
      [self, kind, id, gender] {
        if (ShopItemView* view = self.get()) {
          // The guard is set only once the reward arrives, so an advert that gives none leaves the
          // card open to another try.
          view->PurchaseStarted();
          view->Unlock();
        } else {
          // The view went while the advert played: the reward is the player's all the same.
          UnlockAndChoose(kind, id, gender);
        }
      },
      std::string(kAdvertPlacement));
}

void ShopItemView::Unlock() {
  PlayerDataManager::Instance().ChangeDataSkin(Kind(), idSkin, 1);
  Select();
}

void ShopItemView::Select() {
  PlayClickSound();
  ChooseSkin(Kind(), idSkin, dataSkin.gender);
  if (ShopListBuilder* list = builder()) {
    // Marks this view for destruction at the end of the frame; the rest of the handler still runs
    // on a live object.
    list->Init();
    if (ShopPanel* shop = list->shopPanel.get()) shop->FollowChosenSkins();
  }
}

void ShopItemView::AddListeners() {
  if (useBtn) useBtn->onClick() += Delegate<>::Bind(this, &ShopItemView::Select);
  if (buywCoinBtn) buywCoinBtn->onClick() += Delegate<>::Bind(this, &ShopItemView::UnlockWithCoin);
  if (buywAdsBtn) buywAdsBtn->onClick() += Delegate<>::Bind(this, &ShopItemView::UnlockWithAds);
}

void ShopItemView::RemoveListeners() {
  // Clear drops every listener of the button, including any added by other code.
  for (const Ref<Button>* button : {&useBtn, &buywCoinBtn, &buywAdsBtn})
    if (*button) (*button)->onClick().Clear();
}

}  // namespace woffin
