#pragma once
// What the web back end tells the page around it (page.js): the game has started, its first
// frame is drawn (the page notes the time since it began loading), the game has stopped.

namespace woffin {

void PageStarted();
void PageFirstFrame();
void PageStopped();

}  // namespace woffin
