#pragma once
// The on/off toggle of one settings switch (sound, music or vibration) in the options panel: a
// track picture and a knob that slides between two positions. A tap flips the switch, stores
// it in the settings record and, for music, pauses or resumes the music at once.

#include <string>

#include "core/ETypeSettingControl.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Button;
class Image;

class SwitcherSound : public Component {
 public:
  // How long the knob takes to slide after a tap.
  static constexpr float kKnobSlide = 0.3f;

  ETypeSettingControl eTypeSettingControl = ETypeSettingControl::SOUND;
  std::string spriteBgEnable, spriteBgDisable;    // track pictures
  std::string spriteBtnEnable, spriteBtnDisable;  // knob pictures
  Ref<Button> btn;
  Ref<Image> imgButton;  // the knob; its rectangle moves
  Ref<Image> imgBg;      // the track
  bool currentValue = true;
  float posEnable = 0;   // the knob's anchored x when on
  float posDisable = 0;  // and when off

  void OnEnable() override;
  void OnDisable() override;

  // Reads the switch from the settings record, then shows it without animation.
  void SetCurrentState();
  // Shows the on or off pictures and places the knob (sliding when anim is true).
  void InitUi(bool anim);
  // Flips the switch and stores it.
  void SwitchValue();
};

}  // namespace woffin
