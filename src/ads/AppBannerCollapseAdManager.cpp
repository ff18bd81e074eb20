/*
 * Drives the bottom banner: a request makes a fresh view and loads it hidden, and a separate show
 * puts it on the screen. `collapsible` records how the last request was made, and a show compares
 * it with the player's current level count to decide whether to request again.
 */
#include "ads/AppBannerCollapseAdManager.h"

#include "ads/AppBannerRectangleAdManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "player_data/PlayerDataManager.h"
#include "services/CrashReport.h"
#include "services/RemoteConfig.h"

namespace woffin {

bool AppBannerCollapseAdManager::EnableColapse() const {
  if (RemoteConfig::numberLVShowCollapse == 0) return true;
  // Without player data the count is 0, so a threshold of 3 gives false; with 3 completed levels 3
  // >= 3 gives true.
  const int passed = PlayerDataManager::HasInstance() ? PlayerDataManager::Instance()._playerData.levelCompleteCounts : 0;
  return passed >= RemoteConfig::numberLVShowCollapse;
}

void AppBannerCollapseAdManager::CreateBannerView() {
  CreateView(*this, AD_BANNER_ID, BannerSize::AdaptiveFullWidth, "app_banner", "OnAdImpressionRecorded banner collapse");
}

void AppBannerCollapseAdManager::LoadAndShowBanner() {
  GuardSdkCall("LoadAndShowBanner Collapse", [&] {
    CreateBannerView();
    AdRequest request;
    collapsible = EnableColapse();
    if (collapsible) {
      Log::Info("collapsible");
      request.extras.emplace_back("collapsible", "bottom");
    }
    LoadHidden(request);
  });
}

void AppBannerCollapseAdManager::ShowBannerCollapse() {
  if (EnableColapse() && !collapsible) ReloadBanner();
  if (bannerShowed) return;
  // At this point a missing view is requested and left hidden; bannerShowed stays false, so a
  // later show has to reveal it.
  if (!bannerView) {
    LoadAndShowBanner();
    return;
  }
  if (AppBannerRectangleAdManager::HasInstance() && AppBannerRectangleAdManager::Instance().bannerShowed) {
    Log::Info("ShowBannerCollapse waits: the rectangle is on the screen");
    return;
  }
  Reveal();
  bannerShowed = true;
  Log::Info("ShowBannerCollapse");
}

void AppBannerCollapseAdManager::HideBannerCollapse() {
  if (!bannerView) {
    LoadAndShowBanner();
    return;
  }
  bannerShowed = false;
  Conceal();
}

void AppBannerCollapseAdManager::ReloadBanner() {
  Log::Error("ReloadBanner");
  // With a view present, hiding clears bannerShowed, so the new view stays hidden after loading
  // and the show below does not stop at its early return.
  HideBannerCollapse();
  LoadAndShowBanner();
  ShowBannerCollapse();
}

void AppBannerCollapseAdManager::Update() { DropReplacedView(); }

}  // namespace woffin
