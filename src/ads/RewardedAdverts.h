#pragma once
// The rewarded advert as the panels below the screens ask for it (the skin cards and the
// skin-progress panel of skins/): `done` runs only when the player has earned the reward; when
// none is ready the advert manager shows its own notice and `done` never runs. Placements are
// the fixed strings of each button ("unlock_skin"...).
//
// The screens' adverts collaborator (ui/UiAdverts.h) is one: the scene builder hands the same
// object to every panel, and it must outlive them.

#include <functional>
#include <string>

namespace woffin {

class IRewardedAdverts {
 public:
  virtual ~IRewardedAdverts() = default;
  virtual void ShowRewardVideo(std::function<void()> done, const std::string& placement) = 0;
};

}  // namespace woffin
