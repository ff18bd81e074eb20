#pragma once
// A home: the end point a character's line must reach. Its identity (which genders it accepts,
// house or cabin) is set in the level template; each time it comes alive the names compared
// during drawing are taken from it and the home is free again.

#include <string>

#include "core/Enumerations.h"
#include "platform/scene/Component.h"

namespace woffin {

class ToiletEditor : public Component {
 public:
  // True once a line has been accepted at this home; set only by the drawing controller.
  bool isLined = false;

  // Level template values.
  void SetIdentity(ToiletGender gender, ToiletType type) {
    _gender = gender;
    _type = type;
  }

  const std::string& ActualGender() const { return _actualGender; }
  const std::string& ActualTypeToilet() const { return _actualTypeToilet; }
  ToiletGender Gender() const { return _gender; }
  ToiletType Type() const { return _type; }

  void OnEnable() override;

 private:
  void SetUpIdentity();

  ToiletGender _gender = ToiletGender::Male;
  ToiletType _type = ToiletType::Toilet;
  std::string _actualGender;
  std::string _actualTypeToilet;
};

}  // namespace woffin
