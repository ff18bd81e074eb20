/*
 * Maps one SDL event per call to pointer or back-key events queued on the input state, taking
 * positions through the HiDPI scale and WindowToScreen. Two fields carry over between calls, the
 * finger acting as the pointer and whether the left button is down; the touch and mouse-motion
 * cases consult them to decide what to ignore.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"

namespace woffin {

std::optional<std::string> SdlInput::Handle(const SDL_Event& event, InputState& input, int windowWidth,
                                            int windowHeight, int drawableWidth, const PixelRect& viewport) {
  // A drawable 1600 pixels wide in a window 800 wide gives 2; a window of width 0 gives 1 instead
  // of a division by zero.
  const float scale = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  auto fromWindow = [&](float x, float y) { return WindowToScreen({x, y}, scale, viewport); };
  // Touch coordinates are fractions of the window.
  auto fromTouch = [&](float fx, float fy) {
    return fromWindow(fx * static_cast<float>(windowWidth), fy * static_cast<float>(windowHeight));
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.Queue({InputEventKind::PointerDown, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      input.Queue({InputEventKind::PointerUp, fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
      break;
    case SDL_MOUSEMOTION:
      // While a finger is the pointer, mouse motion would pull it elsewhere.
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) break;
      input.Queue({InputEventKind::PointerMove, fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vector2 p = fromTouch(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERDOWN) {
        // A finger ignored here is not stored in finger_, so its later motion and lift fail the id
        // test below and are dropped too.
        if (finger_ >= 0 || mouseDown_) break;  // only the first finger draws
        finger_ = event.tfinger.fingerId;
        input.Queue({InputEventKind::PointerDown, p});
      } else if (event.tfinger.fingerId == finger_) {
        if (event.type == SDL_FINGERUP) {
          // Lets the next finger to land become the pointer; those already down stay ignored.
          finger_ = -1;
          input.Queue({InputEventKind::PointerUp, p});
        } else {
          input.Queue({InputEventKind::PointerMove, p});
        }
      }
      break;
    }
    case SDL_KEYDOWN:
      // A held key sends repeats; just the first press counts, for the back key too.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
          event.key.keysym.sym == SDLK_AC_BACK) {
        input.Queue({InputEventKind::BackKey, {}});
        break;
      }
      return std::string(SDL_GetKeyName(event.key.keysym.sym));
    default: break;
  }
  return std::nullopt;
}

}  // namespace woffin
