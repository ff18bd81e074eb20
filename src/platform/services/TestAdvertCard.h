#pragma once
// The card a simulated advert shows while it is on screen: a root canvas drawn over everything
// the game draws, an opaque backdrop over the whole screen that takes every press, and the words
// "Test advert" with the advert's kind. While the card is up it holds the engine's input
// (InputState::HoldForOverlay), so no tap reaches the panels beneath it and the back key reaches
// nobody, in every back end. The window's presentation adds a countdown and a close button.

#include <string>

#include "platform/math/Vector3.h"

namespace woffin {

class GameObject;
class RectTransform;
class Text;

namespace test_advert {

inline constexpr const char* kCardName = "TestAdvert";
// Drawn over everything the game draws.
inline constexpr int kSortingOrder = 5000;

// Builds the card in the current engine (it survives scene loads) and returns its root.
GameObject& BuildCard(bool rewarded);
// A rectangle of `size` at `position` from `anchor` of its parent, centred.
RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size);
// A line of white text across the card, `y` above its centre.
Text& Caption(GameObject& card, const std::string& name, float y, float size, bool bold, const std::string& text);

}  // namespace test_advert
}  // namespace woffin
