#pragma once
// The two advert calls the screens make, behind a seam the scene fills with the game's advert
// manager:
//   - an interstitial at a placement: `done` runs exactly once, at once when no interstitial is
//     shown, else as soon as it is displayed (the game moves on behind the advert);
//   - a rewarded advert at a placement: `done` runs only when the player has earned the reward;
//     when none is ready the manager shows its own notice and `done` never runs.
// Placements are the fixed strings of each button ("btn_replay", "skip_btn", "x2Coin"...).

#include <functional>
#include <string>

namespace woffin {

class IUiAdverts {
 public:
  virtual ~IUiAdverts() = default;
  virtual void ShowAdUnit(std::function<void()> done, const std::string& placement) = 0;
  virtual void ShowRewardVideo(std::function<void()> done, const std::string& placement) = 0;
  // The banners and the app-open advert; nothing where the platform has none.
  virtual void ShowBannerRectangle() {}
  virtual void HideBannerRectangle() {}
  virtual void ShowBannerCollapse() {}
  virtual void ShowAppOpenAdIfAvailable() {}
};

class UiAdverts {
 public:
  // The adverts in use; the scene sets it and must keep it alive while screens run.
  static inline IUiAdverts* current = nullptr;

  // With no adverts in place an interstitial's `done` runs at once and a rewarded advert never
  // pays (logged), as when no advert is loaded.
  static void ShowAdUnit(std::function<void()> done, const std::string& placement);
  static void ShowRewardVideo(std::function<void()> done, const std::string& placement);
  static void ShowBannerRectangle();
  static void HideBannerRectangle();
  static void ShowBannerCollapse();
  static void ShowAppOpenAdIfAvailable();
};

}  // namespace woffin
