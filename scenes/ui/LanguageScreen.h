#pragma once
// The language picker popup (SelectLanguage): six flag buttons in a grid of two columns, each
// with the language's name and the "in use" tick, and a close button. Opened by its Show
// (SelectLanguage), as the button BuildLanguageButton makes (the options panel carries it).

#include "localisation/SelectLanguage.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace woffin::screen_parts {

// Built hidden under `root` ("SelectLanguage"; its buttons under "Frame/Buttons").
SelectLanguage& BuildLanguagePicker(GameObject& root);
// A "Language" button under `parent` at `position` from `anchor`, opening `picker`.
Button& BuildLanguageButton(GameObject& parent, SelectLanguage& picker, Vector2 anchor, Vector2 position);

}  // namespace woffin::screen_parts
