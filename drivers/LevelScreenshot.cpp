/*
 * Loads one level file, builds the gameplay stage and the level into a headless host, draws the
 * hints if asked, then steps the clock. The file is read before the host is touched, so a refused
 * file leaves nothing built. The drawing relies on the stage and the attached level, so it comes
 * after both.
 */
#include "drivers/LevelScreenshot.h"

#include "drivers/HintFinger.h"
#include "gameplay/HintGuide.h"
#include "gameplay/Level.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelLoader.h"

namespace woffin {

namespace {
}

bool PrepareLevelScreenshot(HeadlessHost& host, const LevelScreenshotRequest& request, PreparedLevel& out,
                            std::string& error) {
  LevelLoadResult loaded = LoadLevelFile(request.levelPath);
  if (!loaded) {
    error = loaded.error;
    return false;
  }
  {
    BuildScope scope(host.engine());
    out.stage = BuildLevelStage();
  }
  GameObject& levelObject = loaded.level->MakeTemplate().Instantiate();
  out.level = levelObject.GetComponent<Level>();
  AttachLevel(out.stage, *out.level);
  host.StepFrames(2);
  if (request.drawHints) DrawLevelHints(host, out);
  // The seconds count on from the end of any drawing; zero or less adds no frames.
  if (request.seconds > 0) host.StepSeconds(request.seconds);
  return true;
}

void DrawLevelHints(HeadlessHost& host, const PreparedLevel& prepared) {
  HintFinger finger(host, prepared.stage, kFingerSpeed);
  finger.AimWithCamera();
  for (const Ref<HintGuide>& guide : prepared.level->Guides()) {
    // A picture shows what the finger drew; a refused line is simply not in it.
    if (guide) finger.Draw(guide);
  }
}

}  // namespace woffin
