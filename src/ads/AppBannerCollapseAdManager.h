#pragma once
// The full-width banner at the bottom of the screen during play. It is requested as collapsible
// ("collapsible" = "bottom") once the player has passed `RemoteConfig.numberLVShowCollapse`
// levels (0: always), and re-created so from the first show after that threshold is reached.
//
// The medium rectangle (AppBannerRectangleAdManager) takes its place on the panels that carry
// it: showing the rectangle hides this banner and hiding the rectangle shows it again. A show
// asked for while the rectangle is on the screen (a level spawned behind the level-complete
// panel) waits for the rectangle to go, so the two are never on the screen together.

#include "ads/BannerAdManager.h"

namespace woffin {

class AppBannerCollapseAdManager : public MonoSingleton<AppBannerCollapseAdManager>, public BannerViewHolder {
 public:
  // The bottom banner's ad unit (an account value).
  std::string AD_BANNER_ID;
  // The current view was requested as collapsible.
  bool collapsible = false;

  static bool HasInstance() { return MonoSingleton<AppBannerCollapseAdManager>::HasInstance(); }

  // A new view, requested (collapsible when EnableColapse()) and hidden until shown.
  void LoadAndShowBanner();
  void ShowBannerCollapse();
  void HideBannerCollapse();
  void ReloadBanner();
  bool EnableColapse() const;
  void CreateBannerView();

  void Update() override;
  void OnDestroy() override { DestroyBannerView(); }
};

}  // namespace woffin
