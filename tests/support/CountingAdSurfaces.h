#pragma once
// Counts the calls of the banner and app-open seam (`ads/AdSurfaces.h`); the app-open advert is
// available only when a test says so. Install it with AdSurfaces::Use and put the stand-in back
// with AdSurfaces::Use(nullptr) before it goes.

#include "ads/AdSurfaces.h"

namespace woffin::testing {

class CountingAdSurfaces : public IAdSurfaces {
 public:
  void LoadAppOpenAd() override { ++appOpenLoads; }
  bool IsAppOpenAdAvailable() const override { return appOpenAvailable; }
  void ShowAppOpenAdIfAvailable() override { ++appOpenShows; }
  void LoadAndShowBannerRectangle() override { ++rectangleStarts; }
  void ShowBannerRectangle() override { ++rectangleShows; }
  void HideBannerRectangle() override { ++rectangleHides; }
  bool IsBannerRectangleShown() const override { return rectangleShows > rectangleHides; }
  void LoadAndShowBannerCollapse() override { ++collapseStarts; }
  void ShowBannerCollapse() override { ++collapseShows; }
  int appOpenLoads = 0, appOpenShows = 0, rectangleStarts = 0, rectangleShows = 0, rectangleHides = 0,
      collapseStarts = 0, collapseShows = 0;
  bool appOpenAvailable = false;
};

}  // namespace woffin::testing
