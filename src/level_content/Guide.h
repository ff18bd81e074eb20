#pragma once
// A hint guide: one solution line of the level, its path marked by a PathPool object (the first
// point) and the objects under it (the following points, in hierarchy order). When the guide is
// first shown, its trail runs along a Catmull-Rom curve through the path, 0.25 s per path entry,
// drawing the hint line behind it with points about 0.3 apart; when the trail ends, the pointing
// hand loops along the hint line on the first five levels and stays hidden on later ones. The
// level hides or shows the guide's object and switches the hand off when a line starts.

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

  ColorType Color() const { return _color; }
  // World positions of the path: the PathPool object, then every object under it.
  std::vector<Vector3> PathPositions() override;
  // The points appended to the hint line so far.
  const std::vector<Vector3>& TestPos() const { return _TestPos; }
  bool AddPoint() const { return addPoint; }
  bool HandLoops() const { return animTut.IsActive(); }
  GameObject* Hand() const { return iconHand.get(); }
  GuideTrail* Trail() const { return _guideTrail.get(); }
  LineRenderer* HintLine() const { return _lineRenderer.get(); }

  // Hides the hand (if it still exists) and kills its loop without completing it.
  void StopAnimTut() override;
  // Appends a point to the hint line.
  void ChangeLineHint2(Vector3 vt3);

  // The set-up, on the guide's first frame after its object is first shown.
  void Start() override;

 private:
  void OnTrailUpdate();
  void OnTrailComplete();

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
};

}  // namespace woffin
