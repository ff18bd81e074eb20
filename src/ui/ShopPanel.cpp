/*
 * Runs the shop while it is on screen: it switches between the tabs, applies announced coin
 * changes to the balance and keeps the backdrop on the chosen background. Enabling the panel
 * registers the coin handler and rebuilds the current tab; disabling it unregisters the handler. A
 * tab's list reports a choice back through FollowChosenSkins, which passes it on to outside
 * listeners.
 */
#include "ui/ShopPanel.h"

#include "ads/AdSurfaces.h"
#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"
#include "skins/ChosenSkin.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/PlayerRecord.h"
#include "ui/UIHandler.h"
#include "ui/UiMotion.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {
// Registering and removing both build their callback here, so that the two match and the removal
// finds what was registered.
EventCallback CoinChangeCallback(ShopPanel* panel) { return EventCallback::Bind(panel, &ShopPanel::UpdateCoin); }
}  // namespace

void ShopPanel::ShowPanel() { gameObject().SetActive(true); }

void ShopPanel::Close() { gameObject().SetActive(false); }

void ShopPanel::OnEnable() {
  // A change of zero leaves the balance alone and writes it to the label.
  UpdateCoin(0);
  EventDispatcher<GameEvent>::Instance().RegisterEvent(GameEvent::coin_change, CoinChangeCallback(this));
  StartCoroutine(HideBannerLater());
  ShowChosenBackdrop();
  if (!shownBefore_) {
    shownBefore_ = true;
    ShowShopSkin();
  } else if (ShopListBuilder* tab = shownTab_.get()) {
    // Rebuilt, not kept as last built: a skin won since (the lucky spin, the skin-progress
    // reward) must not be offered for sale again, nor a choice made since be shown as before.
    tab->Init();
  }
}

void ShopPanel::OnDisable() {
  // The shop hid the rectangle banner; if it closes over a visible level-complete panel, the
  // banner is brought back for that panel.
  if (UIHandler* hub = UIHandler::instance.get(); hub != nullptr && hub->_completePanel &&
                                                  hub->_completePanel->gameObject().activeInHierarchy())
    AdSurfaces::current().ShowBannerRectangle();
  PlayClickSound();
  EventDispatcher<GameEvent>::Instance().RemoveEvent(GameEvent::coin_change, CoinChangeCallback(this));
}

Routine ShopPanel::HideBannerLater() {
  co_await Wait(kBannerHideDelay);
  AdSurfaces::current().HideBannerRectangle();
}

void ShopPanel::ShowShopSkin() { ShowTab(shopSkin.get()); }
void ShopPanel::ShowShopHouse() { ShowTab(shopHouse.get()); }
void ShopPanel::ShowShopBG() { ShowTab(shopBG.get()); }

// Passing null hides all the tabs that are set and leaves shownTab_ at the last real one, which
// the next opening rebuilds.
void ShopPanel::ShowTab(ShopListBuilder* tab) {
  for (ShopListBuilder* each : Tabs())
    if (each != nullptr) each->gameObject().SetActive(each == tab);
  PlayClickSound();
  if (tab == nullptr) return;
  tab->Init();
  shownTab_ = tab;
}

void ShopPanel::UpdateCoin(const std::any& e) {
  // The cast gives null unless the payload is exactly an int, so a change sent as another number
  // type is ignored.
  const int* change = std::any_cast<int>(&e);
  if (change == nullptr) return;
  // Read before the change is applied, as the starting point of the count: 700 coins and a change
  // of -500 count from 700 down to 200.
  const int before = PlayerRecord().coins;
  if (*change > 0) PlayUiSfx(AudioClipId::takeCoinByAds);
  PlayerDataManager::Instance().ChangPlayerCoin(*change);
  Text* text = CoinText.get();
  if (text == nullptr) return;
  // The balance saturates at the ends of int: the count ends on what it is.
  const int after = PlayerRecord().coins;
  // Stops a count still running from an earlier change, which would otherwise write to the same
  // label as the new one.
  Tweens::Kill(*text);
  text->SetText(std::to_string(before));
  CountText(*text, text, before, after, kCountDuration);
}

void ShopPanel::WatchAds100Coin() {
  // The callback captures nothing, so it does not depend on this panel still existing.
  adverts_.ShowRewardVideo([] { EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::coin_change, kCoinReward); },
                           std::string(kCoinPlacement));
}

void ShopPanel::FollowChosenSkins() {
  ShowChosenBackdrop();
  SkinChosen.Invoke();
}

void ShopPanel::BuildAhead() {
  if (!PlayerDataManager::HasInstance()) return;
  ShowChosenBackdrop();
  for (ShopListBuilder* list : Tabs())
    if (list != nullptr) list->Init();
}

void ShopPanel::ShowChosenBackdrop() {
  if (!backdrop) return;
  // Without a picture for the choice, the backdrop keeps the one it has.
  if (const std::string* picture = ChosenLook(listSpriteBG, SkinChoice::Background)) backdrop->SetSprite(*picture);
}

}  // namespace woffin
