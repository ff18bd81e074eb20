/*
 * Brings one level file to the state a picture is wanted of. It loads the level, builds a stage
 * for it in the headless host and steps a few frames; on request it then traces the hint paths
 * with a simulated finger and lets more time pass. The hints come before the extra seconds, so
 * that time runs with the lines already drawn.
 */
#include "scenes/DesktopScreenshot.h"

#include "gameplay/Level.h"
#include "level_content/Guide.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelLoader.h"

namespace woffin {

namespace {
constexpr float kFingerSpeed = 12;  // world units per second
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
  if (request.seconds > 0) host.StepSeconds(request.seconds);
  return true;
}

void DrawLevelHints(HeadlessHost& host, const PreparedLevel& prepared) {
  if (prepared.level == nullptr || prepared.stage.camera == nullptr) return;
  Camera* camera = prepared.stage.camera;
  host.pointer().SetWorldToScreen([camera](const Vector3& world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  });
  const float step = kFingerSpeed * HeadlessHost::kFrame;
  for (const Ref<HintGuide>& guide : prepared.level->Guides()) {
    if (!guide) continue;
    const std::vector<Vector3> points = guide->PathPositions();
    if (points.size() < 2) continue;
    host.pointer().PressAt(points.front());
    host.Step();
    Vector3 finger = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
      // Keeps the finger's own z, so the distance is measured in the plane and a guide point at
      // another depth does not lengthen the stroke.
      const Vector3 target{points[i].x, points[i].y, finger.z};
      // Moves one full step per frame while more than a step is left. With a step of 0.2, a
      // stretch of 0.5 gives moves at 0.2 and 0.4, and the last 0.1 is taken over without a frame
      // of its own.
      for (float left = Vector3::Distance(finger, target); left > step; left = Vector3::Distance(finger, target)) {
        finger = finger + (target - finger) * (step / left);
        host.pointer().MoveToWorld(finger);
        host.Step();
      }
      finger = target;
    }
    host.pointer().MoveToWorld(points.back());
    host.StepFrames(2);  // the line takes its last sample in a physics step
    host.pointer().ReleaseAt(points.back());
    host.Step();
  }
}

}  // namespace woffin
