/*
 * Turns pointer presses and releases into lines from characters to homes. Wire supplies the
 * collaborators, OnEnable subscribes OnKeyDown and OnKeyUp, and the selected unit carries the drag
 * from one to the other. OnKeyUp either claims the home, which may set the whole level walking, or
 * goes through ThrowAwayLine; every way out of it leaves no unit selected.
 */
#include "gameplay/GameStateHandler.h"

#include "gameplay/Line.h"
#include "gameplay/MouseInput.h"
#include "gameplay/RefusedLineFeedback.h"
#include "gameplay/SpawnerLines.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "gameplay/UnitCollisionHandler.h"
#include "gameplay/ChasingHazard.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
constexpr float kMaxPickDistance = 100;
// The name of ToiletGender::Universal: a home that takes both genders.
constexpr std::string_view kUniversal = "Universal";
}  // namespace

// Has to run before the component is enabled, since OnEnable uses the mouse input unchecked.
void GameStateHandler::Wire(MouseInput* mouseInput, SpawnerLines* spawnerLines, Camera* camera) {
  _mouseInput = mouseInput;
  _spawnerLines = spawnerLines;
  _camera = camera;
}

void GameStateHandler::Start() { _spawnerLines->Init(_camera.get()); }

void GameStateHandler::OnEnable() {
  _mouseInput->WasKeyDown += Delegate<>::Bind(this, &GameStateHandler::OnKeyDown);
  _mouseInput->WasKeyUp += Delegate<>::Bind(this, &GameStateHandler::OnKeyUp);
}

void GameStateHandler::OnDisable() {
  // The input may already be gone at teardown, and then there is nothing to unsubscribe from.
  if (!_mouseInput) return;
  _mouseInput->WasKeyDown -= Delegate<>::Bind(this, &GameStateHandler::OnKeyDown);
  _mouseInput->WasKeyUp -= Delegate<>::Bind(this, &GameStateHandler::OnKeyUp);
}

void GameStateHandler::DestroyAllLines() { _spawnerLines->DestroyAllLines(); }

GameObject* GameStateHandler::ObjectUnderCursor() const {
  const Ray ray = _camera->ScreenPointToRay(_mouseInput->MousePosition());
  RaycastHit hit;
  if (!Physics::Raycast(ray, hit, kMaxPickDistance)) return nullptr;
  return &hit.collider->gameObject();
}

void GameStateHandler::OnKeyDown() {
  Unit* unit = nullptr;
  if (!TryGetGameobjectUnderCursor(unit) || unit->PathAlreadyExist()) return;
  _selectedUnit = unit;
  Line* line = _spawnerLines->StartDrawNewLine(_mouseInput.get(), unit->ColorLine());
  unit->SetLine(line);
}

void GameStateHandler::OnKeyUp() {
  Unit* unit = _selectedUnit.get();
  // Checked before looking for a home, so a line cut by a barrier is refused even when the finger
  // is over a matching free one.
  if (unit && unit->PathAlreadyExist() && unit->IsBeyondBarrierDrawMode()) {
    ThrowAwayLine(*unit, LineRefusal::CutByBarrier, nullptr);
    _selectedUnit = nullptr;
    return;
  }

  ToiletEditor* home = nullptr;
  LineRefusal why = LineRefusal::Nowhere;
  if (TryGetGameobjectUnderCursor(home)) {
    if (unit == nullptr) {
      _selectedUnit = nullptr;
      return;
    }
    // A "Universal" home passes for either gender; a "Male" home passes only for a "Male" unit.
    const bool takesUnit = home->ActualGender() == kUniversal || home->ActualGender() == unit->Gender();
    // TakenHome is provisional: it is used only when the home turns out to be lined already.
    why = takesUnit ? LineRefusal::TakenHome : LineRefusal::WrongHome;
    if (takesUnit && !home->isLined) {
      home->isLined = true;
      _spawnerLines->StopDrawLine();
      unit->InitMovementPath(home);
      if (CheckReadyPathAllCharacters()) StartMovingAllCharacters();
      _selectedUnit = nullptr;
      return;
    }
  }

  // No home under the finger, a home of the other gender, or a home already taken.
  if (unit) ThrowAwayLine(*unit, why, home);
  _selectedUnit = nullptr;
}

void GameStateHandler::ThrowAwayLine(Unit& unit, LineRefusal why, ToiletEditor* refusingHome) {
  // The feedback needs the line while the unit still holds it, so it runs before ResetLine.
  if (RefusedLineFeedback* feedback = _refusedLineFeedback.get(); feedback && unit.PathAlreadyExist())
    feedback->LineRefused(*unit.LinePath(), why, refusingHome);
  unit.ResetLine();
}

// Destroyed units are skipped rather than holding up the start, and an empty list counts as ready.
bool GameStateHandler::CheckReadyPathAllCharacters() const {
  for (const Ref<Unit>& unit : *_units)
    if (unit && !unit->PathAlreadyExist()) return false;
  return true;
}

void GameStateHandler::StartMovingAllCharacters() {
  for (const Ref<Unit>& unit : *_units) {
    if (!unit) continue;
    unit->StartMove();
    unit->GetUnitCollisionHandler()->EnnabledBox();
  }
  for (const Ref<ChasingHazard>& enemy : *_enemies)
    if (enemy) enemy->StartMove();
}

}  // namespace woffin
