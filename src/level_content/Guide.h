#pragma once
// A hint guide: one solution line of the level, its path marked by a PathPool object (the first
// point) and the objects under it (the following points, in hierarchy order). When the guide is
// first shown, its trail runs along a Catmull-Rom curve through the path, 0.25 s per path entry,
// drawing the hint line behind it with points about 0.3 apart; when the trail ends, the pointing
// hand loops along the hint line on the first five levels and stays hidden on later ones. The
// level hides or shows the guide's object and switches the hand off when a line starts.
// A guide with a release moment (a line to let go when the traffic allows) shows its hand on
// every level: the hand waits on the dog for the traffic, draws the line at a finger's speed and
// lifts at the home at that moment of every loop of the traffic.

#include <optional>
#include <vector>

#include "core/Enumerations.h"
#include "gameplay/HintGuide.h"
#include "level_content/GuideMarkers.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Guide : public HintGuide {
 public:
  static constexpr float kSecondsPerPathEntry = 0.25f;
  static constexpr float kHintPointSpacing = 0.3f;
  static constexpr int kPathResolution = 10;
  static constexpr float kHandSpeed = 1;     // world units per second
  static constexpr int kLastLevelWithHand = 5;
  // How long the hand of a timed line rests on the home after it lifts.
  static constexpr float kHandRestSeconds = 0.4f;

  // Template wiring.
  struct Parts {
    GuideTrail* trail = nullptr;
    LineRenderer* lineRenderer = nullptr;
    GameObject* hand = nullptr;
  };
  void Wire(const Parts& parts) {
    _guideTrail = parts.trail;
    _lineRenderer = parts.lineRenderer;
    iconHand = parts.hand;
  }
  void SetColor(ColorType color) { _color = color; }
  void SetColorsLineHint(std::vector<Gradient> gradients) { _colorsLineHint = std::move(gradients); }
  void SetLineWidth(float width) { _lineWidth = width; }
  // The moment of the traffic's loop at which this line is let go (GuidePiece::release).
  void SetRelease(std::optional<float> seconds) { _release = seconds; }

  ColorType Color() const { return _color; }
  // World positions of the path: the PathPool object, then every object under it.
  std::vector<Vector3> PathPositions() override;
  std::optional<double> SecondsUntilRelease() const override;
  // The points appended to the hint line so far.
  const std::vector<Vector3>& TestPos() const { return _TestPos; }
  bool AddPoint() const { return addPoint; }
  bool HandLoops() const { return animTut.IsActive() || _timedHand; }
  GameObject* Hand() const { return iconHand.get(); }
  GuideTrail* Trail() const { return _guideTrail.get(); }
  LineRenderer* HintLine() const { return _lineRenderer.get(); }

  // Hides the hand (if it still exists) and kills its loop without completing it.
  void StopAnimTut() override;
  // Appends a point to the hint line.
  void ChangeLineHint2(Vector3 vt3);

  // The set-up, on the guide's first frame after its object is first shown.
  void Start() override;
  // Moves the hand of a timed line with the traffic's clock.
  void Update() override;

 private:
  void OnTrailUpdate();
  void OnTrailComplete();
  // The loop of the level's traffic for a line with a release moment, else 0.
  double TrafficLoop() const;
  // Seconds until the release moment next comes round in a cycle of `period` seconds that
  // starts with the level; nothing for a period of 0.
  std::optional<double> UntilRelease(double period) const;

  Ref<GuideTrail> _guideTrail;
  std::vector<Gradient> _colorsLineHint;
  ColorType _color = ColorType::red;
  Ref<PathPool> _pathpool;
  std::vector<Ref<GameObject>> _path;
  std::vector<Vector3> _pathVector3;
  Ref<LineRenderer> _lineRenderer;
  float _lineWidth = 0.2f;
  Ref<GameObject> iconHand;
  std::vector<Vector3> _TestPos;
  bool addPoint = false;
  Tween animTut;
  std::optional<float> _release;
  bool _timedHand = false;
  std::vector<Vector3> _handPath;  // the timed hand's way: the dog, the hint line, the home
};

}  // namespace woffin
