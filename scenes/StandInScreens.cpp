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
  if (bonusChoice_ == BonusChoice::Decline || AdsManager::instance == nullptr) {
    Note("bonus declined");
    CloseOffer(close);
    return;
  }
  StartCoroutine(WatchBonusAdvert(close));
}

void StandInScreens::CloseOffer(const std::shared_ptr<std::function<void()>>& close) {
  if (!*close) return;
  std::function<void()> action = std::move(*close);
  *close = nullptr;
  action();
}

Routine StandInScreens::WatchBonusAdvert(std::shared_ptr<std::function<void()>> close) {
  // The player taps the offer's button once the advert of "next" (if any) has closed.
  co_await WaitUntil([] { return AdsManager::instance == nullptr || !AdsManager::instance->isShowingAd; });
  if (AdsManager::instance == nullptr) {
    CloseOffer(close);
    co_return;
  }
  AdsManager::instance->ShowRewardVideo(
      [this, close] {
        LevelBonusUtility::onBonusLevel = true;
        Note("bonus accepted");
        CloseOffer(close);
      },
      "bonus_level_play",
      // No advert to watch: the offer closes as if declined.
      [this, close] {
        Note("bonus declined: no advert");
        CloseOffer(close);
      });
  // An advert closed without its reward leaves the panel open: the player closes it.
  co_await WaitRealtime(kGiveUpOnBonusAdvert);
  if (*close) {
    Note("bonus declined: the advert did not pay");
    CloseOffer(close);
  }
}

}  // namespace woffin
