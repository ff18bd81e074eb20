#pragma once
// The medium-rectangle banner (300 x 250) at the bottom of the panels that carry `MoreAndNative`
// and of the moments the level sequence, the hub and the skin panels name. Showing it hides the
// bottom banner; hiding it shows the bottom banner again, so the two are never on the screen
// together.
//
// When its object starts it initialises the ad network SDK itself and creates its view when that
// completes (the ad manager does so too: each creation replaces the previous view).

#include "ads/BannerAdManager.h"

namespace woffin {

class AppBannerRectangleAdManager : public MonoSingleton<AppBannerRectangleAdManager>, public BannerViewHolder {
 public:
  // The rectangle's ad unit (an account value).
  std::string AD_BANNER_ID;

  static bool HasInstance() { return MonoSingleton<AppBannerRectangleAdManager>::HasInstance(); }

  // A new view, requested with "collapsible" = "bottom" and hidden until shown.
  void LoadAndShowBanner();
  // While a popup keeps the rectangle off (MoreAndNative), a show waits for the popup to close.
  void ShowBannerRectangle();
  void HideBannerRectangle();
  void CreateBannerView();
  // The last popup keeping the rectangle off has closed: a show that waited, or one that a panel
  // still open beneath asks for, happens now.
  void PopupsClosed(bool panelBeneathShowsIt);

  void Start() override;
  void Update() override;
  void OnDestroy() override { DestroyBannerView(); }

 private:
  bool showAfterPopups_ = false;
};

}  // namespace woffin
