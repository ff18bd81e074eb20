/*
 * Listens to its button only while enabled, and on a tap plays the click, changes the language and
 * then refreshes the picker. The picker comes last so that it redraws after the change; an empty
 * reference skips its own step only.
 */
#include "localisation/BtnLanguage.h"

#include "audio/AudioManager.h"
#include "localisation/LanguageManager.h"
#include "localisation/SelectLanguage.h"

namespace woffin {

void BtnLanguage::OnClick() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySfx(AudioClipId::buttonClick);
  if (LanguageManager* manager = LanguageManager::Instance.get()) manager->ChangeLanguage(eLanguage);
  if (SelectLanguage* picker = selectLanguage.get()) picker->ChangeUIBtn();
}

void BtnLanguage::OnEnable() {
  if (button) button->onClick() += Delegate<>::Bind(this, &BtnLanguage::OnClick);
}

void BtnLanguage::OnDisable() {
  if (button) button->onClick() -= Delegate<>::Bind(this, &BtnLanguage::OnClick);
}

}  // namespace woffin
