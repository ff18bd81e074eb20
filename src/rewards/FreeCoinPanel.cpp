/*
 * Runs the free-coin offer from two save-file values, the step count and the last finish. Showing
 * the panel either restarts the series or locks it with a countdown. A press leads through the
 * rewarded advert to Claim, which schedules the credit, stores the step and repaints the units.
 * StateUpdate reads the stored step, so the step has to be saved before it runs.
 */
#include "rewards/FreeCoinPanel.h"

#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"
#include <memory>

#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "platform/clock/DateTime.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "ui/UiMotion.h"
#include "rewards/DailyCoinUtility.h"
#include "rewards/WholeSecondCountdown.h"
#include "ui/PlayerRecord.h"

namespace woffin {

namespace {
constexpr float kFreeCoinFlyJump = 0.5f;
constexpr float kFreeCoinFlyDuration = 0.5f;

void ShowFreeCoinBalance(const Ref<Text>& text, int coins) {
  if (text) text->SetText(std::to_string(coins));
}
}  // namespace

void FreeCoinPanel::ShowPanel() { gameObject().SetActive(true); }

void FreeCoinPanel::OnEnable() {
  ShowFreeCoinBalance(_totalCoinText, PlayerRecord().coins);
  Initialize();
}

void FreeCoinPanel::Initialize() {
  if (DailyCoinUtility::Available()) {
    claimable = true;
    Stores::SaveFile().SaveInt(currentStep, 0);
    if (btnClaim) btnClaim->SetActive(true);
    if (timeCountDownText) timeCountDownText->SetText(LocalisedText(texts::kClaimable));
  } else {
    claimable = false;
    if (btnClaim) btnClaim->SetActive(false);
    TimeUpdate();
  }
  StateUpdate();
}

// The remainder keeps a non-negative stored count within 0 to 3: 3 stays 3, while 4 reads as 0.
int FreeCoinPanel::GetCurrentStep() const { return Stores::SaveFile().LoadInt(currentStep, 0) % 4; }

void FreeCoinPanel::StateUpdate() {
  const int s = GetCurrentStep();
  const int units = static_cast<int>(_freeCoinUnits.size());
  // A locked panel shown again after a full series also comes through here. Finish may then store
  // a later time, but the date of the last finish stays the same.
  if (s == units) Finish();
  for (int i = 0; i < units; ++i) {
    FreeCoinUnit* unit = _freeCoinUnits[static_cast<std::size_t>(i)].get();
    if (unit == nullptr) continue;
    if (i < s) {
      unit->SetSprite(_fadedIcon);
      unit->SetState(true);
    } else {
      // A view at or after the step keeps the claimed mark it shows.
      unit->SetSprite(i == s ? _avalibleIcon : _unavalibleIcon);
    }
  }
}

void FreeCoinPanel::PressClaim() {
  if (!claimable) return;
  // The advert ends later, when the panel may be gone, so the callback tests this reference first.
  const Ref<FreeCoinPanel> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (!self) return;
        self->Claim();
        EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::notimenu_change);
      },
      std::string(kPlacement));
}

void FreeCoinPanel::Claim() {
  const int k = Stores::SaveFile().LoadInt(currentStep, 0) + 1;
  if (k < 1 || k > static_cast<int>(stepReward.size())) return;  // a series already complete
  const int r = stepReward[static_cast<std::size_t>(k - 1)];
  const int c = PlayerRecord().coins;
  // The balance changes when the count starts, 0.35 s from now, while the step is saved at once
  // below. Both ends of the count are fixed here: 120 coins on the third step run to 220.
  CountText(*this, _totalCoinText.get(), c, c + r, kCountDuration)
      .SetDelay(kCountDelay)
      .OnStart([r] { PlayerDataManager::Instance().ChangPlayerCoin(r); });
  if (k > 2 && btnClaim) btnClaim->SetActive(false);
  Stores::SaveFile().SaveInt(currentStep, k);
  StateUpdate();
  if (k == static_cast<int>(_freeCoinUnits.size())) Finish();
}

void FreeCoinPanel::Finish() {
  claimable = false;
  // A finished series shown again on a clock set back keeps the later finish: moving it back
  // would open the offer again before the next day.
  SaveFileStore& store = Stores::SaveFile();
  const std::int64_t now = DateTime::Now().ticks();
  if (store.LoadLong(lasttimeFinish, 0) < now) store.SaveLong(lasttimeFinish, now);
  TimeUpdate();
}

std::int64_t FreeCoinPanel::TicksToOpening() const {
  const DateTime now = DateTime::Now();
  DateTime opening = now.Date().AddDays(1);
  const DateTime afterLastFinish = DailyCoinUtility::LastFinish().Date().AddDays(1);
  // The two midnights are equal after a finish today. The finish's own is later only when the
  // clock stands on an earlier date.
  if (afterLastFinish.ticks() > opening.ticks()) opening = DateTime(afterLastFinish.ticks());
  return opening.ticks() - now.ticks();
}

std::int64_t FreeCoinPanel::GetRemainingTimeInSeconds() const {
  const std::int64_t ticks = TicksToOpening();
  // Rounds up: 1.2 s left gives 2, exactly 1 s gives 1.
  return (ticks + TicksPerSecond - 1) / TicksPerSecond;  // the second under way counts whole
}

void FreeCoinPanel::TimeUpdate() {
  // The third claim reaches Finish twice, through StateUpdate and from Claim, so the running
  // countdown is stopped before another one writes the same text.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(WholeSecondCountdown(timeCountDownText, GetRemainingTimeInSeconds(),
                                                   WaitToNextWholeSecond(TicksToOpening()),
                                                   LocalisedText(texts::kClaimable)));
}

void FreeCoinPanel::TestFly() {
  if (!flyObject || !flyTest || !flyTarget) return;
  flyObject->transform().SetPosition(flyTest->transform().position());
  DOJump(flyObject->transform(), flyTarget->transform().position(), kFreeCoinFlyJump, 1, kFreeCoinFlyDuration);
}

}  // namespace woffin
