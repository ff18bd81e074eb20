#pragma once
// The free-coin offer: three steps a day of 50, 50 and 100 coins, each claimed by watching one
// rewarded advert. Finishing the third closes the offer until the next local calendar day and
// the panel counts down to local midnight. While the offer is open every showing starts the
// series again from step 1; the day only counts as used once all three steps are claimed.
//
// Save-file keys: "currentFreeCoinStep" (steps claimed in the running series) and
// "lasttimeFinish" (ticks of the local moment the last series was finished). Built with the
// adverts it asks (which must outlive it).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "rewards/FreeCoinUnit.h"
#include "ui/UiAdverts.h"

namespace woffin {

class FreeCoinPanel : public Component {
 public:
  static constexpr std::string_view currentStep = "currentFreeCoinStep";
  static constexpr std::string_view lasttimeFinish = "lasttimeFinish";
  static constexpr std::string_view kPlacement = "daily_free_coin_btnclick";
  static constexpr float kCountDelay = 0.35f;
  static constexpr float kCountDuration = 0.75f;

  explicit FreeCoinPanel(IUiAdverts& adverts) : adverts_(adverts) {}

  std::vector<Ref<FreeCoinUnit>> _freeCoinUnits;
  Ref<Text> timeCountDownText;
  std::string _fadedIcon;       // background of a claimed step
  std::string _avalibleIcon;    // of the next step
  std::string _unavalibleIcon;  // of a later step
  bool claimable = true;
  std::array<int, 3> stepReward{50, 50, 100};
  Ref<Text> _totalCoinText;
  Ref<GameObject> btnClaim;  // its button is bound to PressClaim by the scene
  Ref<GameObject> flyObject, flyTest, flyTarget;

  // Opens the panel by activating its object (the menu's free-coin button).
  void ShowPanel();
  // Shows the balance, then Initialize(): each time the panel is shown.
  void OnEnable() override;
  void Initialize();
  void PressClaim();
  void StateUpdate();
  int GetCurrentStep() const;
  // Whole seconds until the offer opens again at a local midnight: 86400 less the whole seconds
  // elapsed since the last one, or, while the clock reads a day before the last finish (set
  // back), until the midnight after that finish.
  std::int64_t GetRemainingTimeInSeconds() const;
  // (Re)starts the countdown routine.
  void TimeUpdate();
  // A test motion with no caller in the game: flyObject jumps from flyTest to flyTarget.
  void TestFly();

 private:
  void Claim();
  void Finish();
  // Ticks from now to the midnight at which the offer opens again.
  std::int64_t TicksToOpening() const;

  IUiAdverts& adverts_;
  RoutineHandle countdown_;
};

}  // namespace woffin
