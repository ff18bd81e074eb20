#pragma once
// Two offscreen renderers drawing the same screen of the gallery frame by frame, one of them with
// a drawing shortcut turned off: the shortcut must leave the very pixels of the full drawing.

#include <gtest/gtest.h>

#include <string>

#include "DesktopFixture.h"
#include "drivers/ScreenGallery.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"

namespace woffin::desktop_test {

// Draws the gallery screen `screenName` at 540 x 960 for `frames` frames with a renderer as it
// comes (`shortcut`) and one that `configure` changes (`full`), failing at the first frame whose
// pixels differ; `inspect(shortcut, full)` then looks at both.
template <typename Configure, typename Inspect>
void ExpectSamePixelsEachFrame(const char* screenName, int frames, Configure configure, Inspect inspect) {
  SCOPED_TRACE(screenName);
  UseDummyDrivers();
  HeadlessHost host;
  host.engine().SetScreenSize(540, 960);
  PreparedScreen screen;
  std::string error;
  ASSERT_TRUE(PrepareScreen(host, screenName, screen, error)) << error;
  OffscreenRenderer shortcut(540, 960, ArtDir()), full(540, 960, ArtDir());
  configure(full.scene());
  for (int frame = 0; frame < frames; ++frame) {
    host.Step();
    shortcut.Render(host.engine());
    full.Render(host.engine());
    ASSERT_EQ(DifferingPixels(shortcut, full), 0) << "frame " << frame;
  }
  inspect(shortcut.scene(), full.scene());
}

}  // namespace woffin::desktop_test
