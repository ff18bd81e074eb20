#include "rewards/NotEnoughtCoinPanel.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "ui/PlayerRecord.h"
#include "ui/UiMotion.h"

namespace woffin {

void NotEnoughtCoinPanel::Show() {
  gameObject().SetActive(true);
  if (_canvasGroup) {
    Tweens::Kill(*_canvasGroup);  // a closing fade still under way would hide the popup again
    _canvasGroup->SetAlpha(0);
    FadeGroup(*_canvasGroup, 1, kFade);
  }
  if (_totalCoinText) _totalCoinText->SetText(std::to_string(PlayerRecord().coins));
}

void NotEnoughtCoinPanel::Claim() {
  const Ref<NotEnoughtCoinPanel> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (self) self->OnRewarded();
      },
      std::string(kPlacement));
}

void NotEnoughtCoinPanel::OnRewarded() {
  const int c = PlayerRecord().coins;
  // The count is bound to the panel, not to its fade, so that closing does not stop the credit.
  CountText(*this, _totalCoinText.get(), c, c + kReward, kCountDuration)
      .SetDelay(kCountDelay).OnStart([] { PlayerDataManager::Instance().ChangPlayerCoin(kReward); });
}

void NotEnoughtCoinPanel::Close() {
  if (!_canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  Tweens::Kill(*_canvasGroup);
  const Ref<NotEnoughtCoinPanel> self(this);
  FadeGroup(*_canvasGroup, 0, kFade).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}

}  // namespace woffin
