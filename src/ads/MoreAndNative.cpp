#include "ads/MoreAndNative.h"

#include "ads/AdSurfaces.h"
#include "ads/AppBannerRectangleAdManager.h"
#include "platform/services/Services.h"

namespace woffin {

int MoreAndNative::openShowing_ = 0;
int MoreAndNative::openClearing_ = 0;

void MoreAndNative::OnEnable() {
  IAdSurfaces& surfaces = AdSurfaces::current();
  if (enableShowRectangle) {
    ++openShowing_;
    // With a popup that keeps the rectangle off already open over this panel (the hub may open
    // the day's offer in the same frame as the menu), the manager holds the show until it closes.
    surfaces.ShowBannerRectangle();
    return;
  }
  if (!hideOnDisable) {
    ++openClearing_;
    clearing_ = true;
  }
  if (surfaces.IsBannerRectangleShown()) surfaces.HideBannerRectangle();
}

void MoreAndNative::OnDisable() {
  if (enableShowRectangle) --openShowing_;
  if (clearing_) {
    --openClearing_;
    clearing_ = false;
    if (openClearing_ == 0 && AppBannerRectangleAdManager::HasInstance())
      AppBannerRectangleAdManager::Instance().PopupsClosed(openShowing_ > 0);
    return;
  }
  if (hideOnDisable) AdSurfaces::current().HideBannerRectangle();
}

void MoreAndNative::MoreGame() {
  if (!moreGameLink.empty()) Services::appInfo().OpenLink(moreGameLink);
}

}  // namespace woffin
