#pragma once
// The drawing controller: a press on a character without a line starts a line from it; the
// release accepts the line at a free home that takes the character, or throws it away. When
// every character of the level holds an accepted line, all of them start walking, then every
// hazard starts.

#include <memory>
#include <vector>

#include "gameplay/RefusedLineFeedback.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace woffin {

class ChasingHazard;
class MouseInput;
class ToiletEditor;
class SpawnerLines;
class Unit;

// A level's lists of characters and hazards, shared (not copied) with the drawing controller.
using UnitList = std::shared_ptr<std::vector<Ref<Unit>>>;
using EnemyList = std::shared_ptr<std::vector<Ref<ChasingHazard>>>;

class GameStateHandler : public Component {
 public:
  // Scene wiring.
  void Wire(MouseInput* mouseInput, SpawnerLines* spawnerLines, Camera* camera);
  // Scene wiring, optional: the fade, sound and shake of a thrown-away line.
  void SetRefusedLineFeedback(RefusedLineFeedback* feedback) { _refusedLineFeedback = feedback; }

  void SetUnitsList(UnitList units) { _units = std::move(units); }
  void SetEnemiesList(EnemyList enemies) { _enemies = std::move(enemies); }
  void DestroyAllLines();

  void OnKeyDown();
  void OnKeyUp();
  bool CheckReadyPathAllCharacters() const;
  void StartMovingAllCharacters();

  // The component of type T on the nearest collider's object under the pointer (within 100
  // units), or null.
  template <class T>
  bool TryGetGameobjectUnderCursor(T*& found) const;

  Unit* SelectedUnit() const { return _selectedUnit.get(); }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GameObject* ObjectUnderCursor() const;
  // The release's refusal: shows it (when the scene wired a feedback) and throws the line away.
  void ThrowAwayLine(Unit& unit, LineRefusal why, ToiletEditor* refusingHome);

  Ref<MouseInput> _mouseInput;
  Ref<SpawnerLines> _spawnerLines;
  Ref<Camera> _camera;
  Ref<Unit> _selectedUnit;
  Ref<RefusedLineFeedback> _refusedLineFeedback;
  UnitList _units = std::make_shared<std::vector<Ref<Unit>>>();
  EnemyList _enemies = std::make_shared<std::vector<Ref<ChasingHazard>>>();
};

template <class T>
bool GameStateHandler::TryGetGameobjectUnderCursor(T*& found) const {
  GameObject* object = ObjectUnderCursor();
  found = object ? object->template GetComponent<T>() : nullptr;
  return found != nullptr;
}

}  // namespace woffin
