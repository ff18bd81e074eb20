#pragma once
// The not-enough-coins popup: it opens when the player tries to spend more coins than they hold,
// shows the balance and offers 50 coins for one rewarded advert. The popup stays open after the
// reward until the player closes it. The credit is not announced to other panels: counters open
// beneath it keep the old balance until they are shown again. Built with the adverts it asks
// (which must outlive it).

#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/NotEnoughCoinsOffer.h"
#include "ui/UiAdverts.h"

namespace woffin {

class NotEnoughtCoinPanel : public NotEnoughCoinsOffer {
 public:
  static constexpr std::string_view kPlacement = "popup_notenoughcoin_watchads";
  static constexpr int kReward = 50;
  static constexpr float kFade = 0.35f;
  static constexpr float kCountDelay = 0.35f;
  static constexpr float kCountDuration = 0.75f;

  explicit NotEnoughtCoinPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  Ref<Text> _totalCoinText;
  Ref<CanvasGroup> _canvasGroup;

  void Show() override;
  // Asks for the rewarded advert (the popup's advert button).
  void Claim();
  // Fades out, then hides (the popup's close button).
  void Close();

 private:
  void OnRewarded();

  IUiAdverts& adverts_;
};

}  // namespace woffin
