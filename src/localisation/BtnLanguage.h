#pragma once
// One button of the language picker: the language's flag, its name (in the language shown) and
// the "in use" mark. A tap chooses the language and refreshes the picker.

#include "localisation/ELanguage.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace woffin {

class SelectLanguage;

class BtnLanguage : public Component {
 public:
  Ref<Text> language;
  Ref<Image> flag;
  Ref<GameObject> iconUsing;
  Ref<Button> button;  // the tap target on the button's object
  ELanguage eLanguage = ELanguage::English;
  Ref<SelectLanguage> selectLanguage;

  // What a tap does: LanguageManager.ChangeLanguage(eLanguage), then the picker's ChangeUIBtn.
  void OnClick();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace woffin
