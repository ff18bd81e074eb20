#pragma once
// A level as data: the plain document a level file holds, piece by piece, in file order. The
// reader (LevelDocumentReader.h) makes one from text, the writer (LevelDocumentWriter.h) turns
// one back into canonical text, the validator measures one, and the scene builders turn one into
// scene objects. Nothing here knows the engine.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Enumerations.h"
#include "platform/math/Vector3.h"

namespace woffin {

// Visits a piece with one lambda per kind: std::visit(PieceVisitor{[](const UnitPiece&) {...}, ...}, piece).
template <class... F>
struct PieceVisitor : F... {
  using F::operator()...;
};
template <class... F>
PieceVisitor(F...) -> PieceVisitor<F...>;

// Defaults of the optional members, shared by the reader, the writer and the builders.
namespace LevelDefaults {
inline constexpr float kEnemySpeed = 1;
inline constexpr float kEnemyDelay = 0;
inline constexpr float kDetectorRadius = 2;
inline constexpr float kRockSize = 1.2f;
inline constexpr float kRotation = 0;
}  // namespace LevelDefaults

enum class BarrierLook { wall, hedge };
constexpr std::string_view ToString(BarrierLook look) { return look == BarrierLook::wall ? "wall" : "hedge"; }

// "Unit": a dog.
struct UnitPiece {
  Gender gender = Gender::Male;
  Vector2 position;
  friend bool operator==(const UnitPiece&, const UnitPiece&) = default;
};
// "ToiletEditor": a home.
struct ToiletPiece {
  ToiletGender gender = ToiletGender::Male;
  ToiletType type = ToiletType::Toilet;
  Vector2 position;
  friend bool operator==(const ToiletPiece&, const ToiletPiece&) = default;
};
// "Barrier": stops drawing.
struct BarrierPiece {
  Vector2 position;
  Vector2 size{1, 1};
  float rotation = LevelDefaults::kRotation;  // degrees, counter-clockwise
  BarrierLook look = BarrierLook::wall;
  friend bool operator==(const BarrierPiece&, const BarrierPiece&) = default;
};
// "Guide": a hint path from a dog to its home.
struct GuidePiece {
  ColorType color = ColorType::red;
  std::vector<Vector2> points;
  // For a line whose moment matters (a road or a swarm to cross): when to let it go, in seconds
  // of the traffic's loop counted from the level's start (level_file/TrafficLoop.h). The hint's
  // hand draws so as to lift at that moment of every loop; absent, the moment does not matter.
  std::optional<float> release;
  friend bool operator==(const GuidePiece&, const GuidePiece&) = default;
};
// "Enemy": the chasing boar and where it watches.
struct EnemyPiece {
  Vector2 position;
  float speed = LevelDefaults::kEnemySpeed;      // units per second
  float delaytime = LevelDefaults::kEnemyDelay;  // seconds, waited twice before the chase
  Vector2 detector;                              // where it watches; its own position by default
  float radius = LevelDefaults::kDetectorRadius;
  friend bool operator==(const EnemyPiece&, const EnemyPiece&) = default;
};
// "Bee": a swarm flying back and forth.
struct BeePiece {
  Vector2 position;
  Vector2 end;
  float duration = 2;  // seconds per leg
  friend bool operator==(const BeePiece&, const BeePiece&) = default;
};
// "Car": drives from `position` to `end`, then again from the start.
struct CarPiece {
  Vector2 position;
  Vector2 end;
  int duration = 3;  // whole seconds per drive
  friend bool operator==(const CarPiece&, const CarPiece&) = default;
};
// "Rock".
struct RockPiece {
  Vector2 position;
  float size = LevelDefaults::kRockSize;  // the picture's width
  friend bool operator==(const RockPiece&, const RockPiece&) = default;
};
// "Gates": a gate and the lever that opens it.
struct GatesPiece {
  ColorType color = ColorType::red;
  Vector2 gatePosition;
  Vector2 gateSize{3, 0.6f};
  float gateRotation = LevelDefaults::kRotation;
  Vector2 leverPosition;
  friend bool operator==(const GatesPiece&, const GatesPiece&) = default;
};
// "Wall": a spike trap.
struct WallPiece {
  Vector2 position;
  Vector2 size{1, 1};
  float rotation = LevelDefaults::kRotation;
  friend bool operator==(const WallPiece&, const WallPiece&) = default;
};
// "CoinBlock".
struct CoinBlockPiece {
  Vector2 position;
  friend bool operator==(const CoinBlockPiece&, const CoinBlockPiece&) = default;
};

using LevelPiece = std::variant<UnitPiece, ToiletPiece, BarrierPiece, GuidePiece, EnemyPiece, BeePiece, CarPiece,
                                RockPiece, GatesPiece, WallPiece, CoinBlockPiece>;

// The member name a piece has in a level file ("Unit", "ToiletEditor", ...).
std::string_view PieceKind(const LevelPiece& piece);

struct LevelDocument {
  std::string name;
  bool guidesEnabledOnStart = false;
  Vector2 fieldSize{10.8f, 19.2f};
  std::string background = "backgrounds/garden";
  std::vector<LevelPiece> pieces;  // in file order: the build order

  // Every piece of one kind, in file order.
  template <class Piece>
  std::vector<Piece> All() const {
    std::vector<Piece> found;
    for (const LevelPiece& piece : pieces)
      if (const Piece* p = std::get_if<Piece>(&piece)) found.push_back(*p);
    return found;
  }

  friend bool operator==(const LevelDocument&, const LevelDocument&) = default;
};

}  // namespace woffin
