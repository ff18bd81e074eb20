/*
 * Draws one line with the pointer of a headless engine and explains in words why it failed, if it
 * did. Draw presses, steps the host, moves frame by frame, optionally holds, then releases, and
 * reads the result from the selected unit rather than from the input calls. AimWithCamera has to
 * run first, since world points reach the pointer through the mapping it installs. An empty string
 * means success.
 */
#include "drivers/HintFinger.h"

#include <cmath>
#include <cstdio>

#include "core/ICollision.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/HintGuide.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelStage.h"

namespace woffin {

std::string DescribePoint(const Vector3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

void HintFinger::AimWithCamera() {
  // Copying the camera pointer instead of capturing this lets the mapping outlive the finger:
  // LevelRun aims with a temporary one. The camera must still exist whenever the pointer is used.
  Camera* camera = stage_.camera;
  host_.pointer().SetWorldToScreen([camera](const Vector3& world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
  });
}

GameObject* HintFinger::ObjectUnder(const Vector3& world) const {
  const Vector3 screen = stage_.camera->WorldToScreenPoint(world);
  RaycastHit hit;
  if (!Physics::Raycast(stage_.camera->ScreenPointToRay(screen), hit, 100)) return nullptr;
  return &hit.collider->gameObject();
}

HintFinger::HoldBeforeLifting HintFinger::AsItsHand(const Ref<HintGuide>& guide) {
  // The guide is asked when the hold is called, not now, so the wait counts from the finger's
  // arrival. A guide gone by then gives no wait.
  return [guide] { return guide ? guide->SecondsUntilRelease() : std::nullopt; };
}

std::string HintFinger::Draw(const Ref<HintGuide>& guide) {
  if (!guide) return "the hint guide is gone";
  return Draw(guide->PathPositions(), AsItsHand(guide));
}

std::string HintFinger::Draw(const std::vector<Vector3>& points, const HoldBeforeLifting& hold) {
  if (points.size() < 2) return "a hint path has fewer than 2 points";
  const Vector3 start = points.front();
  const Vector3 end = points.back();
  host_.pointer().PressAt(start);
  host_.Step();
  Ref<Unit> unit = stage_.gameStateHandler->SelectedUnit();
  if (!unit) {
    GameObject* under = ObjectUnder(start);
    Unit* there = under ? under->GetComponent<Unit>() : nullptr;
    if (there && there->PathAlreadyExist()) return "the press at " + DescribePoint(start) + " is on " + there->name() + ", which already has a line";
    return "the press at " + DescribePoint(start) + " found no dog" + (under ? " (it is on " + under->name() + ")" : "");
  }

  // Along the path at the finger's speed, one pointer move per frame.
  const float stepLength = fingerSpeed_ * HeadlessHost::kFrame;
  Vector3 finger = start;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector3 target = points[i];
    for (;;) {
      const Vector3 towards = target - finger;
      // Distance and movement ignore depth. With a step of 0.1 and 0.25 left, the finger moves to
      // 0.15, then 0.05, then snaps to the point without spending a frame, and the next segment
      // starts exactly there.
      const float remaining = Vector3::Distance({finger.x, finger.y, 0}, {target.x, target.y, 0});
      if (remaining <= stepLength) {
        finger = target;
        break;
      }
      finger = finger + Vector3{towards.x, towards.y, 0} * (stepLength / remaining);
      host_.pointer().MoveToWorld(finger);
      host_.Step();
    }
  }
  host_.pointer().MoveToWorld(end);
  host_.StepFrames(2);  // the line samples the last point in a physics step
  if (hold)
    if (const std::optional<double> seconds = hold(); seconds && *seconds > 0)
      host_.StepFrames(static_cast<int>(std::lround(*seconds / HeadlessHost::kFrame)));

  // The barrier and home states are read before lifting, because the release itself may change
  // them and the report needs the cause.
  const bool cut = unit->IsBeyondBarrierDrawMode();
  GameObject* under = ObjectUnder(end);
  ToiletEditor* home = under ? under->GetComponent<ToiletEditor>() : nullptr;
  const bool homeWasTaken = home && home->isLined;
  host_.pointer().ReleaseAt(end);
  host_.Step();
  if (unit && unit->CurrentToilet() != nullptr) return {};

  const std::string refused = "the line of " + (unit ? unit->name() : std::string("a dog")) + " was refused: ";
  if (cut) return refused + "it is cut by a barrier";
  if (under == nullptr) return refused + "nothing is under the release point " + DescribePoint(end);
  if (home == nullptr) return refused + "the release point " + DescribePoint(end) + " is on " + under->name() + ", not a home";
  if (homeWasTaken) return refused + home->name() + " is already taken";
  // Reached by elimination: no barrier, a home under the finger, and that home free. The mismatch
  // is inferred, not tested.
  return refused + home->name() + " does not take a " + (unit ? unit->Gender() : std::string("")) + " dog";
}

}  // namespace woffin
