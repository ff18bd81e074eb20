#pragma once
// The dog on the menu screen: a picture that shows the player's chosen skin for its gender.
// It follows the choice on its first frame and whenever CheckUnit() is called again (after the
// player picks another skin).

#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace woffin {

class UnitMenu : public Component {
 public:
  static inline const std::string Female = "Female";
  static inline const std::string Male = "Male";

  // Screen values.
  Ref<Image> _currentSkin;          // the picture shown
  std::vector<std::string> _skins;  // one picture per character skin index
  woffin::Gender _gender = woffin::Gender::Male;

  // The screen's authoring step: the picture chosen at authoring time is the starter skin of
  // the gender (skin 0 or 1) and the gender's name is stored.
  void Author();

  void Start() override { CheckUnit(); }
  // Shows the chosen skin of the stored gender.
  void CheckUnit();

  const std::string& ActualGender() const { return _actualGender; }
  const std::string& CurrentUnit() const { return _currentUnit; }

 private:
  std::string _actualGender = Male;
  std::string _currentUnit;
};

}  // namespace woffin
