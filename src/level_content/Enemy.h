#pragma once
// A chasing hazard of a level. The level gathers these and halts each one's mover when the level
// ends; the drawing controller starts them when the characters start walking.

#include "level_content/EnemyMovement.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Enemy : public Component {
 public:
  void SetEnemyMovement(EnemyMovement* movement) { _enemyMovement = movement; }
  EnemyMovement* GetEnemyMovement() const { return _enemyMovement.get(); }

  void StartMove() {
    if (_enemyMovement) _enemyMovement->StartMove();
  }
  void StopMove() {
    if (_enemyMovement) _enemyMovement->StopMove();
  }

 private:
  Ref<EnemyMovement> _enemyMovement;
};

}  // namespace woffin
