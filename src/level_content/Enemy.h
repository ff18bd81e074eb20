#pragma once
// The chasing enemy's contact side. The level gathers these and halts each one's mover when the
// level ends; the drawing controller starts them when the characters start walking. Touching it
// loses the level: it leaves an explosion, stops, vibrates and names itself the fail reason.

#include "core/ICollision.h"
#include "gameplay/ChasingHazard.h"
#include "level_content/EnemyMovement.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace woffin {

class Enemy : public ChasingHazard, public ICollision {
 public:
  // Template wiring.
  void SetEnemyMovement(EnemyMovement* movement) { _enemyMovement = movement; }
  void SetBangTemplate(Template bang) { _bangTemplate = std::move(bang); }
  EnemyMovement* GetEnemyMovement() const { return _enemyMovement.get(); }

  void StartMove() override {
    if (_enemyMovement) _enemyMovement->StartMove();
  }
  void StopMove() override {
    if (_enemyMovement) _enemyMovement->StopMove();
  }

  bool IsObstacle() override { return true; }
  void OnCollisionAction(Vector3 collisionObjectPosition) override;

 private:
  Ref<EnemyMovement> _enemyMovement;
  Template _bangTemplate;
};

// Builds a copy of an effect template at `position`, unrotated, as a root of the scene.
void SpawnBang(const Template& bang, Vector3 position);

}  // namespace woffin
