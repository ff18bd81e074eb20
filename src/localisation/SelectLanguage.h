#pragma once
// The language picker: one button per language of the database, each with its flag and its
// name in the language shown; the language in use is marked and cannot be chosen again. The
// buttons are made from `btnLanguageTemplate` the first time the picker is shown and reused.
// It fades in over 1 s when shown and out over 0.5 s when closed.

#include <vector>

#include "localisation/BtnLanguage.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

class SelectLanguage : public Component {
 public:
  static constexpr float kShowDuration = 1.0f;
  static constexpr float kHideDuration = 0.5f;

  Ref<GameObject> listBtnTransform;
  Template btnLanguageTemplate;
  std::vector<Ref<BtnLanguage>> listLanguages;
  Ref<Button> closeButton;

  // Opens the picker: shows it, fades it in, and makes or refreshes its buttons.
  void Show();
  // Fades it out and then hides it.
  void Hide();

  void Init();
  void ChangeUIBtn();
  void SpawnButton();

  void OnEnable() override;
  void OnDisable() override;

 private:
  CanvasGroup* Group();
};

}  // namespace woffin
