#pragma once
// The chasing enemy's animation states: the skeleton plays "run" while the animator's "Run"
// parameter is true and "idle" otherwise, both looping.

#include "platform/render/Animator.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Ref.h"

namespace woffin {

class EnemyRigStates : public Component {
 public:
  void Wire(Animator* animator, SkeletonAnimation* skeleton) {
    animator_ = animator;
    skeleton_ = skeleton;
  }

  void LateUpdate() override {
    if (!animator_ || !skeleton_) return;
    const std::string wanted = animator_->GetBool("Run") ? "run" : "idle";
    const TrackEntry* current = skeleton_->state().GetCurrent(0);
    if (current == nullptr || current->animation != wanted) skeleton_->state().SetAnimation(0, wanted, true);
  }

 private:
  Ref<Animator> animator_;
  Ref<SkeletonAnimation> skeleton_;
};

}  // namespace woffin
