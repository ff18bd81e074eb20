/*
 * Links a character's line, home, movement and collision handling, and reports what happens
 * through events. A line is set first, then InitMovementPath hands it to the movement together
 * with the home, and StartMove sets the character walking. Collision and arrival both end through
 * StopMove, so listeners hear of the stop in either case.
 */
#include "gameplay/Unit.h"

#include "gameplay/Level.h"
#include "gameplay/Line.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/UnitAnimator.h"
#include "gameplay/UnitCollisionHandler.h"
#include "gameplay/UnitMovement.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
// Crying animation after a collision.
const std::string kCryAnimation = "khoc";
}  // namespace

void Unit::Wire(const Parts& parts) {
  _unitMovement = parts.movement;
  _unitCollisionHandler = parts.collisionHandler;
  unitAnimator = parts.animator;
  _renderer = parts.renderer;
  _confetti = parts.confetti;
  _confettiSound = parts.confettiSound;
}

void Unit::SetGender(woffin::Gender gender, const Color& colorLine) {
  _gender = std::string(ToString(gender));
  _colorLine = colorLine;
}

// The level is looked for on the direct parent only; a character placed deeper in the hierarchy
// gets its line but leaves the tutorial on.
void Unit::SetLine(Line* linePath) {
  if (GameObject* parent = gameObject().parentObject())
    if (Level* level = parent->GetComponent<Level>()) level->TurnOffTut();
  _linePath = linePath;
}

void Unit::ResetLine() {
  if (Line* line = _linePath.get()) Destroy(&line->gameObject());
  _linePath = nullptr;
}

// The home is stored before the check, so a null argument clears the previous home even though the
// call throws.
void Unit::InitMovementPath(ToiletEditor* targetpoint) {
  _currentToilet = targetpoint;
  if (targetpoint == nullptr) throw MissingReferenceError("targetpoint");
  _unitMovement->InitPath(_linePath.get(), targetpoint);
}

void Unit::StartMove() {
  _unitMovement->StartMove();
  StartedMovement.Invoke();
}

void Unit::StopMove() {
  _unitMovement->StopMove();
  StoppedMovement.Invoke();
}

void Unit::OnCollised() {
  if (_renderer) _renderer->SetEnabled(false);
  WasCollision.Invoke();
  StopMove();
  if (unitAnimator && unitAnimator->Skeleton()) unitAnimator->Skeleton()->state().SetAnimation(0, kCryAnimation, true);
}

// Stopping comes first, so StoppedMovement is raised before the arrival event. A missing home, or
// one whose type name is not "Toilet", counts as a cabin.
void Unit::OnPathComplete() {
  StopMove();
  if (_currentToilet && _currentToilet->ActualTypeToilet() == Toilet) ArrivedOnToilet.Invoke();
  else ArrivedOnCabine.Invoke();
  if (_confetti) _confetti->Play();
  if (_confettiSound) _confettiSound->Play();
}

bool Unit::PathAlreadyExist() const { return static_cast<bool>(_linePath); }

bool Unit::IsBeyondBarrierDrawMode() const { return _linePath && _linePath->IsBeyondBarrierDrawMode(); }

void Unit::OnEnable() {
  _unitCollisionHandler->WasCollised += Delegate<>::Bind(this, &Unit::OnCollised);
  _unitMovement->IsStopped += Delegate<>::Bind(this, &Unit::StopMove);
}

// The handler and the movement may be destroyed before this component is disabled, hence the
// checks that OnEnable does not need.
void Unit::OnDisable() {
  if (_unitCollisionHandler) _unitCollisionHandler->WasCollised -= Delegate<>::Bind(this, &Unit::OnCollised);
  if (_unitMovement) _unitMovement->IsStopped -= Delegate<>::Bind(this, &Unit::StopMove);
}

}  // namespace woffin
