#pragma once
// The first scene's screen: on the very first start it writes the initial skin ownership; it
// fills a progress bar over 4 s with a running percentage and a mascot sliding along the bar,
// offers the app-open advert (`ads/AdSurfaces.h`), and 1 s later loads the game scene.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {

class LoadingScene : public Component {
 public:
  static constexpr float kFillDuration = 4;
  static constexpr float kWaitBeforeGame = 1;
  static constexpr float kMascotStartX = 109;
  static constexpr float kMascotTravel = 430;
  static constexpr int kGameSceneIndex = 1;

  float val = 0;
  Ref<Image> loadingFillBar;
  Ref<Text> loadingPercent;
  Ref<RectTransform> dog;

  void Awake() override;
  void Start() override;

  // The loading text for a progress value, in the current language ("Loading {0} %").
  static std::string PercentText(float value);

 private:
  void ShowProgress();
  Routine LoadGameLater();
};

}  // namespace woffin
