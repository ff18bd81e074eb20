/*
 * Pushes a stored ad-free end time forward for each rewarded advert and draws the day's progress
 * from the save file. OnEnable clears the count when due, then redraws and slides the panel in.
 * WatchAds leads through the advert's callback to OnRewarded, which stores the new count and end
 * before UpdateUI reads them back. The count lives both in the save file and in `step`: UpdateUI
 * draws from the first, WatchAds checks the second, so they have to change together.
 */
#include "rewards/RemoveAdsPanel.h"

#include "ads/AdsHelper.h"
#include "platform/clock/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "rewards/WholeSecondCountdown.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {

DateTime StoredAdFreeEnd() { return DateTime(Stores::SaveFile().LoadLong(AdsHelper::kRemainingTimeRemoveAds, 0)); }

Tween EasedAlong(Tween tween, const EaseFunction& curve) { return curve ? tween.SetEase(curve) : tween; }

// Both callbacks hold a bare pointer, so the transform must exist for as long as the tween runs.
Tween AnchorMoveTo(RectTransform& rt, Vector2 end, float duration) {
  RectTransform* r = &rt;
  return AnchorMove(rt, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, end,
                    duration);
}

}  // namespace

void RemoveAdsPanel::OnEnable() {
  // The stored end doubles as the day's mark. This has to come before the load below, or `step`
  // would keep an earlier day's count.
  if (Avalible()) Stores::SaveFile().SaveInt(kCurrentRemoveAdsStep, 0);
  if (timeCountDownText) timeCountDownText->SetText(std::string(kZero));
  step = Stores::SaveFile().LoadInt(kCurrentRemoveAdsStep, 0);
  UpdateUI();
  Show();
}

bool RemoveAdsPanel::Avalible() { return StoredAdFreeEnd().Date() < DateTime::Now().Date(); }

std::int64_t RemoveAdsPanel::GetRemainingTimeInSeconds() { return AdsHelper::RemainingSeconds(); }

void RemoveAdsPanel::WatchAds() {
  if (step >= kAdvertsPerDay) return;
  // The advert ends later, when the panel may be gone; the callback checks this reference first.
  const Ref<RemoveAdsPanel> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (self) self->OnRewarded();
      },
      std::string(kPlacement));
}

void RemoveAdsPanel::OnRewarded() {
  SaveFileStore& store = Stores::SaveFile();
  store.SaveInt(kCurrentRemoveAdsStep, store.LoadInt(kCurrentRemoveAdsStep, 0) + 1);
  ++step;
  // A running period is extended, an expired one starts afresh: with 4 minutes left the advert
  // gives 14, after expiry 10 from now.
  const DateTime from = GetRemainingTimeInSeconds() > 0 ? StoredAdFreeEnd() : DateTime::Now();
  store.SaveLong(AdsHelper::kRemainingTimeRemoveAds, from.AddMinutes(kMinutesPerAdvert).ticks());
  UpdateUI();
}

void RemoveAdsPanel::UpdateUI() {
  const int c = Stores::SaveFile().LoadInt(kCurrentRemoveAdsStep, 0);
  if (numberLeft) numberLeft->SetText(std::to_string(kAdvertsPerDay - c));
  // The range check keeps `c` inside the four entries of kFill. With c = 2 the bar is half full,
  // two icons are lit and the text shows 1.
  if (c >= 0 && c <= kAdvertsPerDay) {
    // One advert lights an icon but leaves the bar empty; the bar fills by halves after it.
    static constexpr float kFill[] = {0, 0, 0.5f, 1};
    if (fillBar) fillBar->SetFillAmount(kFill[c]);
    for (int i = 0; i < kAdvertsPerDay; ++i)
      if (Image* icon = activeIcons[static_cast<std::size_t>(i)].get()) icon->SetSprite(i < c ? activespt : fadespt);
  }
  if (GetRemainingTimeInSeconds() > 0) {
    // Without this the previous countdown would go on writing to the same text beside the new one.
    StopCoroutine(couroutine);
    TimeUpdate();
  }
}

void RemoveAdsPanel::TimeUpdate() {
  const std::int64_t endTicks = StoredAdFreeEnd().ticks();
  // The first wait is the fraction of a second left over: at 599.4 s the text shows 599 and
  // changes after 0.4 s.
  couroutine = StartCoroutine(WholeSecondCountdown(timeCountDownText, GetRemainingTimeInSeconds(),
                                                   WaitToNextWholeSecond(endTicks - DateTime::Now().ticks()),
                                                   std::string(kZero)));
}

void RemoveAdsPanel::Show() {
  if (!_mainTrans || !_subTrans) return;
  // Ends a closing still in progress, whose last step would hide the panel again.
  Tweens::Kill(*this);
  _mainTrans->SetAnchoredPosition(kAway);
  Transform& sub = _subTrans->gameObject().transform();
  sub.SetLocalScale({1, 0, 1});
  Tweens::Sequence()
      .Append(EasedAlong(AnchorMoveTo(*_mainTrans, kShown, kSlide), _curve))
      .Append(EasedAlong(DOScaleY(sub, 1, kUnfold), _curve))
      .SetTarget(*this);
}

void RemoveAdsPanel::Close() {
  PlayClickSound();
  if (!_mainTrans || !_subTrans) {
    gameObject().SetActive(false);
    return;
  }
  Tweens::Kill(*this);
  const Ref<RemoveAdsPanel> self(this);
  // Opening in reverse: fold, then slide away at the current x. Deactivation comes last so that
  // the movement is seen.
  Tweens::Sequence()
      .Append(DOScaleY(_subTrans->gameObject().transform(), 0, kFold))
      .Append(AnchorMoveTo(*_mainTrans, {_mainTrans->anchoredPosition().x, kAway.y}, kSlide))
      .AppendCallback([self] {
        if (self) self->gameObject().SetActive(false);
      })
      .SetTarget(*this);
}

}  // namespace woffin
