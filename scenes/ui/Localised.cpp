/*
 * Connects widgets to the language tables. The Button and GameObject overloads find a Text and
 * pass it to the Text overload, which registers it with the current ChangeLanguageControl.
 * BuildLanguageControl sets that control up, reading the shipped tables only when no language
 * manager lives.
 */
#include "scenes/ui/Localised.h"

#include <mutex>
#include <stdexcept>

#include "localisation/LanguageFiles.h"
#include "localisation/LanguageManager.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin {

namespace ui_kit {

Text& Localised(Text& text, int number, std::string argument) {
  ChangeLanguageControl* control = ChangeLanguageControl::Instance.get();
  if (control == nullptr)
    throw std::logic_error("text " + std::to_string(number) + " (\"" + text.text() +
                           "\") bound outside a scene with a language control");
  // The text shown at this moment is recorded as the English value, so bind straight after
  // building, before anything else writes to the widget.
  control->Bind(text, number, text.text(), std::move(argument));
  return text;
}

Button& Localised(Button& button, int number, std::string argument) {
  Localised(button.gameObject(), number, std::move(argument));
  return button;
}

GameObject& Localised(GameObject& object, int number, std::string argument) {
  Text* text = object.GetComponent<Text>();
  if (text == nullptr) text = object.GetComponentInChildren<Text>(true);
  if (text == nullptr) throw std::logic_error("text " + std::to_string(number) + " bound to " + object.name() + ", which has no text");
  Localised(*text, number, std::move(argument));
  return object;
}

}  // namespace ui_kit

// The lock keeps two threads from both reading the tables. A failed read throws before anything is
// stored, so the next call tries again.
std::shared_ptr<const LanguageDatabase> ShippedLanguages() {
  static std::mutex lock;
  static std::shared_ptr<const LanguageDatabase> shipped;
  const std::lock_guard<std::mutex> hold(lock);
  if (!shipped) {
    std::string error;
    std::optional<LanguageDatabase> read = ReadLanguageDatabase(LanguagesDirectory(AssetsDirectory()), error);
    if (!read) throw std::runtime_error(error);
    shipped = std::make_shared<const LanguageDatabase>(std::move(*read));
  }
  return shipped;
}

ChangeLanguageControl& BuildLanguageControl(GameObject& root) {
  LanguageManager& manager = LanguageManager::Instance ? *LanguageManager::Instance : CreateLanguageManager(ShippedLanguages());
  auto& control = GameObject::Create("ChangeLanguageControl", &root).AddComponent<ChangeLanguageControl>();
  // A plain pointer shares no ownership: the manager must keep its database while the control uses
  // it.
  control.database = manager.database.get();
  // The newest control replaces the previous one, and later bindings go to it.
  ChangeLanguageControl::Instance = &control;
  return control;
}

}  // namespace woffin
