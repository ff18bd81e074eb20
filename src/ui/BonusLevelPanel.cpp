/*
 * Both answers to the offer end in Close, which fades the panel out, runs the stored action and
 * hides the object. The isonclick flag is raised there and cleared on the next enable, so a tap
 * during the fade cannot run the ending twice.
 */
#include "ui/BonusLevelPanel.h"

#include "gameplay/LevelBonusUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/UiMotion.h"

namespace woffin {

void BonusLevelPanel::OnEnable() {
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  isonclick = false;
  Show();
}

void BonusLevelPanel::Show() {
  if (_canvasGroup) FadeGroup(*_canvasGroup, 1, kFade);
}

void BonusLevelPanel::WatchAds() {
  const Ref<BonusLevelPanel> self(this);
  // The callback holds a Ref because the panel may be gone when the advert ends: the bonus flag is
  // set regardless, the delayed close only if the panel still exists.
  adverts_.ShowRewardVideo(
      [self] {
        LevelBonusUtility::onBonusLevel = true;
        if (self) self->StartCoroutine(self->CloseLater());
      },
      "bonus_level_play");
}

Routine BonusLevelPanel::CloseLater() {
  co_await Wait(kCloseAfterReward);
  Close();
}

void BonusLevelPanel::Close() {
  if (isonclick) return;
  isonclick = true;
  const Ref<BonusLevelPanel> self(this);
  auto finish = [self] {
    if (!self) return;
    if (self->_closeAction) {
      // Taken first: the action may open the offer again and set a new one.
      auto action = std::move(self->_closeAction);
      self->_closeAction = nullptr;
      action();
    }
    self->gameObject().SetActive(false);
  };
  if (_canvasGroup) FadeGroup(*_canvasGroup, 0, kFade).OnComplete(finish);
  else finish();
}

}  // namespace woffin
