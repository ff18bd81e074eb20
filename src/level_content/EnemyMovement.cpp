/*
 * Steers the chase from Update, which moves the enemy only when the mover is on, has a target and
 * has used up its countdown. StopMove keeps the target but drops the subscription Init made.
 */
#include "level_content/EnemyMovement.h"

#include "gameplay/Unit.h"
#include "gameplay/UnitMovement.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace woffin {

void EnemyMovement::Awake() { delayt = delaytime; }

// The enemy starts switched off and idle.
void EnemyMovement::Start() { StopMove(); }

void EnemyMovement::Init(Unit* target) {
  if (AudioSource* roar = _roarSound.get()) roar->Play();
  _target = target;
  if (target) target->GetUnitMovement()->IsReached += Delegate<>::Bind(this, &EnemyMovement::StopMove);
}

void EnemyMovement::StartMove() {
  StartCoroutine(DelayDo([this] {
    on_ = true;
    StartedMovement.Invoke();
  }));
}

void EnemyMovement::StopMove() {
  StoppedMovement.Invoke();
  on_ = false;
  if (Unit* target = _target.get())
    target->GetUnitMovement()->IsReached -= Delegate<>::Bind(this, &EnemyMovement::StopMove);
}

Routine EnemyMovement::DelayDo(std::function<void()> action) {
  co_await Wait(delaytime);
  action();
}

void EnemyMovement::Update() {
  if (!on_) return;
  Unit* target = _target.get();
  if (target == nullptr) return;
  const float dt = Time::deltaTime();
  // With delayt at 0.05 and frames of 0.02 seconds, three frames count down to -0.01 and the
  // fourth takes the first step.
  if (delayt > 0) {
    delayt -= dt;
    return;
  }
  const Vector3 here = transform().position();
  const Vector3 there = target->transform().position();
  const Vector3 goal{there.x, there.y, here.z};
  const float step = _speed * dt;
  const float distance = Vector3::Distance(here, goal);
  // Snapping to a goal within one step prevents overshooting and, for speeds from zero up, keeps a
  // zero distance out of the division.
  if (distance <= step) transform().SetPosition(goal);
  else transform().SetPosition(here + (goal - here) * (step / distance));
}

}  // namespace woffin
