/*
 * Owns the banner view for both managers and carries it through creation, hidden loading, showing
 * and replacement. CreateView retires the old view and wires the new one's events to logs and
 * analytics; LoadHidden must follow it, as it uses the view without a null check. `bannerShowed`
 * is set by the managers and read here, and DropReplacedView, called from their Update, frees the
 * retired view.
 */
#include "ads/BannerAdManager.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "services/CrashReport.h"

namespace woffin {

void BannerViewHolder::DestroyBannerView() {
  // bannerShowed is left as it was, so a view created to replace a visible one is revealed again
  // by LoadHidden. A second call finds no view and does nothing.
  if (!bannerView) return;
  Log::Info("Destroying banner view.");
  bannerView->Destroy();
  replaced_ = std::move(bannerView);
}

void BannerViewHolder::CreateView(const Component& owner, const std::string& unitId, BannerSize size,
                                  std::string_view adFormat, std::string_view impression) {
  DestroyBannerView();
  bannerView = AdSdks::network().CreateBannerView(unitId, size, AdPosition::Bottom);
  BannerView& view = *bannerView;
  const void* key = this;
  view.loaded += Delegate<std::string>::Keyed(&owner, key, [](std::string response) {
    Log::Info("Banner view loaded an ad with response : " + response);
  });
  view.loadFailed += Delegate<AdError>::Keyed(&owner, key, [](AdError error) {
    Log::Error("Banner view failed to load an ad with error : " + error.message);
  });
  view.paid += Delegate<AdValue>::Keyed(&owner, key, [](AdValue value) {
    Log::Error("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  });
  // The two names are copied into strings because the event fires after CreateView has returned,
  // when the text behind the string_views may be gone. networkName is read when the impression
  // arrives, so a value set after creation still counts.
  view.impressionRecorded += Delegate<>::Keyed(&owner, key, [this, adFormat = std::string(adFormat),
                                                             impression = std::string(impression)] {
    Log::Error("Banner view recorded an impression.");
    GuardSdkCall(impression, [&] {
      Services::analytics().LogEvent("ad_impression", {AnalyticsParameter::Text("ad_platform", networkName),
                                                       AnalyticsParameter::Text("ad_format", adFormat),
                                                       AnalyticsParameter::Text("currency", "USD")});
    });
  });
  view.clicked += Delegate<>::Keyed(&owner, key, [] { Log::Error("Banner view was clicked."); });
  view.fullScreenContentOpened +=
      Delegate<>::Keyed(&owner, key, [] { Log::Error("Banner view full screen content opened."); });
  view.fullScreenContentClosed +=
      Delegate<>::Keyed(&owner, key, [] { Log::Error("Banner view full screen content closed."); });
}

void BannerViewHolder::LoadHidden(const AdRequest& request) {
  bannerView->LoadAd(request);
  bannerView->Hide();
  // The view was just hidden, so one replacing a visible banner has to be shown again here; the
  // managers' own show would return early on bannerShowed.
  if (bannerShowed) Reveal();
}

void BannerViewHolder::Reveal() {
  if (bannerView) bannerView->Show();
}

void BannerViewHolder::Conceal() {
  if (bannerView) bannerView->Hide();
}

void BannerViewHolder::DropReplacedView() { replaced_.reset(); }

}  // namespace woffin
