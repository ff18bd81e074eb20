/*
 * Takes the win screen from the reward count-up to the payout. OnEnable fixes CoinCollect and the
 * multiplier; then the continue button, or a watched advert by way of FlyAfterMultiply, leads to
 * FlyingCoin, which starts the coin images and a timed wait before NextLevelAction credits the
 * coins. CoinCollect carries the amount through all these steps, and onAction keeps the
 * multiplying count and the flight from overlapping. Hiding the object runs OnDisable, which
 * undoes the state so that the next showing starts afresh.
 */
#include "ui/CompleteLevelPanel.h"

#include <string>

#include "ads/AdSurfaces.h"
#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "gameplay/LevelBonusUtility.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "services/TrackingClass.h"
#include "skins/GetSkinPanel.h"
#include "ui/InGameOverlay.h"
#include "ui/PlayerRecord.h"
#include "ui/PopupRate.h"
#include "ui/ShopPanel.h"
#include "ui/UIHandler.h"
#include "ui/UiMotion.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {

// Converts the jump height, which is given in world units: 0.2 becomes 20 canvas units.
constexpr float kCanvasUnitsPerWorldUnit = 100;

// A copy of a coin image under the same parent, hidden, at local position zero.
RectTransform* CopyCoinImage(const RectTransform& original) {
  BuildScope scope(original.gameObject().engine());
  GameObject& copy = GameObject::Create(original.gameObject().name(), original.gameObject().parentObject());
  auto& rt = copy.AddComponent<RectTransform>();
  rt.SetAnchors(original.anchorMin(), original.anchorMax());
  rt.SetPivot(original.pivot());
  rt.SetSizeDelta(original.sizeDelta());
  rt.SetAnchoredPosition({0, 0});
  if (const auto* image = original.gameObject().GetComponent<Image>()) {
    auto& picture = copy.AddComponent<Image>();
    picture.SetSprite(image->sprite());
    picture.SetColor(image->color());
    // The copy is decoration only, so it must not catch taps meant for the controls beneath it.
    picture.SetRaycastTarget(false);
    picture.SetPreserveAspect(image->preserveAspect());
  }
  copy.SetActive(false);
  return &rt;
}

EventCallback CoinChangeCallback(CompleteLevelPanel* panel, void (CompleteLevelPanel::*member)(const std::any&)) {
  return EventCallback::Bind(panel, member);
}

}  // namespace

// Both bounds are inclusive: a draw of 20 still gives 4, 21 gives 3, 50 gives 3 and 51 gives 2.
int CompleteLevelPanel::MultiplierOf(int r) {
  if (r <= 20) return 4;
  if (r <= 50) return 3;
  return 2;
}

int CompleteLevelPanel::GetRandom() { return MultiplierOf(Random::Shared().Range(0, 100)); }

void CompleteLevelPanel::SetBonusText(int value) {
  if (bonusCoinText) bonusCoinText->SetText("+" + std::to_string(value));
}

void CompleteLevelPanel::OnEnable() {
  const PlayerData& record = PlayerRecord();
  // Must be set before Show, which counts the bonus text up to this value.
  CoinCollect = WinReward(record.currentLV, LevelBonusUtility::onBonusLevel);
  if (btnUpperCoin) btnUpperCoin->SetActive(true);
  // Scale zero keeps the continue button out of sight until ShowContinue grows it.
  if (_taptoContinue) _taptoContinue->transform().SetLocalScale(Vector3::zero());
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  Show();
  if (totalCoinText) totalCoinText->SetText(std::to_string(record.coins));
  bonusMultiplier = GetRandom();
  if (multiCoinText) multiCoinText->SetText("x" + std::to_string(bonusMultiplier));
  StartCoroutine(ShowContinueLater());
  EventDispatcher<GameEvent>::Instance().RegisterEvent(GameEvent::coin_change,
                                                       CoinChangeCallback(this, &CompleteLevelPanel::OnCoinChange));
  TrackingClass::LevelEndTracking("win_game", true, LevelBonusUtility::onBonusLevel);
}

void CompleteLevelPanel::Show() {
  OpenedCompletePanel.Invoke();
  if (CanvasGroup* group = _canvasGroup.get())
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, _fadeDuration);
  if (Text* text = bonusCoinText.get()) CountText(*text, text, 0, CoinCollect, kCountDuration, "+").SetDelay(kCountDelay);
  const PlayerData& record = PlayerRecord();
  // The check for a count above zero is needed because 0 % 15 is also 0. The prompt comes at 15,
  // 30, 45 and so on, as long as the saved Rate value is not positive.
  if (record.levelCompleteCounts > 0 && record.levelCompleteCounts % kRateEvery == 0 &&
      Stores::SaveFile().LoadInt(keys::Rate, 0) <= 0 && popupRate) {
    popupRate->gameObject().SetActive(true);
    popupRate->Show();
  }
}

Routine CompleteLevelPanel::ShowContinueLater() {
  co_await Wait(kContinueAfter);
  ShowContinue();
}

void CompleteLevelPanel::ShowContinue() {
  if (!_taptoContinue) return;
  // Bound only now, so a tap during the opening wait does not reach FlyingCoin. OnDisable clears
  // the click list; without that, each showing would add one more handler.
  _taptoContinue->onClick() += Delegate<>::Bind(this, &CompleteLevelPanel::FlyingCoin);
  Transform& control = _taptoContinue->transform();
  control.SetLocalScale(Vector3::zero());
  DOScale(control, 1.0f, kContinueGrow);
}

// Raises CoinCollect itself to the multiplied amount, so the later flight and payout need not know
// about the multiplier. With 30 coins and a multiplier of 3, the tween runs from 30 to 90 and the
// bonus text follows it.
void CompleteLevelPanel::X2Coin() {
  if (onAction) return;
  const Ref<CompleteLevelPanel> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (!self) return;
        CompleteLevelPanel& panel = *self;
        if (panel.btnUpperCoin) panel.btnUpperCoin->SetActive(false);
        // Blocks FlyingCoin while the number is still climbing; a flight started now would pay a
        // half-counted amount.
        panel.onAction = true;
        // The advert is watched: a kill from now on still pays the multiplied reward.
        PlayerDataManager& manager = PlayerDataManager::Instance();
        // A level of 0 means there is no pending win to change. The product is taken before the
        // tween starts to move CoinCollect.
        if (const int won = manager._playerData.pendingWin.level; won != 0)
          manager.ChangePendingWin(won, panel.CoinCollect * panel.bonusMultiplier);
        CompleteLevelPanel* p = &panel;
        Tweens::To<int>(
            panel, [p] { return p->CoinCollect; },
            [p](int v) {
              p->CoinCollect = v;
              p->SetBonusText(v);
            },
            panel.CoinCollect * panel.bonusMultiplier, kMultiplyCount)
            .OnComplete([p] {
              // Must be released before the delayed flight, since FlyingCoin returns at once while
              // it is set. If the player taps continue during that short wait, the tap starts the
              // flight and the delayed call then finds the flag set and does nothing.
              p->onAction = false;
              p->StartCoroutine(p->FlyAfterMultiply());
            });
      },
      "x2Coin");
}

Routine CompleteLevelPanel::FlyAfterMultiply() {
  co_await Wait(kFlyAfterMultiply);
  FlyingCoin();
}

void CompleteLevelPanel::FlyingCoin() {
  if (onAction) return;
  onAction = true;
  const int n = CoinCollect / 10;
  const std::vector<RectTransform*> coins = GetPool(n);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    RectTransform& coin = *coins[i];
    coin.gameObject().SetActive(true);
    // Without a target the coin's end point is its own position, so it hops in place.
    const Vector2 end = TargetCoinPosition ? AnchoredPositionAt(coin, CanvasPositionOf(*TargetCoinPosition))
                                           : coin.anchoredPosition();
    JumpAnchored(coin, end, kCoinJump * kCanvasUnitsPerWorldUnit, kCoinFlight)
        .SetDelay(static_cast<float>(i) * kCoinStagger)
        .OnComplete([] { PlayUiSfx(AudioClipId::takeCoinByAds); });
  }
  // Only the label moves here. The record keeps its old coins until NextLevelAction pays.
  if (Text* total = totalCoinText.get()) {
    const int coinsNow = PlayerRecord().coins;
    CountText(*total, total, coinsNow, coinsNow + CoinCollect, static_cast<float>(n) * kTotalCountPerCoin, "")
        .SetDelay(kTotalCountDelay);
  }
  StartCoroutine(EndLater(static_cast<float>(n) * kTotalCountPerCoin + 0.5f + 0.75f));
}

Routine CompleteLevelPanel::EndLater(float seconds) {
  co_await Wait(seconds);
  NextLevelAction();
}

// With 5 hidden images and a count of 9, the result is those 5 followed by 4 copies. A count of
// zero or less gives an empty list, and the result may fall short of the count when the pool has
// no first image to copy.
std::vector<RectTransform*> CompleteLevelPanel::GetPool(int count) {
  std::vector<RectTransform*> out;
  if (count <= 0) return out;
  for (const auto& coin : flyingCoins) {
    if (static_cast<int>(out.size()) == count) break;
    if (coin && !coin->gameObject().activeSelf()) out.push_back(coin.get());
  }
  RectTransform* first = flyingCoins.empty() ? nullptr : flyingCoins.front().get();
  while (first != nullptr && static_cast<int>(out.size()) < count) {
    RectTransform* rt = CopyCoinImage(*first);
    // Remembered so that OnDisable can destroy it; ResetPool handles only the images in
    // flyingCoins.
    copies_.push_back(rt);
    out.push_back(rt);
  }
  return out;
}

void CompleteLevelPanel::ResetPool() {
  for (const auto& coin : flyingCoins) {
    if (!coin) continue;
    // The tween has to die first, or a jump still running would move the coin away from the
    // position set next.
    Tweens::Kill(coin->gameObject());
    coin->SetAnchoredPosition({0, 0});
    coin->gameObject().SetActive(false);
  }
}

// Pays at once while the panel is still fading; the fade's end hides the object, which in turn
// runs OnDisable.
void CompleteLevelPanel::NextLevelAction() {
  const Ref<GameObject> self(&gameObject());
  if (CanvasGroup* group = _canvasGroup.get())
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, kEndFade)
        .OnComplete([self] {
          if (self) self->SetActive(false);
        });
  if (skinPanel) {
    skinPanel->gameObject().SetActive(true);
    skinPanel->ShowPanel();
  }
  // The reward is paid now: the pending win owes it no more, in the same write as the coins.
  PlayerRecord().pendingWin.coins = 0;
  // UpdateCoin changes the player's coins itself, so exactly one of the two branches may run, or
  // the reward would be paid twice.
  if (InGameOverlay* overlay = InGameOverlay::Instance.get()) overlay->UpdateCoin(CoinCollect);
  else PlayerDataManager::Instance().ChangPlayerCoin(CoinCollect);
}

void CompleteLevelPanel::OnCoinChange(const std::any& param) {
  // The pointer form of any_cast gives null for a payload that is not an int, so such an event is
  // ignored instead of throwing.
  if (const int* delta = std::any_cast<int>(&param)) UpdateCoin(*delta);
}

// Animates the label from the recorded coins to that number plus delta, without touching the
// record.
void CompleteLevelPanel::UpdateCoin(int delta) {
  Text* total = totalCoinText.get();
  if (total == nullptr) return;
  const int coins = PlayerRecord().coins;
  CountText(*total, total, coins, coins + delta, kCountDuration, "");
}

void CompleteLevelPanel::OpenShop() {
  AdSurfaces::current().HideBannerRectangle();
  if (!shopPanel) return;
  shopPanel->ShowPanel();
  shopPanel->ShowShopSkin();
}

// Clears onAction, which FlyingCoin leaves set; otherwise the next showing would refuse both the
// advert and the flight.
void CompleteLevelPanel::OnDisable() {
  onAction = false;
  CoinCollect = kWinReward;
  SetBonusText(0);
  ResetPool();
  for (const auto& copy : copies_)
    if (copy) Destroy(&copy->gameObject());
  copies_.clear();
  if (_taptoContinue) _taptoContinue->onClick().Clear();
  // Built from the same object and member as in OnEnable, so each showing pairs one registration
  // with one removal.
  EventDispatcher<GameEvent>::Instance().RemoveEvent(GameEvent::coin_change,
                                                     CoinChangeCallback(this, &CompleteLevelPanel::OnCoinChange));
}

}  // namespace woffin
