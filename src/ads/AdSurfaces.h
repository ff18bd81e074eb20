#pragma once
// The banners and the app-open advert, as the ad manager, the level sequence and the screens call
// them: the one seam to them. By default the calls go to the ad network's managers
// (AppOpenAdManager, AppBannerCollapseAdManager, AppBannerRectangleAdManager) when the scene has
// made them; a banner call before they exist does nothing. Tests install their own with Use.

namespace woffin {

class IAdSurfaces {
 public:
  virtual ~IAdSurfaces() = default;
  // The app-open advert (`AppOpenAdManager`).
  virtual void LoadAppOpenAd() = 0;
  virtual bool IsAppOpenAdAvailable() const = 0;
  virtual void ShowAppOpenAdIfAvailable() = 0;
  // The medium-rectangle banner (`AppBannerRectangleAdManager`).
  virtual void LoadAndShowBannerRectangle() = 0;
  virtual void ShowBannerRectangle() = 0;
  virtual void HideBannerRectangle() = 0;
  virtual bool IsBannerRectangleShown() const = 0;
  // The collapsible bottom banner (`AppBannerCollapseAdManager`).
  virtual void LoadAndShowBannerCollapse() = 0;
  virtual void ShowBannerCollapse() = 0;
};

class AdSurfaces {
 public:
  // The surfaces in use: the installed ones, else the ad network's managers.
  static IAdSurfaces& current();
  // Installs `surfaces` (not owned); null puts the managers back.
  static void Use(IAdSurfaces* surfaces);
};

}  // namespace woffin
