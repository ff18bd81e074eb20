/*
 * Forwards every advert call to the manager that owns the surface, or to a replacement installed
 * with Use. current() reads the installed pointer each time it is called, so a switch takes effect
 * at a caller's next current(). A reference kept from before the switch still leads to the former
 * object, so an installed object must outlive whoever holds it.
 */
#include "ads/AdSurfaces.h"

#include "ads/AppBannerCollapseAdManager.h"
#include "ads/AppBannerRectangleAdManager.h"
#include "ads/AppOpenAdManager.h"

namespace woffin {

namespace {

// The managers of the ad network. The banner managers are scene singletons made by the loading
// scene; until then (and in scenes built without them) banner calls do nothing.
class NetworkAdSurfaces final : public IAdSurfaces {
 public:
  void LoadAppOpenAd() override { AppOpenAdManager::Instance().LoadAd(nullptr); }
  bool IsAppOpenAdAvailable() const override { return AppOpenAdManager::Instance().IsAdAvailable(); }
  void ShowAppOpenAdIfAvailable() override { AppOpenAdManager::Instance().ShowAdIfAvailable(); }
  void LoadAndShowBannerRectangle() override {
    if (AppBannerRectangleAdManager::HasInstance()) AppBannerRectangleAdManager::Instance().LoadAndShowBanner();
  }
  void ShowBannerRectangle() override {
    if (AppBannerRectangleAdManager::HasInstance()) AppBannerRectangleAdManager::Instance().ShowBannerRectangle();
  }
  void HideBannerRectangle() override {
    if (AppBannerRectangleAdManager::HasInstance()) AppBannerRectangleAdManager::Instance().HideBannerRectangle();
  }
  bool IsBannerRectangleShown() const override {
    // A missing manager reads as "not shown"; the && keeps Instance() from being reached without
    // one.
    return AppBannerRectangleAdManager::HasInstance() && AppBannerRectangleAdManager::Instance().bannerShowed;
  }
  void LoadAndShowBannerCollapse() override {
    if (AppBannerCollapseAdManager::HasInstance()) AppBannerCollapseAdManager::Instance().LoadAndShowBanner();
  }
  void ShowBannerCollapse() override {
    if (AppBannerCollapseAdManager::HasInstance()) AppBannerCollapseAdManager::Instance().ShowBannerCollapse();
  }
};

IAdSurfaces* gSurfaces = nullptr;

}  // namespace

IAdSurfaces& AdSurfaces::current() {
  // Built at the first call, even when a replacement is installed, and kept until the program
  // ends.
  static NetworkAdSurfaces managers;
  return gSurfaces ? *gSurfaces : managers;
}

void AdSurfaces::Use(IAdSurfaces* surfaces) { gSurfaces = surfaces; }

}  // namespace woffin
