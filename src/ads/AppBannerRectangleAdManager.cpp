/*
 * Runs the medium rectangle and hands the bottom of the screen back and forth with the bottom
 * banner. A show hides the other banner before revealing this one, and a hide lowers this flag
 * before asking the other to show, because that one reads it. A show refused during a popup is
 * remembered until PopupsClosed.
 */
#include "ads/AppBannerRectangleAdManager.h"

#include "ads/AppBannerCollapseAdManager.h"
#include "ads/MoreAndNative.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"
#include "services/CrashReport.h"

namespace woffin {

void AppBannerRectangleAdManager::Start() {
  // The SDK may answer after this call has returned, so the callback asks the Ref for the manager
  // and does nothing when it yields none.
  Ref<AppBannerRectangleAdManager> self(this);
  GuardSdkCall("InitAdNetwork", [&] {
    AdSdks::network().Initialize([self] {
      if (AppBannerRectangleAdManager* manager = self.get()) manager->LoadAndShowBanner();
    });
  });
}

void AppBannerRectangleAdManager::CreateBannerView() {
  CreateView(*this, AD_BANNER_ID, BannerSize::MediumRectangle, "app_open", "OnAdImpressionRecorded banner rectangle");
}

void AppBannerRectangleAdManager::LoadAndShowBanner() {
  GuardSdkCall("LoadAndShowBanner Rectangle", [&] {
    CreateBannerView();
    AdRequest request;
    request.extras.emplace_back("collapsible", "bottom");
    LoadHidden(request);
  });
}

void AppBannerRectangleAdManager::ShowBannerRectangle() {
  if (MoreAndNative::KeepsRectangleOff()) {
    showAfterPopups_ = true;
    return;
  }
  if (bannerShowed) return;
  if (!bannerView) {
    LoadAndShowBanner();
    return;
  }
  AppBannerCollapseAdManager::Instance().HideBannerCollapse();
  Log::Error("ShowBannerRectangle");
  Reveal();
  bannerShowed = true;
}

void AppBannerRectangleAdManager::HideBannerRectangle() {
  // A hide also cancels a show that was waiting for popups, so PopupsClosed brings the rectangle
  // back only if a panel beneath asks for it.
  showAfterPopups_ = false;
  // Cleared first: the bottom banner waits while the rectangle is meant to be visible.
  const bool hadView = static_cast<bool>(bannerView);
  if (hadView) {
    bannerShowed = false;
    Conceal();
  }
  AppBannerCollapseAdManager::Instance().ShowBannerCollapse();
  if (!hadView) LoadAndShowBanner();
}

void AppBannerRectangleAdManager::PopupsClosed(bool panelBeneathShowsIt) {
  const bool show = showAfterPopups_ || panelBeneathShowsIt;
  // Cleared before the show, since ShowBannerRectangle sets it again if a popup still keeps the
  // rectangle off.
  showAfterPopups_ = false;
  if (show) ShowBannerRectangle();
}

void AppBannerRectangleAdManager::Update() { DropReplacedView(); }

}  // namespace woffin
