/*
 * Links one button to one stored switch. The tap handler is attached only while the component is
 * enabled; a tap flips the value, stores it, adjusts the music if that is the switch, and redraws
 * with a slide. Nothing here calls SetCurrentState, so the owner must do so for the toggle to
 * reflect the stored value.
 */
#include "audio/SwitcherSound.h"

#include "audio/AudioManager.h"
#include "audio/AudioSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

void SwitcherSound::OnEnable() {
  if (btn) btn->onClick() += Delegate<>::Bind(this, &SwitcherSound::SwitchValue);
}

void SwitcherSound::OnDisable() {
  if (btn) btn->onClick() -= Delegate<>::Bind(this, &SwitcherSound::SwitchValue);
}

void SwitcherSound::SetCurrentState() {
  currentValue = AudioSettings::IsOn(eTypeSettingControl);
  InitUi(false);
}

void SwitcherSound::InitUi(bool anim) {
  imgBg->SetSprite(currentValue ? spriteBgEnable : spriteBgDisable);
  imgButton->SetSprite(currentValue ? spriteBtnEnable : spriteBtnDisable);
  RectTransform* knob = imgButton->rectTransform();
  if (knob == nullptr) return;
  const float x = currentValue ? posEnable : posDisable;
  // Ends a slide left over from an earlier tap, which would otherwise go on pulling the knob
  // towards its old target.
  Tweens::Kill(*knob);
  if (!anim) {
    knob->SetAnchoredPosition({x, 0});
    return;
  }
  // Only x is animated; y is read again at each step and written back unchanged.
  Tweens::To<float>(
      *knob, [knob] { return knob->anchoredPosition().x; },
      [knob](float value) { knob->SetAnchoredPosition({value, knob->anchoredPosition().y}); }, x, kKnobSlide);
}

void SwitcherSound::SwitchValue() {
  const bool old = currentValue;
  currentValue = !currentValue;
  if (PlayerDataManager::HasInstance()) PlayerDataManager::Instance().ChangeDataSetting(eTypeSettingControl, !old);
  if (eTypeSettingControl == ETypeSettingControl::MUSIC && AudioManager::instance) {
    if (currentValue) AudioManager::instance->PlayMusic();
    else AudioManager::instance->StopMusic();
  }
  InitUi(true);
}

}  // namespace woffin
