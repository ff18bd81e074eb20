#pragma once
// The banners and the app-open advert, as the ad manager, the level sequence and the screens call
// them: the one seam to them. They belong to the ad network SDK and come with a later feature;
// until then the stand-in here does nothing and never has an app-open advert available. The game
// installs its own with Use.

namespace woffin {

class IAdSurfaces {
 public:
  virtual ~IAdSurfaces() = default;
  // The app-open advert (`AppOpenAdManager`).
  virtual void LoadAppOpenAd() {}
  virtual bool IsAppOpenAdAvailable() const { return false; }
  virtual void ShowAppOpenAdIfAvailable() {}
  // The medium-rectangle banner (`AppBannerRectangleAdManager`).
  virtual void LoadAndShowBannerRectangle() {}
  virtual void ShowBannerRectangle() {}
  virtual void HideBannerRectangle() {}
  // The collapsible bottom banner (`AppBannerCollapseAdManager`).
  virtual void LoadAndShowBannerCollapse() {}
  virtual void ShowBannerCollapse() {}
};

class AdSurfaces {
 public:
  // The surfaces in use: the installed ones, else the stand-in.
  static IAdSurfaces& current();
  // Installs `surfaces` (not owned); null puts the stand-in back.
  static void Use(IAdSurfaces* surfaces);
};

}  // namespace woffin
