#pragma once
// Switches a character's animations: walking when it starts, seated or cabin celebration when
// it arrives. Animator parameters are only ever set to true.

#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Unit;

class UnitAnimator : public Component {
 public:
  void Wire(Unit* unit, Animator* animator, SkeletonAnimation* skeleton) {
    _unit = unit;
    _animator = animator;
    skeletonAnimation = skeleton;
  }
  SkeletonAnimation* Skeleton() const { return skeletonAnimation.get(); }
  Animator* GetAnimator() const { return _animator.get(); }

  void Run();
  void SitOnToilet();
  void OnArrivedOnCabine();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Unit> _unit;
  Ref<Animator> _animator;
  Ref<SkeletonAnimation> skeletonAnimation;
};

}  // namespace woffin
