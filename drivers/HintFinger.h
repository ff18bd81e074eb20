#pragma once
// A finger that draws a hint path the way a player would, through the real input pipeline of a
// headless engine: it presses on the path's first point (a dog), moves along the path at a
// finger's speed, one pointer move per frame, and lifts over the last point (a home). Shared by
// the autoplay of level files and the headless campaign.

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace woffin {

class GameObject;
class HeadlessHost;
struct LevelStage;

// "(x, y)" with two decimals, for reports.
std::string DescribePoint(const Vector3& p);

class HintFinger {
 public:
  HintFinger(HeadlessHost& host, const LevelStage& stage, float fingerSpeed)
      : host_(host), stage_(stage), fingerSpeed_(fingerSpeed) {}

  // Points the host's pointer at the stage's camera (world points become screen points).
  void AimWithCamera();
  // Draws one hint path; returns what went wrong, or nothing when the dog took its line.
  std::string Draw(const std::vector<Vector3>& points);

 private:
  GameObject* ObjectUnder(const Vector3& world) const;

  HeadlessHost& host_;
  const LevelStage& stage_;
  float fingerSpeed_;
};

}  // namespace woffin
