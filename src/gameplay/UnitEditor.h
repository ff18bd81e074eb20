#pragma once
// The look of a level's character: its gender and line colour, fixed when the level is authored,
// and its skin, the player's chosen character skin for that gender, taken when the character is
// created (a running level keeps the skins its characters were created with).

#include <array>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Unit;

class UnitEditor : public Component {
 public:
  static inline const std::string Female = "Female";
  static inline const std::string Male = "Male";

  // Template values.
  Ref<SkeletonAnimation> skeletonSkin;
  std::vector<SkeletonData> skeletonDataAssets;  // one skeleton per character skin index
  // The dog's ground shadow; each rig brings its own, `<rig>/shadow`.
  Ref<SpriteRenderer> _shadow;
  woffin::Gender _gender = woffin::Gender::Male;
  Ref<Unit> _unit;
  std::array<Color, 2> _unitColorsLines{};  // line colour per gender: 0 male, 1 female

  // The level's authoring step: stores the gender's name and hands the gender and its line
  // colour to the character.
  void Author();

  // The skin set-up: the skeleton of the chosen skin replaces the built one, and the track
  // goes on with the animation it played.
  void Awake() override;

  const std::string& ActualGender() const { return _actualGender; }
  const Color& CurrentColorLine() const { return _currentColorLine; }

 private:
  std::string _actualGender = Male;
  Color _currentColorLine{};
};

}  // namespace woffin
