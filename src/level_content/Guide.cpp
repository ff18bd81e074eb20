/*
 * Draws a hint line by running a trail object along the path points, then lets a hand repeat it.
 * Start gathers the points and launches the trail's tween; its updates add points to both the line
 * renderer and _TestPos, and its completion picks what the hand does. With a release moment and a
 * traffic loop, Update moves the hand along _handPath by the level's clock; otherwise a looping
 * tween moves it or it stays hidden. StopAnimTut ends either motion.
 */
#include "level_content/Guide.h"

#include <cmath>

#include "gameplay/Level.h"
#include "level_file/TrafficLoop.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

namespace {

// The level being played, from the player record; without a record no level counts as one of
// the first five.
int CurrentLevel() {
  return PlayerDataManager::HasInstance() ? PlayerDataManager::Instance()._playerData.currentLV
                                          : Guide::kLastLevelWithHand + 1;
}

float Length(const std::vector<Vector3>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return length;
}

// The point at `distance` along the polyline.
Vector3 Along(const std::vector<Vector3>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float segment = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    // Along (0,0), (3,0), (3,4), a distance of 5 uses up the first segment's 3 and lands 2/4 of
    // the way up the second, at (3,2). The test for a positive length keeps repeated points from
    // dividing by zero; a distance past the end gives the last point.
    if (distance <= segment && segment > 0) return points[i - 1] + (points[i] - points[i - 1]) * (distance / segment);
    distance -= segment;
  }
  return points.back();
}

}  // namespace

std::vector<Vector3> Guide::PathPositions() {
  std::vector<Vector3> points;
  if (PathPool* pool = gameObject().GetComponentInChildren<PathPool>(true))
    pool->gameObject().ForEachInHierarchy([&](GameObject& go) { points.push_back(go.transform().position()); });
  return points;
}

void Guide::Start() {
  _pathpool = gameObject().GetComponentInChildren<PathPool>(true);
  _path.clear();
  if (PathPool* pool = _pathpool.get()) pool->gameObject().ForEachInHierarchy([&](GameObject& go) { _path.emplace_back(&go); });

  const auto colour = static_cast<std::size_t>(_color);
  // A colour without a gradient in the list leaves the line's own gradient in place.
  if (colour < _colorsLineHint.size() && _lineRenderer) _lineRenderer->SetColorGradient(_colorsLineHint[colour]);

  _pathVector3.clear();
  for (const Ref<GameObject>& point : _path) _pathVector3.push_back(point->transform().position());

  addPoint = true;
  _TestPos.clear();

  if (GuideTrail* trail = _guideTrail.get(); trail && !_pathVector3.empty()) {
    const float duration = static_cast<float>(_path.size()) * kSecondsPerPathEntry;
    DOPath(trail->transform(), _pathVector3, duration, PathType::CatmullRom, kPathResolution)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { OnTrailUpdate(); })
        .OnComplete([this] { OnTrailComplete(); });
  }

  if (_lineRenderer) {
    _lineRenderer->SetStartWidth(_lineWidth);
    _lineRenderer->SetEndWidth(_lineWidth);
  }
}

double Guide::TrafficLoop() const {
  const Level* level = gameObject().GetComponentInParent<Level>();
  return _release && level != nullptr ? level->TrafficLoopSeconds() : 0;
}

std::optional<double> Guide::UntilRelease(double period) const {
  // This test also guards the two dereferences below: TrafficLoop gives a positive period only
  // when both the release moment and the parent level exist.
  if (period <= 0) return std::nullopt;
  // With release 2, period 4 and 5 s alive, the difference of -3 comes round to 1: the next
  // release is at 6 s.
  return PhaseInLoop(*_release - gameObject().GetComponentInParent<Level>()->TimeAlive(), period);
}

std::optional<double> Guide::SecondsUntilRelease() const { return UntilRelease(TrafficLoop()); }

void Guide::Update() {
  GameObject* hand = iconHand.get();
  const double loop = TrafficLoop();
  if (!_timedHand || hand == nullptr || loop <= 0) return;
  // The hand lifts at the release moment of every whole number of loops long enough for it to
  // draw the line and rest on the home.
  const double draw = Length(_handPath) / kFingerSpeed;
  // Rounding up to whole loops keeps the lift on the release moment. A loop of 2 s with 3 s of
  // drawing and 0.4 s of rest gives 3.4 / 2, rounded up to 2 loops, a cycle of 4 s.
  const double cycle = loop * std::ceil((draw + kHandRestSeconds) / loop);
  const double until = *UntilRelease(cycle);
  Vector3 at = _handPath.front();  // waiting on the dog for the traffic
  // In that 4 s cycle `until` falls from 4 to 0: above 3.6 the hand rests on the home, from there
  // down to 3 it waits on the dog, and then it draws, being 2 s along the path when `until` is 1.
  if (until <= draw) {
    at = Along(_handPath, static_cast<float>((draw - until) * kFingerSpeed));
  } else if (cycle - until < kHandRestSeconds) {
    at = _handPath.back();  // just lifted: it rests on the home
  }
  hand->transform().SetPosition(at);
}

void Guide::OnTrailUpdate() {
  if (!addPoint || !_lineRenderer || !_guideTrail) return;
  const Vector3 here = _guideTrail->transform().position();
  if (_lineRenderer->positionCount() == 0) {
    ChangeLineHint2(here);
    return;
  }
  // Spacing is measured from the last point laid, not from the last frame, so slow trail steps add
  // up until they reach it. Depth is ignored.
  const Vector3 last = _TestPos.empty() ? _lineRenderer->GetPosition(_lineRenderer->positionCount() - 1) : _TestPos.back();
  if (std::hypot(here.x - last.x, here.y - last.y) >= kHintPointSpacing) ChangeLineHint2(here);
}

void Guide::OnTrailComplete() {
  if (GameObject* hand = iconHand.get()) {
    hand->SetActive(true);
    // Tested before the level number, so a timed line keeps its hand on later levels too.
    if (SecondsUntilRelease() && !_TestPos.empty() && !_pathVector3.empty()) {
      // From the dog along the hint line to the home, moved by Update with the traffic.
      _handPath = {_pathVector3.front()};
      _handPath.insert(_handPath.end(), _TestPos.begin(), _TestPos.end());
      _handPath.push_back(_pathVector3.back());
      _timedHand = true;
    } else if (CurrentLevel() <= kLastLevelWithHand && !_TestPos.empty()) {
      animTut = DOPath(hand->transform(), _TestPos, kHandSpeed, PathType::Linear)
                    .SetSpeedBased()
                    .SetLoops(-1, LoopType::Restart);
    } else {
      hand->SetActive(false);
    }
  }
  // From here on OnTrailUpdate returns at once and the hint line stays as drawn.
  addPoint = false;
}

void Guide::ChangeLineHint2(Vector3 vt3) {
  // Needs a line renderer, which OnTrailUpdate checks first. The line grows by one before its new
  // last index is written.
  const std::size_t count = _lineRenderer->positionCount();
  _lineRenderer->SetPositionCount(count + 1);
  _lineRenderer->SetPosition(count, vt3);
  _TestPos.push_back(vt3);
}

void Guide::StopAnimTut() {
  _timedHand = false;
  if (GameObject* hand = iconHand.get()) hand->SetActive(false);
  animTut.Kill(false);
}

}  // namespace woffin
