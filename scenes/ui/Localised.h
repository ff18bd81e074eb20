#pragma once
// Binding the screens' texts to the language tables: one call around the toolkit's builder.
//
//   Localised(Label(frame, "Note", "Ouch! Try again?", ...), texts::kTryAgain);
//   Button& retry = Localised(MakeButton(frame, "Retry", "Retry", ...), texts::kRetry);
//   GameObject& popup = Localised(Popup(root, "FailPanel", "Level failed", ...), texts::kLevelFailed);
//   Localised(Label(card, "Day", "Day 3", ...), texts::kDayNumber, "3");      // "Day {0}"
//
// The widget shows its text in the current language at once and follows every change of
// language (the scene's ChangeLanguageControl). The English words the builder wrote stay as the
// entry's `valueEng`, which the tests compare with the English table. Bind only inside a scene
// made with BuildLanguageControl: binding without one throws (a builder's mistake).

#include <memory>
#include <string>

#include "localisation/ChangeLanguageControl.h"
#include "localisation/LanguageDatabase.h"
#include "localisation/TextNumbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace woffin {

namespace ui_kit {

Text& Localised(Text& text, int number, std::string argument = "");
// A button's caption (its child "Label").
Button& Localised(Button& button, int number, std::string argument = "");
// The object's own text, or the first text under it: a popup's title, a badge's mark.
GameObject& Localised(GameObject& object, int number, std::string argument = "");

}  // namespace ui_kit

// The tables of assets/languages/, read once per process (for scenes built without the game's
// start: the gallery, the tests); throws with the reader's message when they are refused.
std::shared_ptr<const LanguageDatabase> ShippedLanguages();

// The scene's language: the process's language manager (made from the shipped tables when none
// lives) and the scene's text binding on an object under `root`, which becomes the control
// that Localised binds to. Call before building the screens.
ChangeLanguageControl& BuildLanguageControl(GameObject& root);

}  // namespace woffin
