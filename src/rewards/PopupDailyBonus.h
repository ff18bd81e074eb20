#pragma once
// The daily bonus popup: the seven-day calendar of packs, the coin balance, the plain claim and
// the claim doubled by a rewarded advert, and, while the bonus is not available, a countdown to
// the midnight at which it is. It opens when its object is shown (the main menu's button) and
// closes itself when the countdown runs out. After each claim it raises `notimenu_change` so the
// main menu refreshes its badge.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "rewards/UIDailyBonusPack.h"
#include "ui/UiAdverts.h"

namespace woffin {

class PopupDailyBonus : public Component {
 public:
  static constexpr float kFadeDuration = 0.25f;
  static constexpr float kCoinCountDuration = 0.75f;
  static inline const std::string kX2Placement = "popup_daily_bonus_x2";

  // The rewarded advert of the doubled claim; it must outlive the popup.
  explicit PopupDailyBonus(IUiAdverts& adverts) : adverts_(adverts) {}

  Ref<GameObject> packTransform;  // its children are the packs, in calendar order
  Ref<GameObject> countDownObject;
  Ref<Text> nextRewardTime;
  Ref<CanvasGroup> canvasGroup;
  Ref<Button> claim;
  Ref<Button> claimx2;
  Ref<Text> totalCoinText;
  Ref<Button> closeButton;
  // Found under packTransform each time the popup opens.
  std::vector<Ref<UIDailyBonusPack>> dailyBonusUIPack;
  // The result of the last availability test.
  bool available = false;

  void Show();
  void Close();
  void ClaimButtonPressed();
  void X2BonusPressed();
  Routine TimeUpdate();
  void UpdateCoin(int amount);

  void OnEnable() override;
  void OnDisable() override;
  // Coming back to the game (or leaving it) starts the countdown afresh from the clock.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  // Pays position GetCurrentDay() times `multiplier`, advances the calendar and shows the wait.
  void Claim(int multiplier);
  void MarkPacks();
  void SetButtonsUsable(bool usable);
  void RestartCountdown();
  void WriteCountdown(std::int64_t seconds);
  void CloseButtonPressed();

  IUiAdverts& adverts_;
  RoutineHandle countdown_{};
};

}  // namespace woffin
