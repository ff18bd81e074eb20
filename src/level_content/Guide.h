#pragma once
// A hint guide: one solution line of the level, its path marked by a PathPool object (the first
// point) and the PathPoint objects under it (the following points, in hierarchy order). The
// level hides or shows the guide's object and switches its pointing hand off when a line starts.
//
// This holds the guide's authored data and its hand switch-off; the trail run that draws the
// hint line when the guide is shown is added with the hint guide's own behaviour.

#include <vector>

#include "gameplay/Enumerations.h"
#include "level_content/GuideMarkers.h"
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Guide : public Component {
 public:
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
  std::vector<Vector3> PathPositions();

  // Hides the hand (if it still exists) and kills its loop without completing it.
  void StopAnimTut();

 protected:
  Ref<GuideTrail> _guideTrail;
  std::vector<Gradient> _colorsLineHint;
  ColorType _color = ColorType::red;
  Ref<LineRenderer> _lineRenderer;
  float _lineWidth = 0.2f;
  Ref<GameObject> iconHand;
  Tween animTut;
};

inline std::vector<Vector3> Guide::PathPositions() {
  std::vector<Vector3> points;
  if (PathPool* pool = gameObject().GetComponentInChildren<PathPool>(true))
    pool->gameObject().ForEachInHierarchy([&](GameObject& go) { points.push_back(go.transform().position()); });
  return points;
}

inline void Guide::StopAnimTut() {
  if (GameObject* hand = iconHand.get()) hand->SetActive(false);
  animTut.Kill(false);
}

}  // namespace woffin
