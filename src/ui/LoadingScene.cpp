/*
 * Drives the loading screen from one value, val, which a tween raises from 0 to 1 while
 * ShowProgress redraws the text, bar and mascot from it. When the tween completes, the advert is
 * requested and the timed scene load starts.
 */
#include "ui/LoadingScene.h"

#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"
#include <string>

#include "ads/AdSurfaces.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "player_data/PersistedKeys.h"
#include "player_data/SkinSaver.h"

namespace woffin {

void LoadingScene::Awake() {
  SaveFileStore& store = Stores::SaveFile();
  // The stored flag limits these defaults to the first start; writing them again would reset the
  // player's active skins.
  if (store.LoadInt(keys::first_init, 0) > 0) return;
  store.SaveInt(keys::first_init, 1);
  store.SaveInt(keys::Husky, 1);
  store.SaveInt(keys::Shiba, 1);
  store.SaveInt(keys::activeHusky, 1);
  store.SaveInt(keys::activeShiba, 1);
  SkinSaver::SaveMaleSkinIndex(0);
  SkinSaver::SaveFemaleSkinIndex(1);
}

std::string LoadingScene::PercentText(float value) {
  // The cast cuts off the fraction, so 0.999 still reads 99.
  return LocalisedText(texts::kLoading, std::to_string(static_cast<int>(value * 100)));
}

void LoadingScene::Start() {
  ShowProgress();
  Tweens::To<float>(
      *this, [this] { return val; },
      [this](float v) {
        val = v;
        ShowProgress();
      },
      1.0f, kFillDuration)
      .OnComplete([this] {
        AdSurfaces::current().ShowAppOpenAdIfAvailable();
        StartCoroutine(LoadGameLater());
      });
}

void LoadingScene::ShowProgress() {
  if (loadingPercent) loadingPercent->SetText(PercentText(val));
  if (loadingFillBar) loadingFillBar->SetFillAmount(val);
  if (dog) {
    const Vector2 at = dog->anchoredPosition();
    // Halfway, the mascot stands at 0.5 * 430 + 109 = 324; its height is kept.
    dog->SetAnchoredPosition({val * kMascotTravel + kMascotStartX, at.y});
  }
}

Routine LoadingScene::LoadGameLater() {
  co_await Wait(kWaitBeforeGame);
  gameObject().engine().LoadScene(kGameSceneIndex);
}

}  // namespace woffin
