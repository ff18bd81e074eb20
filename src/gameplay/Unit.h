#pragma once
// One character of a level. It holds the line drawn from it and the home its line was accepted
// at, carries its gender name and line colour (stored in the level template), and tells the rest
// of the game when it starts walking, stops, collides or celebrates its arrival.

#include <string>

#include "core/Enumerations.h"
#include "platform/audio/AudioSource.h"
#include "platform/events/Event.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Line;
class ToiletEditor;
class UnitAnimator;
class UnitCollisionHandler;
class UnitMovement;

class Unit : public Component {
 public:
  // The name of ToiletType::Toilet, compared with the home's type name on arrival.
  static inline const std::string Toilet = "Toilet";

  Event<> WasCollision;     // raised before the character stops
  Event<> StartedMovement;
  Event<> StoppedMovement;  // by arrival, collision or level loss; may come more than once
  Event<> ArrivedOnToilet;
  Event<> ArrivedOnCabine;

  // Template wiring.
  struct Parts {
    UnitMovement* movement = nullptr;
    UnitCollisionHandler* collisionHandler = nullptr;
    UnitAnimator* animator = nullptr;
    SpriteRenderer* renderer = nullptr;
    ParticleSystem* confetti = nullptr;
    AudioSource* confettiSound = nullptr;
  };
  void Wire(const Parts& parts);

  // Stores the gender's name and the line colour (the level's authoring step).
  void SetGender(woffin::Gender gender, const Color& colorLine);

  void SetLine(Line* linePath);
  void ResetLine();
  // Throws MissingReferenceError("targetpoint") when no home is given.
  void InitMovementPath(ToiletEditor* targetpoint);
  void StartMove();
  void StopMove();
  void OnCollised();
  void OnPathComplete();

  bool PathAlreadyExist() const;
  bool IsBeyondBarrierDrawMode() const;
  const Color& ColorLine() const { return _colorLine; }
  const std::string& Gender() const { return _gender; }
  UnitMovement* GetUnitMovement() const { return _unitMovement.get(); }
  UnitCollisionHandler* GetUnitCollisionHandler() const { return _unitCollisionHandler.get(); }
  Line* LinePath() const { return _linePath.get(); }
  ToiletEditor* CurrentToilet() const { return _currentToilet.get(); }

  Ref<UnitAnimator> unitAnimator;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UnitMovement> _unitMovement;
  Color _colorLine{};
  std::string _gender = "Male";
  Ref<UnitCollisionHandler> _unitCollisionHandler;
  Ref<AudioSource> _confettiSound;
  Ref<SpriteRenderer> _renderer;
  Ref<ParticleSystem> _confetti;
  Ref<Line> _linePath;
  Ref<ToiletEditor> _currentToilet;
};

}  // namespace woffin
