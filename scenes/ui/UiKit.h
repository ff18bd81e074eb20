#pragma once
// Small builders for the screens' layouts: anchored rectangles, pictures, labels, buttons and
// the dimmed, titled frame every popup shares. Units are reference-canvas units (1080 x 1920).
// At 540 x 960 a canvas unit is half a pixel, so a 48 px touch target is 96 units: every button
// made here is at least kMinTouch on each side.

#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {
class ZoomOutInPopup;
}

namespace woffin::ui_kit {

inline constexpr float kMinTouch = 110;

// The palette of the screens (the art style's colours).
namespace colors {
inline constexpr Color ink{0.231f, 0.165f, 0.184f, 1};
inline constexpr Color dim{0.10f, 0.07f, 0.09f, 0.62f};
inline constexpr Color paper{1.0f, 0.973f, 0.925f, 1};
inline constexpr Color wood{0.949f, 0.761f, 0.482f, 1};
inline constexpr Color woodDark{0.788f, 0.553f, 0.290f, 1};
inline constexpr Color gold{1.0f, 0.788f, 0.235f, 1};
inline constexpr Color green{0.212f, 0.761f, 0.459f, 1};
inline constexpr Color blue{0.310f, 0.553f, 0.961f, 1};
inline constexpr Color red{1.0f, 0.373f, 0.427f, 1};
inline constexpr Color purple{0.608f, 0.424f, 0.941f, 1};
inline constexpr Color grey{0.655f, 0.663f, 0.769f, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color bar{0.231f, 0.165f, 0.184f, 0.55f};
}  // namespace colors

// A child with a RectTransform: anchored at `anchor` (normalised point of the parent), its
// pivot at `pivot`, offset by `position`, of `size`.
GameObject& Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                Vector2 pivot = {0.5f, 0.5f});
// A child stretched over its whole parent.
GameObject& Fill(GameObject& parent, const std::string& name);
// A plain coloured rectangle or a picture (sprite id) on an object; takes no presses unless asked.
Image& AddImage(GameObject& object, Color color, const std::string& sprite = "", bool takesPresses = false);
// A label filling `object`.
Text& AddText(GameObject& object, const std::string& text, float size, Color color = colors::ink, bool bold = true,
              TextAnchor alignment = TextAnchor::MiddleCenter);
// A child label.
Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 position,
            Vector2 size, float fontSize, Color color = colors::ink, bool bold = true);
// A button: a coloured plate with a dark rim and a caption (child "Label").
Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, float fontSize = 52);
// A small round-cornered badge (a plate with a number or mark) as a child, not taking presses.
GameObject& Badge(GameObject& parent, const std::string& name, Vector2 position, float size, Color color,
                  const std::string& text);

// A popup: a full-screen dim that swallows presses, and a framed panel ("Frame") of `size` in
// its middle with a title ribbon ("Title"). Returns the popup's root; the frame is its child.
GameObject& Popup(GameObject& parent, const std::string& name, const std::string& title, Vector2 size,
                  Color ribbon = colors::blue);
GameObject& FrameOf(GameObject& popup);
// The popup's entrance and exit: its frame grows in over its dim, and shrinks away.
ZoomOutInPopup& ZoomIn(GameObject& popup);

}  // namespace woffin::ui_kit
