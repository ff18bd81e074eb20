/*
 * Builds the popup in two nested parts, a frame that slides and a body inside it that unfolds, and
 * gives the panel the transforms, curve, labels and bar it needs to animate and update them.
 * Everything placed below the ribbon is a child of the body, so it moves with both parts. The
 * values set here are only the starting look: an empty bar, unlit steps and a zero countdown.
 */
#include "scenes/ui/RemoveAdsScreen.h"

#include <string>

#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "rewards/RemoveAdsPanel.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"

namespace woffin {

using namespace ui_kit;

namespace {
constexpr Vector2 kRemoveAdsFrame{940, 1000};
constexpr float kRemoveAdsBar = 640;
}  // namespace

RemoveAdsPanel& BuildRemoveAdsPopup(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "RemoveAds", "No ads", kRemoveAdsFrame, colors::red), texts::kNoAds);
  GameObject& frame = FrameOf(popup);
  auto& panel = popup.AddComponent<RemoveAdsPanel>(adverts);
  panel._canvasGroup = &popup.AddComponent<CanvasGroup>();
  panel._mainTrans = frame.GetComponent<RectTransform>();
  // OutBack runs past 1 before it settles there, so whatever is driven by this curve briefly
  // overshoots its final value.
  panel._curve = [](float t) { return EvaluateEase(Ease::OutBack, t); };

  // The inner part unfolds from its top edge, under the ribbon.
  GameObject& body = Box(frame, "Body", {0.5f, 1}, {0, -90}, {kRemoveAdsFrame.x, kRemoveAdsFrame.y - 90}, {0.5f, 1});
  // The body starts 90 below the frame's top and is 90 shorter, 910 of 1000, so both share a
  // bottom edge. Its pivot is on the top edge, which keeps that edge in place when the height is
  // scaled.
  panel._subTrans = body.GetComponent<RectTransform>();
  AddImage(Box(body, "Badge", {0.5f, 1}, {0, -130}, {180, 180}), colors::white, "rewards/no_ads_badge");
  Localised(Label(body, "Note", "Each advert gives 10 minutes\nwithout adverts", {0.5f, 1}, {0, -290}, {860, 120}, 44,
        colors::woodDark, false), texts::kAdFreeMinutes);

  GameObject& left = Box(body, "Left", {0.5f, 1}, {0, -400}, {600, 70});
  Localised(Label(left, "Caption", "Left today:", {0.5f, 0.5f}, {-50, 0}, {360, 70}, 46, colors::ink),
            texts::kLeftToday);
  panel.numberLeft = &Label(left, "Number", "3", {0.5f, 0.5f}, {170, 0}, {100, 70}, 60, colors::red);

  GameObject& bar = Box(body, "Bar", {0.5f, 1}, {0, -500}, {kRemoveAdsBar, 80});
  Image& frameImage = AddImage(bar, colors::white, "ui/bar_frame");
  frameImage.SetPreserveAspect(false);
  // The sliced borders keep the ends of the bar's frame from stretching with its width.
  frameImage.SetSliceBorder({40, 30, 40, 30});
  // The fill is 612 wide in a bar of 640, leaving 14 units of frame at each end; the step icons
  // use the same width, so change both together.
  GameObject& fill = Box(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {kRemoveAdsBar - 28, 52});
  Image& fillImage = AddImage(fill, colors::white, "ui/bar_fill");
  fillImage.SetPreserveAspect(false);
  fillImage.SetFillMethod(ImageFillMethod::Horizontal);
  fillImage.SetFillAmount(0);
  panel.fillBar = &fillImage;
  // The icons stand where the bar's fill ends after one, two and three adverts.
  for (int i = 0; i < 3; ++i) {
    // Half of 612 is 306, so the icons stand at -306, 0 and 306: the left end, the middle and the
    // right end of the fill.
    GameObject& icon = Box(bar, "Step" + std::to_string(i + 1), {0.5f, 0.5f},
                           {(kRemoveAdsBar - 28) * 0.5f * static_cast<float>(i - 1), 0}, {100, 100});
    panel.activeIcons[static_cast<std::size_t>(i)] = &AddImage(icon, colors::white, "rewards/no_ads_step_unlit");
  }
  // The unlit name must stay the same as the picture the icons were built with above, or they
  // would change look when first set back to unlit.
  panel.activespt = "rewards/no_ads_step_lit";
  panel.fadespt = "rewards/no_ads_step_unlit";

  // The starting text comes from the panel's own constant, so the zero shown here and the panel's
  // zero have one form.
  panel.timeCountDownText = &Label(body, "Countdown", std::string(RemoveAdsPanel::kZero), {0.5f, 1}, {0, -610},
                                   {600, 90}, 64, colors::woodDark);
  Button& watch = Localised(MakeButton(body, "Watch", "Watch", {0.5f, 0}, {-200, 90}, {360, 140}, colors::green, 58),
                            texts::kWatch);
  Localised(Badge(watch.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  watch.onClick() += Delegate<>::Bind(&panel, &RemoveAdsPanel::WatchAds);
  Button& close = Localised(MakeButton(body, "Close", "Close", {0.5f, 0}, {200, 90}, {320, 140}, colors::red, 56),
                            texts::kClose);
  close.onClick() += Delegate<>::Bind(&panel, &RemoveAdsPanel::Close);
  popup.SetActive(false);
  return panel;
}

}  // namespace woffin
