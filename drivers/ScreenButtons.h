#pragma once
// The buttons a player would tap on the game's screens, found as a player sees them: shown,
// settled and live. Shared by the headless campaign and the tests that tap through the screens
// with another back end's input; a finger taps a button at its rectangle's screen centre
// (RectTransform::ScreenCentre).

namespace woffin {

class Button;
class GameObject;

// The button at `path` under `panel` when the panel is fully shown and the button is shown at
// full size and interactable; null otherwise (also for a null panel).
Button* LiveButton(GameObject* panel, const char* path);

}  // namespace woffin
