/*
 * Shows the bonus calendar and pays a claim, either straight from a press or after a rewarded
 * advert. Both ways meet in Claim, which credits the coins, stamps the time, advances the
 * position, repaints the packs and starts the wait. The stored state behind DailyBonusUtility
 * decides whether a press counts, not the popup's own flag. One countdown routine runs at a time
 * and is started again from the clock.
 */
#include "rewards/PopupDailyBonus.h"

#include <memory>

#include "core/DateTimeUtility.h"
#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "platform/clock/DateTime.h"
#include "ui/UiMotion.h"
#include "player_data/PlayerDataManager.h"
#include "rewards/DailyBonusUtility.h"
#include "services/TrackingClass.h"
#include "ui/PlayerRecord.h"
#include "ui/UiSound.h"

namespace woffin {

void PopupDailyBonus::Show() { gameObject().SetActive(true); }

void PopupDailyBonus::OnEnable() {
  if (totalCoinText) totalCoinText->SetText(std::to_string(PlayerRecord().coins));
  available = DailyBonusUtility::Available();
  if (countDownObject) countDownObject->SetActive(!available);
  SetButtonsUsable(available);
  if (!available) RestartCountdown();
  // List order gives each pack its day. A child without the pack component takes up no day, so the
  // next pack moves up.
  dailyBonusUIPack.clear();
  if (packTransform)
    for (const auto& child : packTransform->children())
      if (auto* pack = child->GetComponent<UIDailyBonusPack>()) dailyBonusUIPack.emplace_back(pack);
  MarkPacks();
  if (CanvasGroup* group = canvasGroup.get()) {
    // Close switches this off, so a popup shown again would take no presses without it.
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);
    FadeGroup(*group, 1, kFadeDuration);
  }
  if (claim) claim->onClick() += Delegate<>::Bind(this, &PopupDailyBonus::ClaimButtonPressed);
  if (claimx2) claimx2->onClick() += Delegate<>::Bind(this, &PopupDailyBonus::X2BonusPressed);
  if (closeButton) closeButton->onClick() += Delegate<>::Bind(this, &PopupDailyBonus::CloseButtonPressed);
}

// Removes the same bindings OnEnable adds. Left in place, they would pile up with each showing and
// one press would run its handler several times.
void PopupDailyBonus::OnDisable() {
  if (claim) claim->onClick() -= Delegate<>::Bind(this, &PopupDailyBonus::ClaimButtonPressed);
  if (claimx2) claimx2->onClick() -= Delegate<>::Bind(this, &PopupDailyBonus::X2BonusPressed);
  if (closeButton) closeButton->onClick() -= Delegate<>::Bind(this, &PopupDailyBonus::CloseButtonPressed);
  // The next showing then starts its countdown without trying to stop a routine of this one.
  countdown_ = {};
}

void PopupDailyBonus::Close() {
  const Ref<GameObject> self(&gameObject());
  CanvasGroup* group = canvasGroup.get();
  if (group == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  // A closing popup takes no more presses: what lies under it answers at once.
  group->SetBlocksRaycasts(false);
  FadeGroup(*group, 0, kFadeDuration).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void PopupDailyBonus::CloseButtonPressed() {
  PlayClickSound();
  Close();
}

void PopupDailyBonus::ClaimButtonPressed() {
  // Asks the rule again at the press, since `available` holds only the result of an earlier test.
  if (!DailyBonusUtility::Available()) return;
  Claim(1);
}

void PopupDailyBonus::X2BonusPressed() {
  if (!DailyBonusUtility::Available()) return;
  const Ref<PopupDailyBonus> self(this);
  // The advert was asked for while the bonus was available: its reward pays without a new test.
  adverts_.ShowRewardVideo(
      [self] {
        if (self) self->Claim(2);
      },
      kX2Placement);
}

void PopupDailyBonus::Claim(int multiplier) {
  // Read before the position moves: position 3 doubled pays 400, and only then does the calendar
  // step to 4.
  const int amount = DailyBonusUtility::RewardOf(DailyBonusUtility::GetCurrentDay(), multiplier);
  if (amount > 0) {
    UpdateCoin(amount);
    TrackingClass::CoinTracking("input", "dailybonus", "free", std::to_string(amount));
  }
  DailyBonusUtility::SaveLastReceiveTimeAsPresent();
  DailyBonusUtility::IncreaseCurrentDay();
  // Needs the new position. After the seventh claim that is 0, so the first pack becomes current
  // and the others wait again.
  MarkPacks();
  available = false;
  if (countDownObject) countDownObject->SetActive(true);
  // The advert's reward can arrive after the popup was hidden. The claim still counts, and the
  // next showing starts the countdown itself.
  if (isActiveAndEnabled()) RestartCountdown();
  SetButtonsUsable(false);
  EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::notimenu_change);
}

void PopupDailyBonus::MarkPacks() {
  const int current = DailyBonusUtility::GetCurrentDay();
  for (std::size_t i = 0; i < dailyBonusUIPack.size(); ++i) {
    UIDailyBonusPack* pack = dailyBonusUIPack[i].get();
    if (pack == nullptr) continue;
    const int day = static_cast<int>(i);
    if (day < current)
      pack->SetAsClaimed();
    else if (day == current)
      pack->SetAsCurrent();
    else
      pack->SetAsNext();
  }
}

void PopupDailyBonus::SetButtonsUsable(bool usable) {
  if (claim) claim->SetInteractable(usable);
  if (claimx2) claimx2->SetInteractable(usable);
}

// The coins are credited at once and the text only catches up, for example from 120 to 150 for a
// reward of 30. A popup without the text still pays.
void PopupDailyBonus::UpdateCoin(int amount) {
  PlayUiSfx(AudioClipId::takeCoinByAds);
  const int from = PlayerRecord().coins;
  PlayerDataManager::Instance().ChangPlayerCoin(amount);
  Text* text = totalCoinText.get();
  if (text == nullptr) return;
  text->SetText(std::to_string(from));
  CountText(*text, text, from, from + amount, kCoinCountDuration);
}

void PopupDailyBonus::WriteCountdown(std::int64_t seconds) {
  if (!nextRewardTime) return;
  std::string builder;
  DateTimeUtility::ToHourMinuteSecond(builder, seconds);
  nextRewardTime->SetText(builder);
}

Routine PopupDailyBonus::TimeUpdate() {
  // The first wait is the fraction of a second, so later ticks fall on the clock's whole seconds.
  const TimeSpan left = DailyBonusUtility::NextAvailableTime() - DateTime::Now();
  // With 90.4 s left this is 90 and the fraction 0.4: 90 is written, stands through the short
  // wait, and then drops by one each second until Close is called at 0.
  std::int64_t whole = left.WholeSeconds();
  const float fraction = static_cast<float>(left.ticks() % TicksPerSecond) / static_cast<float>(TicksPerSecond);
  WriteCountdown(whole);
  co_await Wait(fraction);
  while (true) {
    WriteCountdown(whole);
    co_await Wait(1);
    --whole;
    // Less than as well as equal: with under a second left at the start, `whole` begins at 0 and
    // is already -1 here.
    if (whole <= 0) Close();
  }
}

// Two routines at once would write the same text and each call Close, so the old one is stopped
// first.
void PopupDailyBonus::RestartCountdown() {
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(TimeUpdate());
}

void PopupDailyBonus::OnApplicationFocus(bool /*hasFocus*/) {
  if (isActiveAndEnabled()) RestartCountdown();
}

void PopupDailyBonus::OnApplicationPause(bool /*paused*/) {
  if (isActiveAndEnabled()) RestartCountdown();
}

}  // namespace woffin
