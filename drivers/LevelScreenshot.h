#pragma once
// A level made ready for a picture: the gameplay stage and one level file built into a headless
// host, optionally with every hint path drawn by the scripted finger as a player would draw it,
// then the clock stepped to the moment to capture. The desktop back end draws the result.

#include <string>

#include "scenes/LevelStage.h"

namespace woffin {

class HeadlessHost;
class Level;

struct LevelScreenshotRequest {
  std::string levelPath;
  double seconds = 0;      // game time to step after building (and drawing)
  bool drawHints = false;  // draw every hint path first
};

struct PreparedLevel {
  LevelStage stage;
  Level* level = nullptr;
};

// Builds and steps the level; false with `error` naming the file and the problem.
bool PrepareLevelScreenshot(HeadlessHost& host, const LevelScreenshotRequest& request, PreparedLevel& out,
                            std::string& error);

// Draws the level's hint paths one after the other with the hint finger (press on the first
// point, move along the path at a finger's pace, release on the last point).
void DrawLevelHints(HeadlessHost& host, const PreparedLevel& prepared);

}  // namespace woffin
