/*
 * Builds a point list from the marker objects, sends the trail along it with a tween, and records
 * where the trail went. Start prepares the lists and the addPoint flag, then creates the tween
 * whose callbacks do the rest. While it runs, OnTrailUpdate samples the trail and ChangeLineHint2
 * stores each accepted sample in both the line renderer and _TestPos. OnTrailComplete then uses
 * _TestPos as the hand's route and ends the sampling.
 */
#include "level_content/Guide.h"

#include <cmath>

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

}  // namespace

// Looks the pool up again on each call instead of using _path, so it also works before Start has
// run. Without a PathPool the result is empty.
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

  // The colour's enumerator value is the index into the gradients; a value past the end leaves the
  // renderer's gradient as it was.
  const auto colour = static_cast<std::size_t>(_color);
  if (colour < _colorsLineHint.size() && _lineRenderer) _lineRenderer->SetColorGradient(_colorsLineHint[colour]);

  _pathVector3.clear();
  for (const Ref<GameObject>& point : _path) _pathVector3.push_back(point->transform().position());

  addPoint = true;
  _TestPos.clear();

  if (GuideTrail* trail = _guideTrail.get(); trail && !_pathVector3.empty()) {
    // The time grows with the number of entries, not with distance: 8 entries take 2 s however far
    // apart they lie.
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

void Guide::OnTrailUpdate() {
  if (!addPoint || !_lineRenderer || !_guideTrail) return;
  const Vector3 here = _guideTrail->transform().position();
  if (_lineRenderer->positionCount() == 0) {
    ChangeLineHint2(here);
    return;
  }
  // Spacing is measured from the last recorded point, or from the line's own last point while
  // nothing is recorded yet. Only x and y count: a step of (0.2, 0.2) is about 0.28 and is
  // skipped, (0.3, 0.1) is about 0.32 and is added.
  const Vector3 last = _TestPos.empty() ? _lineRenderer->GetPosition(_lineRenderer->positionCount() - 1) : _TestPos.back();
  if (std::hypot(here.x - last.x, here.y - last.y) >= kHintPointSpacing) ChangeLineHint2(here);
}

void Guide::OnTrailComplete() {
  if (GameObject* hand = iconHand.get()) {
    hand->SetActive(true);
    if (CurrentLevel() <= kLastLevelWithHand && !_TestPos.empty()) {
      animTut = DOPath(hand->transform(), _TestPos, kHandSpeed, PathType::Linear)
                    .SetSpeedBased()
                    .SetLoops(-1, LoopType::Restart);
    } else {
      hand->SetActive(false);
    }
  }
  addPoint = false;
}

// The old count is the index of the new point, so the line must grow before the position is set.
// Needs a live _lineRenderer, which OnTrailUpdate checks before calling.
void Guide::ChangeLineHint2(Vector3 vt3) {
  const std::size_t count = _lineRenderer->positionCount();
  _lineRenderer->SetPositionCount(count + 1);
  _lineRenderer->SetPosition(count, vt3);
  _TestPos.push_back(vt3);
}

void Guide::StopAnimTut() {
  if (GameObject* hand = iconHand.get()) hand->SetActive(false);
  animTut.Kill(false);
}

}  // namespace woffin
