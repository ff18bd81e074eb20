/*
 * Answers its unit's start and arrival events by setting an animator flag and looping a skeleton
 * animation. Both kinds of arrival play the same celebration and differ only in the flag they set.
 * The unit must be wired before this component is enabled.
 */
#include "gameplay/UnitAnimator.h"

#include "gameplay/AnimatorConstants.h"
#include "gameplay/Unit.h"

namespace woffin {

namespace {
const std::string kWalkAnimation = "move";
const std::string kCelebrateAnimation = "win";
}  // namespace

void UnitAnimator::Run() {
  _animator->SetBool(AnimatorConstants::Run, true);
  // Walking and celebrating share track 0, so starting one replaces the other instead of playing
  // on top of it.
  skeletonAnimation->state().SetAnimation(0, kWalkAnimation, true);
}

void UnitAnimator::SitOnToilet() {
  _animator->SetBool(AnimatorConstants::SitOnToilet, true);
  skeletonAnimation->state().SetAnimation(0, kCelebrateAnimation, true);
}

void UnitAnimator::OnArrivedOnCabine() {
  skeletonAnimation->state().SetAnimation(0, kCelebrateAnimation, true);
  _animator->SetBool(AnimatorConstants::ArrivedOnCabine, true);
}

void UnitAnimator::OnEnable() {
  _unit->StartedMovement += Delegate<>::Bind(this, &UnitAnimator::Run);
  _unit->ArrivedOnToilet += Delegate<>::Bind(this, &UnitAnimator::SitOnToilet);
  _unit->ArrivedOnCabine += Delegate<>::Bind(this, &UnitAnimator::OnArrivedOnCabine);
}

void UnitAnimator::OnDisable() {
  // The events belong to the unit, so once it is gone there is nothing to unsubscribe from.
  if (!_unit) return;
  _unit->StartedMovement -= Delegate<>::Bind(this, &UnitAnimator::Run);
  _unit->ArrivedOnToilet -= Delegate<>::Bind(this, &UnitAnimator::SitOnToilet);
  _unit->ArrivedOnCabine -= Delegate<>::Bind(this, &UnitAnimator::OnArrivedOnCabine);
}

}  // namespace woffin
