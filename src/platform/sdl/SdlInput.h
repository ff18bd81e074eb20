#pragma once
// Turns SDL events into the engine's pointer and back-key events: the left mouse button and the
// first finger on a touch screen are the pointer (mouse events that SDL makes up from touches are
// ignored, so one touch is one press); Escape and the Android back key are the back key. Every
// other key press is handed back by name for the host to use.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/SceneRenderer.h"

union SDL_Event;

namespace woffin {

class InputState;

class SdlInput {
 public:
  // Queues what the event means for the engine; returns the name of a key pressed that is not
  // the back key (SDL's key name, "N", "Space"), for the host.
  // The window's size is in SDL's window coordinates; the drawable width in pixels gives the
  // HiDPI scale; the viewport is the letterboxed game area in drawable pixels.
  std::optional<std::string> Handle(const SDL_Event& event, InputState& input, int windowWidth, int windowHeight,
                                    int drawableWidth, const PixelRect& viewport);

 private:
  std::int64_t finger_ = -1;  // the finger that acts as the pointer, or -1
  bool mouseDown_ = false;
};

}  // namespace woffin
