#include "platform/web/PageHooks.h"

#include <SDL.h>
#include <emscripten.h>

extern "C" {
void woffin_page_started();
void woffin_page_first_frame();
void woffin_page_stopped();
}

namespace woffin {

void PageStarted() { woffin_page_started(); }
void PageFirstFrame() { woffin_page_first_frame(); }
void PageStopped() { woffin_page_stopped(); }

}  // namespace woffin

// The browser's back navigation (page.js): the back key, pressed and let go, as a phone's is.
extern "C" EMSCRIPTEN_KEEPALIVE void woffin_page_back() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
  }
}
