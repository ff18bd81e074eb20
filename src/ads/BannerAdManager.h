#pragma once
// What the two banner managers (`AppBannerCollapseAdManager` at the bottom, `AppBannerRectangleAdManager`
// on panels) share: the SDK's banner view they own, whether it is meant to be visible
// (`bannerShowed`), its seven events, and the ad-free period earned on the offer: while it runs a
// banner meant to be visible is kept off the screen, and it comes back by itself when the period
// ends (checked twice a second, in real time).
//
// Each manager is a scene singleton (MonoSingleton) that survives scene loads with its view.

#include <memory>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/services/AdSdks.h"

namespace woffin {

// The parts of a banner manager that need no type of their own.
class BannerViewHolder {
 public:

  std::unique_ptr<BannerView> bannerView;
  bool bannerShowed = false;
  // The ad network's name sent as `ad_platform` with each impression (an account value).
  std::string networkName;

  // Destroys the view, if any (logged "Destroying banner view.").
  void DestroyBannerView();
  // True while the view is on the screen.
  bool IsOnScreen() const { return bannerView && bannerView->IsOnScreen(); }

 protected:
  // A new view of `size` at the bottom for `unitId`, replacing the old one, with its events
  // subscribed for `owner`'s lifetime. `adFormat` is the impression's "ad_format"; `impression`
  // names the impression handler in crash reports.
  void CreateView(const Component& owner, const std::string& unitId, BannerSize size, std::string_view adFormat,
                  std::string_view impression);
  // Loads `request` into the present view and hides it; a view replaced while it was meant to be
  // visible (the SDK answering after the first level was spawned) stays so.
  void LoadHidden(const AdRequest& request);
  // Puts the view on the screen, unless the ad-free period is running (it then waits off it).
  void Reveal();
  // Takes the view off the screen.
  void Conceal();
  // Each frame: lets go of the views replaced during the last one.
  void DropReplacedView();

 private:
  // Views made before the present one, kept until the next frame: a view may be replaced from
  // inside one of its own events.
  std::unique_ptr<BannerView> replaced_;
};

}  // namespace woffin
