#include "ads/MoreAndNative.h"

#include "ads/AdSurfaces.h"
#include "platform/services/Services.h"

namespace woffin {

void MoreAndNative::OnEnable() {
  IAdSurfaces& surfaces = AdSurfaces::current();
  if (enableShowRectangle) surfaces.ShowBannerRectangle();
  else if (surfaces.IsBannerRectangleShown()) surfaces.HideBannerRectangle();
}

void MoreAndNative::OnDisable() {
  if (hideOnDisable) AdSurfaces::current().HideBannerRectangle();
}

void MoreAndNative::MoreGame() {
  if (!moreGameLink.empty()) Services::appInfo().OpenLink(moreGameLink);
}

}  // namespace woffin
