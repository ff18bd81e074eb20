#pragma once
// A car: from the level's creation it drives in its parent's coordinates from where it stands
// to `_position` in `_duration` seconds at constant speed, jumps back to its start and drives
// again, without end. A contact stops it where it is and loses the level.

#include "core/ICollision.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

namespace woffin {

class Car : public Component, public ICollision {
 public:
  // Level template values.
  void SetPosition(Vector3 localEnd) { _position = localEnd; }
  void SetDuration(int seconds) { _duration = seconds; }
  void SetBangTemplate(Template bang) { _bangTemplate = std::move(bang); }
  Vector3 EndPosition() const { return _position; }
  int Duration() const { return _duration; }
  bool IsDriving() const { return _tween.IsActive(); }
  // Seconds driven since the first drive began, every loop included (0 once stopped).
  float DrivenSeconds() const { return _tween.IsActive() ? _tween.Elapsed() : 0; }

  void Move();
  // Kills the running drive (the car stays where it is).
  void Stop() { _tween.Kill(); }

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

  void Start() override { Move(); }

 private:
  Vector3 _position;
  int _duration = 3;
  Template _bangTemplate;
  Ref<GameObject> _startPoint;  // kept with the template; the drive starts where the car stands
  Tween _tween;
};

}  // namespace woffin
