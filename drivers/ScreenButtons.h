#pragma once
// The buttons a player would tap on the game's screens, found as a player sees them: shown,
// settled and live, and where their centres lie on the screen. Shared by the headless campaign
// and the tests that tap through the screens with another back end's input.

#include "platform/math/Vector3.h"

namespace woffin {

class Button;
class Engine;
class GameObject;

// The button at `path` under `panel` when the panel is fully shown and the button is shown at
// full size and interactable; null otherwise (also for a null panel).
Button* LiveButton(GameObject* panel, const char* path);

// The centre of the button's rectangle in screen pixels of `engine` (origin bottom-left).
Vector2 ButtonScreenCentre(const Button& button, const Engine& engine);

}  // namespace woffin
