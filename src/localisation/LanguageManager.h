#pragma once
// Keeps the language of the screens and stores the player's choice in the preferences store
// ("currentLanguage"). One per process: the first manager becomes `Instance` and survives scene
// loads; a later one destroys its own object.
//
// The stored choice is read when the manager is made (CreateLanguageManager), not on its first
// frame, so that the screens built in the same frame already show the player's language.
//
//   LocalisedText(1) + " " + std::to_string(level)      // "Level 7", "Cấp 7"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localisation/ELanguage.h"
#include "localisation/LanguageDatabase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class GameObject;

class LanguageManager : public Component {
 public:
  // The live manager; reads as missing when there is none.
  static inline Ref<LanguageManager> Instance;
  // The language of this run only (the command line's --language): shown instead of the stored
  // choice, which is neither read nor changed, until the player picks a language.
  static inline std::optional<ELanguage> runLanguage;

  ELanguage currentLanguage = ELanguage::English;
  std::shared_ptr<const LanguageDatabase> database;
  std::vector<std::string> listFlag;  // flag pictures, indexed by ELanguage value

  void Awake() override;
  void Start() override;

  // Reads "currentLanguage": absent, English is chosen and 0 stored; above 5, 0 is stored and
  // English chosen. A negative stored value is kept as it is (it shows the English texts).
  void ReadStoredLanguage();
  // Shows `eLanguage` from now on, stores it, and has the scene's bound texts rewritten.
  void ChangeLanguage(ELanguage eLanguage);

  // The language the texts are shown in: the current one, English for a negative stored value.
  ELanguage shownLanguage() const;
  // Screen text number `id` in the current language.
  std::string GetCharacter(int id) const;
};

// A manager object with `database` and the flags of assets/art/flags/, its language read at
// once. When a manager already lives, that one is returned and nothing is made.
LanguageManager& CreateLanguageManager(std::shared_ptr<const LanguageDatabase> database, GameObject* parent = nullptr);

// Screen text number `id` in the live manager's language ("" with an error logged when no
// manager lives: the scenes make one before any screen).
std::string LocalisedText(int id);
// The same with its "{0}" replaced by `argument`.
std::string LocalisedText(int id, const std::string& argument);

}  // namespace woffin
