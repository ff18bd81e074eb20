#include "scenes/StandInScreens.h"

#include <memory>

#include "ads/AdsManager.h"
#include "gameplay/LevelBonusUtility.h"
#include "gameplay/LevelHandler.h"
#include "player_data/PlayerDataManager.h"
#include "services/TrackingClass.h"

namespace woffin {

void StandInScreens::Start() {
  // The main menu's play action.
  const int level = PlayerDataManager::Instance()._playerData.currentLV;
  TrackingClass::LevelStartTracking(level, level % 9 == 0 && LevelBonusUtility::onBonusLevel);
  if (LevelHandler* handler = levelHandler_.get()) handler->SpawnCurrentLevel();
}

void StandInScreens::ChangeCompletePanelState(bool state) {
  if (!state) return;
  StopCoroutine(pendingNext_);
  pendingNext_ = StartCoroutine(NextAfterWin());
}

Routine StandInScreens::NextAfterWin() {
  co_await Wait(kNextAfterWin);
  TrackingClass::LevelEndTracking("win_game", true, LevelBonusUtility::onBonusLevel);
  pendingNext_ = {};
  NextClicked();
}

void StandInScreens::OpenLoseLevelPanel() { RestartClicked(); }

void StandInScreens::OfferBonusLevel(std::function<void()> closeAction) {
  Note("bonus offered");
  auto close = std::make_shared<std::function<void()>>(std::move(closeAction));
  auto closeOnce = [close] {
    if (!*close) return;
    std::function<void()> action = std::move(*close);
    *close = nullptr;
    action();
  };
  if (bonusChoice_ == BonusChoice::Decline || AdsManager::instance == nullptr) {
    Note("bonus declined");
    closeOnce();
    return;
  }
  AdsManager::instance->ShowRewardVideo(
      [this, closeOnce] {
        LevelBonusUtility::onBonusLevel = true;
        Note("bonus accepted");
        closeOnce();
      },
      "bonus_level_play",
      // No advert to watch: the offer closes as if declined.
      [this, closeOnce] {
        Note("bonus declined: no advert");
        closeOnce();
      });
}

}  // namespace woffin
