#pragma once
// A finger that draws a hint path the way a player would, through the real input pipeline of a
// headless engine: it presses on the path's first point (a dog), moves along the path at a
// finger's speed, one pointer move per frame, and lifts over the last point (a home) - at once,
// or, for a line whose moment matters, holding over the home until that moment comes (as the
// hint's hand does). Shared by the autoplay of level files, the validator and the headless
// campaign.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace woffin {

class GameObject;
class HintGuide;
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
  // Seconds to hold over the home before lifting, asked when the finger gets there; nothing (or
  // no function) lifts at once.
  using HoldBeforeLifting = std::function<std::optional<double>()>;

  // Draws one hint path; returns what went wrong, or nothing when the dog took its line.
  std::string Draw(const std::vector<Vector3>& points, const HoldBeforeLifting& hold = {});
  // Holds as the guide's hand does: until the release moment of a timed line.
  static HoldBeforeLifting AsItsHand(const Ref<HintGuide>& guide);
  // Draws a guide's hint path and lets it go as the hint's hand does.
  std::string Draw(const Ref<HintGuide>& guide);

 private:
  GameObject* ObjectUnder(const Vector3& world) const;

  HeadlessHost& host_;
  const LevelStage& stage_;
  float fingerSpeed_;
};

}  // namespace woffin
