#pragma once
// The ad-free period offer: each rewarded advert watched here adds ten minutes without
// interstitial adverts, up to three adverts a local calendar day. The panel shows the adverts
// left today, a three-step bar and a countdown of the ad-free time left. The ad manager reads the
// stored end before every interstitial (ads/AdsHelper.h).
//
// Save-file keys: "remainingTimeRemoveAds" (ticks of the local end of the period, ads/AdsHelper.h)
// and "currentRemoveAdsStep" (adverts watched since the last daily reset). Built with the adverts
// it asks (which must outlive it).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/RemoveAdsOffer.h"
#include "ui/UiAdverts.h"

namespace woffin {

class RemoveAdsPanel : public RemoveAdsOffer {
 public:
  static constexpr std::string_view kCurrentRemoveAdsStep = "currentRemoveAdsStep";
  static constexpr std::string_view kPlacement = "watch_ads_removeads10minutes";
  static constexpr std::string_view kZero = "00:00:00";
  static constexpr int kAdvertsPerDay = 3;
  static constexpr double kMinutesPerAdvert = 10;
  static constexpr float kSlide = 0.35f;
  static constexpr float kUnfold = 0.35f;
  static constexpr float kFold = 0.25f;
  static constexpr Vector2 kAway{0, 2000};
  static constexpr Vector2 kShown{0, 375};

  explicit RemoveAdsPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _mainTrans;  // the body that slides in
  Ref<RectTransform> _subTrans;   // the inner part that unfolds vertically
  EaseFunction _curve;            // of both animations; linear when unset
  Ref<Text> timeCountDownText;
  Ref<Text> numberLeft;
  Ref<Image> fillBar;
  std::array<Ref<Image>, 3> activeIcons;
  std::string activespt, fadespt;  // lit and unlit step icons
  int step = 0;
  RoutineHandle couroutine;

  // Resets the day's count when due, reads it and slides in: each time the panel is shown.
  void OnEnable() override;
  // True when the stored end lies on an earlier local calendar date than now.
  static bool Avalible();
  // Whole seconds to the stored end, truncated toward zero; negative once it has passed.
  static std::int64_t GetRemainingTimeInSeconds();
  void WatchAds();
  void UpdateUI();
  void TimeUpdate();
  void Show() override;
  void Close();

 private:
  void OnRewarded();

  IUiAdverts& adverts_;
};

}  // namespace woffin
