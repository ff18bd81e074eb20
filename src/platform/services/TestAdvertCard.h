#pragma once
// The card a simulated advert shows while it is on screen: a root canvas drawn over everything
// the game draws, an opaque backdrop over the whole screen that takes every press, and the words
// "Test advert" with the advert's kind. While the card is up it holds the engine's input
// (InputState::HoldForOverlay), so no tap reaches the panels beneath it and the back key reaches
// nobody, in every back end. The window's presentation adds a countdown and a close button.
//
// Beside it the simulated ad network's pictures: its banners, light cards marked "Test banner"
// with their size at the bottom of the screen, and its test consent form.

#include <functional>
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
// The same card naming another kind of advert ("app open").
GameObject& BuildCardOfKind(const std::string& kind);
// The card's close button ("Close", top right): `close` runs when it is pressed.
void AddCloseButton(GameObject& card, std::function<void()> close);

// ---- the ad network's banners

inline constexpr const char* kBannerName = "TestBanner";
inline constexpr const char* kRectangleName = "TestRectangle";
// Banners sit over the game's panels, under a full-screen advert.
inline constexpr int kBannerSortingOrder = 4000;
// Their sizes in the 1080 x 1920 reference canvas (one unit a device-independent pixel): the
// adaptive banner is the canvas's width by 90, the medium rectangle 300 x 250.
inline constexpr float kBannerHeight = 90;
inline constexpr float kRectangleWidth = 300, kRectangleHeight = 250;

// A banner's card at the bottom of the screen, in the current engine (it survives scene loads):
// "Test banner" and its size, on a light card that takes the presses that land on it.
GameObject& BuildBanner(bool rectangle);

// ---- the consent form

inline constexpr const char* kConsentFormName = "TestConsentForm";
// Over an advert: the consent is asked before any advert counts.
inline constexpr int kConsentSortingOrder = kSortingOrder + 100;
// The form's answers: `answer(true)` for "Consent", `answer(false)` for "Do not consent".
GameObject& BuildConsentForm(std::function<void(bool)> answer);
// A rectangle of `size` at `position` from `anchor` of its parent, centred.
RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size);
// A line of white text across the card, `y` above its centre.
Text& Caption(GameObject& card, const std::string& name, float y, float size, bool bold, const std::string& text);

}  // namespace test_advert
}  // namespace woffin
