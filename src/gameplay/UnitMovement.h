#pragma once
// Walks a character along its accepted line: the line's walking points, then its home. The walk
// is one path tween of fixed duration (_speed seconds whatever the length), straight segments at
// constant speed, with the character's visuals (its first child) facing the home.

#include <vector>

#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Line;
class ToiletEditor;

class UnitMovement : public Component {
 public:
  Event<> IsReached;  // the end of the path was reached
  Event<> IsStopped;  // raised right after IsReached

  float Speed() const { return _speed; }
  void SetSpeed(float seconds) { _speed = seconds; }
  const std::vector<Vector3>& PointsList() const { return _pointsLIst; }
  bool IsWalking() const { return _movementAnimation.IsActive(); }

  // Appends the line's walking points and the home's position to the path (not cleared first:
  // a character builds its path once per level).
  void InitPath(Line* linePath, ToiletEditor* toiletEditor);
  void StartMove();
  // Kills the walk without completing it (nothing is raised).
  void StopMove();
  void PathComplete();

 private:
  void FaceHome();

  std::vector<Vector3> _pointsLIst;
  Tween _movementAnimation;
  float _speed = 2;
  Ref<Line> _linePath;
};

}  // namespace woffin
