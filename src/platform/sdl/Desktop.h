#pragma once
// Entry points of the desktop back end, for the game binary. The back end never includes game
// code: the binary passes in what builds and drives the game.
//
//   RunDesktop        a portrait window (resizable, letterboxed, HiDPI-aware) running the engine
//                     in real time with mouse, touch and back-key input, SDL2_mixer audio,
//                     haptics and toasts; pauses while the window has no focus; returns 0
//                     when the window is closed, 1 (with the reason on standard error) when no
//                     window can be opened.
//   RenderScreenshot  lets the caller build and step a scene in its own engine (a headless one on
//                     the simulated clock), and writes one offscreen frame to a PNG, with no
//                     display.

#include <functional>
#include <string>

#include "platform/assets/AssetsDirectory.h"

namespace woffin {

class Engine;

struct DesktopOptions {
  int windowWidth = 540;
  int windowHeight = 960;
  std::string assetsDir = AssetsDirectory();  // holds art/ and audio/
  std::string title = "Woffin";
  // Seconds of game time per frame, whatever the wall clock says (recording and replaying
  // input); 0 steps by the real time between frames.
  float fixedStep = 0;
  // False ignores the mouse, touch and keys (a replay drives the game); closing still works.
  bool liveInput = true;
  // SDL falls back to drivers that show nothing (offscreen, dummy) when there is no display; the
  // game then refuses to run unseen. Tests of the window loop allow them.
  bool allowNoDisplay = false;
};

struct DesktopHooks {
  // Builds the game once the window, audio and services are up (load a scene, make objects);
  // false, with `error` set, when the game cannot start: the window closes and RunDesktop
  // returns 1.
  std::function<bool(Engine&, std::string& error)> start;
  // A key other than the back key went down; `key` is SDL's name for it ("N", "R", "Space").
  std::function<void(Engine&, const std::string& key)> keyPressed;
  // Before each frame; false closes the window (a replay that has ended).
  std::function<bool(Engine&)> beforeFrame;
  // The window lost or regained focus (the game pauses while it has none).
  std::function<void(Engine&, bool hasFocus)> focusChanged;
  // The window is closing; the engine still runs.
  std::function<void(Engine&)> stopping;
};

int RunDesktop(const DesktopOptions& options, const DesktopHooks& hooks);

struct ScreenshotOptions {
  std::string file;  // the PNG to write
  int width = 1080;
  int height = 1920;
  std::string assetsDir = AssetsDirectory();
};

struct ScreenshotHooks {
  // Builds the scene into the engine (its screen is already the PNG's size) and steps it to the
  // moment to capture; false, with `error` set, when there is nothing to capture.
  std::function<bool(Engine&, std::string& error)> prepare;
};

// 0 when the PNG was written; otherwise 1 with the reason on standard error.
int RenderScreenshot(const ScreenshotOptions& options, Engine& engine, const ScreenshotHooks& hooks);

}  // namespace woffin
