#pragma once
// The ad-free period popup ("RemoveAds") under the screens' canvas `root`: the "no ads" badge,
// the adverts left today, the three-step bar, the countdown of the ad-free time, the watch button
// (bound to RemoveAdsPanel::WatchAds) and the close button (RemoveAdsPanel::Close). Its body
// ("Frame") slides in from above and its inner part ("Frame/Body") unfolds. It starts hidden; its
// rewarded adverts go to `adverts`, which must outlive it.

#include "platform/scene/GameObject.h"
#include "ui/UiAdverts.h"

namespace woffin {

class RemoveAdsPanel;

RemoveAdsPanel& BuildRemoveAdsPopup(GameObject& root, IUiAdverts& adverts);

}  // namespace woffin
