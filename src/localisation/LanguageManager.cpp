/*
 * Holds one language choice for the whole process and turns text numbers into strings.
 * CreateLanguageManager fills in the database and flags, publishes the instance and reads the
 * choice at once; LocalisedText then goes through that instance to the database. A pick by the
 * player passes through ChangeLanguage, which updates memory, store and visible texts in turn.
 */
#include "localisation/LanguageManager.h"

#include "localisation/ChangeLanguageControl.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"

namespace woffin {

void LanguageManager::Awake() {
  // CreateLanguageManager may already have set Instance to this object, so only a different live
  // manager makes this one a duplicate.
  if (Instance && Instance.get() != this) {
    Destroy(&gameObject());
    return;
  }
  Instance = this;
  gameObject().engine().DontDestroyOnLoad(gameObject());
}

void LanguageManager::Start() {
  // A duplicate turned away by Awake must not read the choice, since reading can also write to the
  // preferences.
  if (Instance.get() == this) ReadStoredLanguage();
}

void LanguageManager::ReadStoredLanguage() {
  // Returning here leaves the store untouched, so a language given for one run does not replace
  // the player's saved one.
  if (runLanguage) {
    currentLanguage = *runLanguage;
    return;
  }
  PreferencesStore& preferences = Stores::Preferences();
  if (preferences.HasKey(keys::currentLanguage)) {
    // The corrected value is stored first and read back below: a stored 6 exceeds 5, becomes 0 and
    // yields English.
    if (preferences.GetInt(keys::currentLanguage) > kLanguageCount - 1) preferences.SetInt(keys::currentLanguage, 0);
    currentLanguage = static_cast<ELanguage>(preferences.GetInt(keys::currentLanguage));
  } else {
    preferences.SetInt(keys::currentLanguage, 0);
    currentLanguage = ELanguage::English;
  }
}

void LanguageManager::ChangeLanguage(ELanguage eLanguage) {
  currentLanguage = eLanguage;
  runLanguage.reset();  // the player's own choice from now on
  Stores::Preferences().SetInt(keys::currentLanguage, LanguageIndex(eLanguage));
  // Comes last because the texts rewritten here must already find the new currentLanguage.
  if (ChangeLanguageControl* control = ChangeLanguageControl::Instance.get()) control->ChangeLanguage();
}

ELanguage LanguageManager::shownLanguage() const {
  // A stored negative value is not corrected (only values above 5 are): it reads as English.
  return LanguageIndex(currentLanguage) < 0 ? ELanguage::English : currentLanguage;
}

std::string LanguageManager::GetCharacter(int id) const {
  return database ? database->GetCharacter(shownLanguage(), id) : "";
}

LanguageManager& CreateLanguageManager(std::shared_ptr<const LanguageDatabase> database, GameObject* parent) {
  if (LanguageManager* live = LanguageManager::Instance.get()) return *live;
  BuildScope scope(parent ? parent->engine() : Engine::Current());
  GameObject& object = GameObject::Create("LanguageManager", parent);
  LanguageManager& manager = object.AddComponent<LanguageManager>();
  manager.database = std::move(database);
  // Pushed in kLanguages order, because the picker looks flags up by language index; code "de"
  // gives "flags/de".
  for (ELanguage language : kLanguages) manager.listFlag.push_back("flags/" + std::string(LanguageCode(language)));
  LanguageManager::Instance = &manager;
  manager.ReadStoredLanguage();
  return manager;
}

std::string LocalisedText(int id) {
  LanguageManager* manager = LanguageManager::Instance.get();
  if (manager == nullptr) {
    Log::Error("no language manager: text " + std::to_string(id) + " shows empty");
    return "";
  }
  return manager->GetCharacter(id);
}

std::string LocalisedText(int id, const std::string& argument) { return FormatText(LocalisedText(id), argument); }

}  // namespace woffin
