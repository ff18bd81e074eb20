#pragma once
// A home: the end point a character's line must reach. Its identity (which genders it accepts,
// house or cabin) is set in the level template; each time it comes alive the names compared
// during drawing are taken from it, the home is free again, and it takes its look from the
// player's chosen skins: the gender marks show the icons of the chosen character skins, the
// picture comes from the chosen house skin.

#include <string>
#include <string_view>
#include <vector>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "skins/HousePack.h"

namespace woffin {

class ToiletEditor : public Component {
 public:
  // The house skin whose both-genders home stands lower in its picture: its shadow follows it
  // down by kLowShadowDrop and moves to depth 1.
  static constexpr int kLowShadowHouseSkin = 3;
  static constexpr float kLowShadowDrop = 0.18f;

  // True once a line has been accepted at this home; set only by the drawing controller.
  bool isLined = false;

  // Level template values.
  void SetIdentity(ToiletGender gender, ToiletType type) {
    _gender = gender;
    _type = type;
  }

  // Look (template values).
  Ref<GameObject> _genderParent;        // parent of the gender marks
  Ref<SpriteRenderer> _genderMaleLogo;  // the first mark; the only one of a single-gender home
  Ref<SpriteRenderer> _genderFemaleLogo;  // the second mark, shown only on a Universal home
  Ref<SpriteRenderer> _currentToiletType;  // the home's picture
  std::vector<std::string> _genderIcons;   // gender marks by character skin index
  std::vector<HousePack> housePacks;       // by house skin index
  Ref<GameObject> shadow;                  // carries a sprite renderer
  std::vector<Color> ShadowColor;          // by mark: 0 male, 1 female, 2 both
  // The x of _genderParent on a Universal home, so that its two marks stand side by side over
  // the roof; a single-gender home's parent stands at x 0. Its y and depth stay as built.
  float _universalMarkShift = -3;

  const std::string& ActualGender() const { return _actualGender; }
  const std::string& ActualTypeToilet() const { return _actualTypeToilet; }
  ToiletGender Gender() const { return _gender; }
  ToiletType Type() const { return _type; }

  void Awake() override;
  void OnEnable() override;

  // The marks: the icon of the chosen male skin, of the chosen female skin, or both.
  void LoadGenderIcon();

 private:
  void SetUpIdentity();
  void SetUpLook();
  void ShowMark(SpriteRenderer* mark, std::string_view actualGender);

  ToiletGender _gender = ToiletGender::Male;
  ToiletType _type = ToiletType::Toilet;
  std::string _actualGender;
  std::string _actualTypeToilet;
  Vector3 _shadowPosition{};  // as built, so that coming alive again never moves it twice
};

}  // namespace woffin
