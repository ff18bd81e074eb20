/*
 * Runs the language picker, from opening and fading to filling in its buttons. Show activates the
 * object, starts the fade-in and calls Init, which spawns the buttons when the list is empty and
 * otherwise only refreshes them. Both ways end in ChangeUIBtn, which takes its data from the live
 * LanguageManager. Hide fades out and deactivates the object once the fade completes.
 */
#include "localisation/SelectLanguage.h"

#include "audio/AudioManager.h"
#include "localisation/LanguageManager.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"

namespace woffin {

CanvasGroup* SelectLanguage::Group() { return gameObject().GetComponent<CanvasGroup>(); }

void SelectLanguage::Show() {
  gameObject().SetActive(true);
  if (CanvasGroup* group = Group()) {
    // A fade-out still running would pull the alpha down again and, on completing, switch off the
    // picker just reopened.
    Tweens::Kill(*group);
    group->SetAlpha(0);
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, kShowDuration);
  }
  Init();
}

void SelectLanguage::Hide() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySfx(AudioClipId::buttonClick);
  CanvasGroup* group = Group();
  // With no CanvasGroup there is nothing to fade, so the picker is switched off at once.
  if (group == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  Tweens::Kill(*group);
  // The object may be destroyed during the half-second fade, so the completion holds a Ref and
  // checks it instead of keeping a plain pointer.
  Ref<GameObject> self = &gameObject();
  Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, kHideDuration)
      .OnComplete([self] {
        if (GameObject* object = self.get()) object->SetActive(false);
      });
}

void SelectLanguage::Init() {
  // The list stays empty when SpawnButton found no manager, database or template, so the next Show
  // tries again.
  if (!listLanguages.empty()) ChangeUIBtn();
  else SpawnButton();
}

void SelectLanguage::SpawnButton() {
  for (const Ref<BtnLanguage>& button : listLanguages)
    if (BtnLanguage* b = button.get()) Destroy(&b->gameObject());  // goes at the frame's end, takes no cell now
  listLanguages.clear();
  LanguageManager* manager = LanguageManager::Instance.get();
  if (manager == nullptr || !manager->database || !btnLanguageTemplate) return;
  for (std::size_t i = 0; i < manager->database->listLanguage.size(); ++i) {
    GameObject& copy = btnLanguageTemplate.Instantiate(listBtnTransform.get());
    copy.SetName(std::string(LanguageName(static_cast<ELanguage>(i))));  // "German": a path for scripts and tests
    BtnLanguage* button = copy.GetComponent<BtnLanguage>();
    if (button == nullptr) continue;
    button->selectLanguage = this;
    button->eLanguage = static_cast<ELanguage>(i);
    listLanguages.push_back(button);
  }
  ChangeUIBtn();
}

void SelectLanguage::ChangeUIBtn() {
  LanguageManager* manager = LanguageManager::Instance.get();
  if (manager == nullptr || !manager->database) return;
  // Uses the raw value, not shownLanguage: a stored -1 matches no index, so no button is marked or
  // locked, while the names below appear in English.
  const int current = LanguageIndex(manager->currentLanguage);
  for (std::size_t i = 0; i < manager->database->listLanguage.size() && i < listLanguages.size(); ++i) {
    BtnLanguage* button = listLanguages[i].get();
    if (button == nullptr) continue;
    const bool inUse = static_cast<int>(i) == current;
    if (button->flag && i < manager->listFlag.size()) button->flag->SetSprite(manager->listFlag[i]);
    // Language names are numbered from 1 and indices from 0: index 1 asks for name 2,
    // "Vietnamesisch" when German is shown.
    if (button->language)
      button->language->SetText(manager->database->GetLanguage(manager->shownLanguage(), static_cast<int>(i) + 1));
    if (button->iconUsing) button->iconUsing->SetActive(inUse);
    if (button->button) button->button->SetInteractable(!inUse);
  }
}

void SelectLanguage::OnEnable() {
  if (closeButton) closeButton->onClick() += Delegate<>::Bind(this, &SelectLanguage::Hide);
}

void SelectLanguage::OnDisable() {
  // Mirrors OnEnable with the same object and method, so reopening the picker does not leave Hide
  // bound twice to one click.
  if (closeButton) closeButton->onClick() -= Delegate<>::Bind(this, &SelectLanguage::Hide);
}

}  // namespace woffin
