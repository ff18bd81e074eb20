/*
 * Shows the player record's level and coins, and is also a way to change the coins: both update
 * methods write the delta to the record themselves. The number on screen lives in shown_ and its
 * running animation in count_, which each update kills before it sets a new value.
 */
#include "ui/InGameOverlay.h"

#include <string>

#include "gameplay/LevelBonusUtility.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"
#include "ui/UiSound.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"

namespace woffin {

namespace {
PlayerDataManager& Manager() { return PlayerDataManager::Instance(); }
}  // namespace

void InGameOverlay::Awake() {
  Instance = this;
  shown_ = Manager()._playerData.coins;
  if (_coinText) _coinText->SetText(std::to_string(shown_));
}

void InGameOverlay::OnDestroy() {
  // Cleared only if it still points here, so a newer overlay keeps its registration.
  if (Instance.get() == this) Instance = nullptr;
}

void InGameOverlay::OnEnable() { UpdateCoin(0); }

void InGameOverlay::Start() {
  SetLevelText();
  ChangeLevelIndexText();
}

void InGameOverlay::SetLevelText() {
  _index = Manager()._playerData.currentLV;
  ChangeLevelIndexText();
}

void InGameOverlay::ChangeLevelIndexText() {
  if (!_text) return;
  // The bonus label needs both conditions: with the flag set, level 20 shows it and level 21 shows
  // its number.
  if (_index % 10 != 0 || !LevelBonusUtility::onBonusLevel)
    _text->SetText(LocalisedText(texts::kLevelWord) + " " + std::to_string(_index));
  else
    _text->SetText(LocalisedText(texts::kBonusLevel));
}

void InGameOverlay::UpdateCoin(int delta) {
  // Read before the credit to give the count its start: 100 coins and a delta of 50 run from 100
  // to 150. A delta of 0 just refreshes the label.
  const int c = Manager()._playerData.coins;
  if (delta > 0) PlayUiSfx(AudioClipId::takeCoinByAds);
  Manager().ChangPlayerCoin(delta);
  count_.Kill();
  shown_ = c;
  Text* text = _coinText.get();
  if (text == nullptr) return;
  text->SetText(std::to_string(c));
  const int end = Manager()._playerData.coins;  // c + delta, saturated as the record is
  count_ = Tweens::To<int>(
      *text, [this] { return shown_; },
      [this, text](int v) {
        shown_ = v;
        text->SetText(std::to_string(v));
      },
      end, kCountDuration);
}

void InGameOverlay::UpdateCoinNoAnim(int delta) {
  count_.Kill();
  // Summed before the record changes; afterwards the delta would be counted twice.
  shown_ = Manager()._playerData.coins + delta;
  if (_coinText) _coinText->SetText(std::to_string(shown_));
  Manager().ChangPlayerCoin(delta);
}

void InGameOverlay::WatchAds() {
  const Ref<InGameOverlay> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (self) self->UpdateCoin(kAdvertCoins);
      },
      "watch_ads_50_coin_gameplay");
}

}  // namespace woffin
