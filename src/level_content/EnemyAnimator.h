#pragma once
// Follows the chasing enemy's mover: "Run" while it is switched on, idle while it is off.

#include "level_content/EnemyMovement.h"
#include "platform/render/Animator.h"
#include "platform/scene/Ref.h"

namespace woffin {

class EnemyAnimator : public Component {
 public:
  static inline const std::string kRun = "Run";

  // Template wiring.
  void Wire(EnemyMovement* movement, Animator* animator) {
    _enemyMovement = movement;
    _animator = animator;
  }

  void Run() { _animator->SetBool(kRun, true); }
  void Idle() { _animator->SetBool(kRun, false); }

  void OnEnable() override {
    _enemyMovement->StartedMovement += Delegate<>::Bind(this, &EnemyAnimator::Run);
    _enemyMovement->StoppedMovement += Delegate<>::Bind(this, &EnemyAnimator::Idle);
  }
  void OnDisable() override {
    if (!_enemyMovement) return;
    _enemyMovement->StartedMovement -= Delegate<>::Bind(this, &EnemyAnimator::Run);
    _enemyMovement->StoppedMovement -= Delegate<>::Bind(this, &EnemyAnimator::Idle);
  }

 private:
  Ref<EnemyMovement> _enemyMovement;
  Ref<Animator> _animator;
};

}  // namespace woffin
