#pragma once
// The two full-screen advert calls the screens make:
//   - an interstitial at a placement: `done` runs exactly once, at once when no interstitial is
//     shown, else as soon as it is displayed (the game moves on behind the advert);
//   - a rewarded advert at a placement: `done` runs only when the player has earned the reward;
//     when none is ready the manager shows its own notice and `done` never runs.
// Placements are the fixed strings of each button ("btn_replay", "skip_btn", "x2Coin"...).
//
// The scene builder hands it by reference to every screen that shows adverts (the hub, the
// overlay, the complete panel, the bonus offer): those screens have no constructor without it,
// so a screen cannot be built without adverts. The collaborator must outlive the screens. The
// banners and the app-open advert are not here: screens call them through `ads/AdSurfaces.h`.

#include <functional>
#include <string>

#include "ads/RewardedAdverts.h"

namespace woffin {

// The rewarded half is the panels' own contract (ads/RewardedAdverts.h), so that the skin panels
// below the screens are handed the same collaborator.
class IUiAdverts : public IRewardedAdverts {
 public:
  virtual void ShowAdUnit(std::function<void()> done, const std::string& placement) = 0;
};

}  // namespace woffin
