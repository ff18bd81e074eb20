// SDL events into the engine's pointer: mouse and first finger as the pointer, HiDPI and
// letterbox offsets removed, touches not doubled by SDL's made-up mouse events, the back keys.

#include <SDL2/SDL.h>

#include "DesktopFixture.h"
#include "platform/input/Input.h"
#include "platform/sdl/SdlInput.h"

namespace woffin {
namespace {

// Any type but motion is filled in as a left-button event. The default `which` of 0 stands for a
// real mouse; SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
  }
  return e;
}

// SDL gives finger places as fractions of the window, 0 to 1 from the top left, not in window
// units as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  return e;
}

// One SdlInput and one InputState live through a whole gesture, so a press, a move and a release
// build on each other.
struct InputRig {
  SdlInput sdl;
  InputState input;
  // A 500 x 960 window on a HiDPI screen: 1000 x 1920 pixels, all of it the game.
  std::optional<std::string> Send(const SDL_Event& e) { return sdl.Handle(e, input, 500, 960, 1000, {0, 0, 1000, 1920}); }
};

TEST(SdlInputMapping, MouseIsThePointerInScreenPixelsFromTheBottom) {
  InputRig rig;
  // The scale is 1000 / 500 = 2, so (250, 240) is pixel (500, 480) from the top.
  rig.Send(Mouse(SDL_MOUSEBUTTONDOWN, 250, 240));
  rig.input.Sample();
  EXPECT_TRUE(rig.input.pointerDown());
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().x, 500);
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().y, 1920 - 480);
  rig.Send(Mouse(SDL_MOUSEMOTION, 100, 0));
  rig.input.Sample();
  // No release came between the two samples, so the press now reads as held.
  EXPECT_TRUE(rig.input.pointerHeld());
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().y, 1920);
  rig.Send(Mouse(SDL_MOUSEBUTTONUP, 100, 0));
  rig.input.Sample();
  EXPECT_TRUE(rig.input.pointerUp());
}

TEST(SdlInputMapping, LetterboxBarsAreTakenOff) {
  SdlInput sdl;
  InputState input;
  // Here the scale is 1000 / 1000 = 1: x is 330 - 230 = 100 and y is 960 - 10 = 950.
  sdl.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 330, 10), input, 1000, 960, 1000, {230, 0, 540, 960});
  input.Sample();
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 100);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 950);
}

TEST(SdlInputMapping, OneTouchIsOnePressAndOnlyTheFirstFingerDraws) {
  InputRig rig;
  rig.Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  rig.Send(Mouse(SDL_MOUSEBUTTONDOWN, 250, 240, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
  rig.Send(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));                    // a second finger
  rig.input.Sample();
  EXPECT_TRUE(rig.input.pointerDown());
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().x, 500);
  // 0.25 * 1920 = 480 from the top, so 1440 from the bottom; the second finger would have given
  // (100, 1728).
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().y, 1440);
  rig.Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));  // the second finger lifts: nothing
  rig.input.Sample();
  EXPECT_TRUE(rig.input.pointerHeld());
  rig.Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  // The move and the lift fall within one sample, which must report both the release and the last
  // place.
  rig.Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  rig.input.Sample();
  EXPECT_TRUE(rig.input.pointerUp());
  EXPECT_FLOAT_EQ(rig.input.pointerPosition().y, 960);
}

TEST(SdlInputMapping, EscapeAndAndroidBackAreTheBackKeyOtherKeysAreNamed) {
  for (const SDL_Event& e : {Key(SDLK_ESCAPE), Key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK)}) {
    // A new rig for each key keeps the first key's press from passing for the second's.
    InputRig rig;
    EXPECT_FALSE(rig.Send(e).has_value());
    rig.input.Sample();
    EXPECT_TRUE(rig.input.backKeyDown());
  }
  InputRig rig;
  EXPECT_EQ(rig.Send(Key(SDLK_n)).value_or(""), "N");
  rig.input.Sample();
  EXPECT_FALSE(rig.input.backKeyDown());
  // This rig has seen no first press of Escape, so only the repeat flag can keep the back key from
  // firing.
  SDL_Event repeat = Key(SDLK_ESCAPE);
  repeat.key.repeat = 1;
  rig.Send(repeat);
  rig.input.Sample();
  EXPECT_FALSE(rig.input.backKeyDown());
}

}  // namespace
}  // namespace woffin
