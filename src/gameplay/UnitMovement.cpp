/*
 * Collects the line's points and the home into one path, then has a single tween carry the
 * character along it. InitPath must run before StartMove, which passes on the points gathered so
 * far.
 */
#include "gameplay/UnitMovement.h"

#include <exception>

#include "gameplay/Line.h"
#include "gameplay/ToiletEditor.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace woffin {

namespace {
constexpr int kPathResolution = 10;
}  // namespace

void UnitMovement::InitPath(Line* linePath, ToiletEditor* toiletEditor) {
  try {
    _linePath = linePath;
    if (linePath == nullptr) throw MissingReferenceError("linePath");
    for (const Vector3& p : linePath->MovementPoints()) _pointsLIst.push_back(p);
    if (toiletEditor == nullptr) throw MissingReferenceError("toiletEditor");
    // Home goes last because FaceHome takes the final point as the home; if the home is missing,
    // the line's last point takes that role.
    _pointsLIst.push_back(toiletEditor->transform().position());
  } catch (const std::exception& e) {
    // The path stays as far as it was filled.
    Log::Warning(std::string("walking path of \"") + name() + "\" not complete: " + e.what());
  }
}

void UnitMovement::StartMove() {
  _movementAnimation = DOPath(transform(), _pointsLIst, _speed, PathType::Linear, kPathResolution)
                           .SetEase(Ease::Linear)
                           .OnUpdate([this] { FaceHome(); })
                           .OnComplete([this] { PathComplete(); });
}

void UnitMovement::StopMove() { _movementAnimation.Kill(false); }

void UnitMovement::PathComplete() {
  IsReached.Invoke();
  IsStopped.Invoke();
}

void UnitMovement::FaceHome() {
  if (_pointsLIst.empty() || transform().childCount() == 0) return;
  const float homeX = _pointsLIst.back().x;
  // With home at x 3, a character at x 1 gets scale 1; at x 3 or beyond it is mirrored with -1.
  transform().GetChild(0).SetLocalScale(transform().position().x < homeX ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

}  // namespace woffin
