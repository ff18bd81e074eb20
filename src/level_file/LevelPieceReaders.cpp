/*
 * Turns the JSON body of one level object into a typed piece, or into nothing with the reasons
 * recorded in the shared LevelFields. The reader for a kind is looked up in a table and called
 * with the body, its path, the problem list and the field's bounds. Each reader checks the member
 * names first and gives up at once when they are wrong. After that it reads the fields before it
 * judges the results, so that one pass can report several bad values of a piece.
 */
#include "level_file/LevelPieceReaders.h"

#include <cmath>
#include <utility>

#include "level_file/LevelLimits.h"
#include "level_file/TrafficLoop.h"

namespace woffin {

namespace {

namespace Limits = LevelLimits;

// Both sides of a box share the bounds 0.1 to 20, so a size of [0.05, 3] is refused for its first
// number.
const Vector2 kMinBox{Limits::kMinBoxSide, Limits::kMinBoxSide};
const Vector2 kMaxBox{Limits::kMaxBoxSide, Limits::kMaxBoxSide};

// Point has already recorded a missing or malformed value, so a problem is added here only for a
// well-formed point outside the field. In both cases the caller sees an empty optional.
std::optional<Vector2> InField(const LevelJson& node, const std::string& path, LevelFields& fields,
                               const FieldBounds& field, std::string_view key = "position") {
  std::optional<Vector2> p = fields.Point(node, path, key);
  if (p && !field.Contains(*p)) {
    fields.Problem(LevelFields::Member(path, key), "lies outside the play field");
    return std::nullopt;
  }
  return p;
}

// A full turn either way is accepted, and the angle is not normalised here: -90 and 270 stay two
// different values.
std::optional<float> Rotation(const LevelJson& node, const std::string& path, LevelFields& fields) {
  return fields.NumberIn(node, path, "rotation", -Limits::kMaxRotation, Limits::kMaxRotation, LevelDefaults::kRotation);
}

std::optional<LevelPiece> ReadUnit(const LevelJson& body, const std::string& path, LevelFields& fields,
                                   const FieldBounds& field) {
  // Returning here keeps a body that is no object, or lacks a required member, away from the
  // readers below.
  if (!fields.ExpectMembers(body, path, {"gender", "position"})) return std::nullopt;
  const auto gender = fields.Choice(body, path, "gender", {"Male", "Female"});
  const auto position = InField(body, path, fields, field);
  if (!gender || !position) return std::nullopt;
  // The converted gender is dereferenced without a test, so a name added to the choices above must
  // also be one that GenderFromName knows. The same holds for the other name conversions in the
  // readers below.
  return UnitPiece{*GenderFromName(*gender), *position};
}

std::optional<LevelPiece> ReadToilet(const LevelJson& body, const std::string& path, LevelFields& fields,
                                     const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"gender", "type", "position"})) return std::nullopt;
  // A home may also be Universal, a value the dogs' own list does not admit, so it goes through a
  // conversion of its own.
  const auto gender = fields.Choice(body, path, "gender", {"Male", "Female", "Universal"});
  const auto type = fields.Choice(body, path, "type", {"Cabine", "Toilet"});
  const auto position = InField(body, path, fields, field);
  if (!gender || !type || !position) return std::nullopt;
  return ToiletPiece{*ToiletGenderFromName(*gender), *ToiletTypeFromName(*type), *position};
}

std::optional<LevelPiece> ReadBarrier(const LevelJson& body, const std::string& path, LevelFields& fields,
                                      const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position", "size"}, {"rotation", "look"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  const auto size = fields.SizeIn(body, path, "size", kMinBox, kMaxBox);
  const auto rotation = Rotation(body, path, fields);
  // Starting as wall lets an absent member pass the test below. A member that is present but wrong
  // replaces it with nothing, and the barrier fails.
  std::optional<std::string> look = std::string(ToString(BarrierLook::wall));
  if (body.contains("look")) look = fields.Choice(body, path, "look", {"wall", "hedge"});
  if (!position || !size || !rotation || !look) return std::nullopt;
  // Choice lets only two names through, so whatever is not wall is hedge; a third look would need
  // a case of its own here.
  return BarrierPiece{*position, *size, *rotation, *look == "wall" ? BarrierLook::wall : BarrierLook::hedge};
}

std::optional<LevelPiece> ReadGuide(const LevelJson& body, const std::string& path, LevelFields& fields,
                                    const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"color", "points"}, {"release"})) return std::nullopt;
  const auto color = fields.Choice(body, path, "color", {"red", "blue", "yellow", "green"});
  const LevelJson* points = fields.Array(body, path, "points");
  GuidePiece guide;
  // Failures are gathered in this flag rather than returned at once, so a wrong colour, a wrong
  // release and several bad points all show up in one pass.
  bool good = color.has_value() && points != nullptr;
  // An absent release is valid and leaves the guide without one. A wrong release also leaves the
  // field empty, so the flag has to be cleared, or the guide would pass as one that never had a
  // release.
  if (body.contains("release")) {
    guide.release = fields.NumberIn(body, path, "release", 0, static_cast<float>(kMaxTrafficLoop));
    good = good && guide.release.has_value();
  }
  if (points) {
    const std::string pointsPath = LevelFields::Member(path, "points");
    // The count is checked before any element is read, so an array of 33 points costs one problem
    // and no work on the points.
    if (points->size() < 2 || points->size() > Limits::kMaxGuidePoints) {
      fields.Problem(pointsPath, "a path needs 2 to " + std::to_string(Limits::kMaxGuidePoints) + " points, found " +
                                     std::to_string(points->size()));
      good = false;
    } else {
      float length = 0;
      for (std::size_t i = 0; i < points->size(); ++i) {
        const std::string pointPath = LevelFields::Index(pointsPath, i);
        std::optional<Vector2> p = fields.PointValue((*points)[i], pointPath);
        if (p && !field.Contains(*p)) {
          fields.Problem(pointPath, "lies outside the play field");
          p.reset();
        }
        if (!p) {
          // A bad point spoils the guide but does not end the loop, so the points after it are
          // still checked.
          good = false;
          continue;
        }
        // Adds the straight distance from the last point kept: from (0, 0) to (3, 4) it adds 5.
        // The first point has no predecessor and adds nothing. After a bad point the distance
        // spans the hole, but the flag is false by then and the length goes unused.
        if (!guide.points.empty()) length += std::hypot(p->x - guide.points.back().x, p->y - guide.points.back().y);
        guide.points.push_back(*p);
      }
      // The length means something only when every point was kept, so it is judged only then;
      // exactly 60 units still pass.
      if (good && length > Limits::kMaxGuideLength) {
        fields.Problem(pointsPath, "the path is " + std::to_string(static_cast<int>(length)) + " units long, at most " +
                                       std::to_string(static_cast<int>(Limits::kMaxGuideLength)));
        good = false;
      }
    }
  }
  if (!good) return std::nullopt;
  // The colour surely holds a value here, because the flag starts false without one and nothing
  // sets it back to true.
  guide.color = *ColorTypeFromName(*color);
  return guide;
}

std::optional<LevelPiece> ReadEnemy(const LevelJson& body, const std::string& path, LevelFields& fields,
                                    const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position"}, {"speed", "delaytime", "detector"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  const auto speed = fields.NumberIn(body, path, "speed", Limits::kMinSpeed, Limits::kMaxSpeed, LevelDefaults::kEnemySpeed);
  // A delay of 0 is allowed, while the speed above must be at least 0.1.
  const auto delay = fields.NumberIn(body, path, "delaytime", 0, Limits::kMaxDelay, LevelDefaults::kEnemyDelay);
  // Without a detector the enemy watches from its own position with the default radius. If that
  // position failed to read, this is empty as well and the problem is already recorded.
  std::optional<Vector2> watch = position;
  std::optional<float> radius = LevelDefaults::kDetectorRadius;
  if (body.is_object() && body.contains("detector")) {
    const std::string detectorPath = LevelFields::Member(path, "detector");
    const LevelJson& detector = body["detector"];
    // A detector that is given must bring its own position and does not fall back to the enemy's;
    // only its radius may be left out.
    if (fields.ExpectMembers(detector, detectorPath, {"position"}, {"radius"})) {
      watch = InField(detector, detectorPath, fields, field);
      radius = fields.NumberIn(detector, detectorPath, "radius", Limits::kMinRadius, Limits::kMaxRadius,
                               LevelDefaults::kDetectorRadius);
    } else {
      // Without this reset the enemy's own position would remain here, and a malformed detector
      // would go through as if it were absent.
      watch.reset();
    }
  }
  if (!position || !speed || !delay || !watch || !radius) return std::nullopt;
  return EnemyPiece{*position, *speed, *delay, *watch, *radius};
}

std::optional<LevelPiece> ReadBee(const LevelJson& body, const std::string& path, LevelFields& fields,
                                  const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position", "end", "duration"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  // Both ends of a bee's path must lie in the field, while a car's may lie outside it.
  const auto end = InField(body, path, fields, field, "end");
  const auto duration = fields.NumberIn(body, path, "duration", Limits::kMinBeeDuration, Limits::kMaxBeeDuration);
  if (!position || !end || !duration) return std::nullopt;
  return BeePiece{*position, *end, *duration};
}

// A car's end may lie beyond the field (it drives in from off screen), within its reach.
std::optional<Vector2> CarEnd(const LevelJson& body, const std::string& path, LevelFields& fields,
                              std::string_view key) {
  // The limits are inclusive and apply to each axis: (-15, 20) passes, (16, 0) does not. Only the
  // reach is bounded here; that the ends lie out of view is checked by CheckLevelLayout.
  std::optional<Vector2> p = fields.Point(body, path, key);
  if (p && (std::abs(p->x) > Limits::kCarReachX || std::abs(p->y) > Limits::kCarReachY)) {
    fields.Problem(LevelFields::Member(path, key), "lies too far out (a car's ends stay within x in [-15, 15], y in [-20, 20])");
    return std::nullopt;
  }
  return p;
}

// The bounds go unnamed because a car is not held to the field; the parameter remains so that the
// function fits the reader type of the table.
std::optional<LevelPiece> ReadCar(const LevelJson& body, const std::string& path, LevelFields& fields,
                                  const FieldBounds&) {
  if (!fields.ExpectMembers(body, path, {"position", "end", "duration"})) return std::nullopt;
  const auto position = CarEnd(body, path, fields, "position");
  const auto end = CarEnd(body, path, fields, "end");
  const auto duration = fields.NumberIn(body, path, "duration", 1, static_cast<float>(Limits::kMaxCarDuration));
  std::optional<int> seconds;
  if (duration) {
    // 12 passes and 12.5 is reported. NumberIn has held the value to 1 through 3599, where a float
    // represents each whole number exactly, so the cast neither overflows nor rounds. A duration
    // that failed to read gets no second problem.
    if (std::floor(*duration) == *duration) seconds = static_cast<int>(*duration);
    else fields.Problem(LevelFields::Member(path, "duration"), "must be a whole number of seconds");
  }
  if (!position || !end || !seconds) return std::nullopt;
  return CarPiece{*position, *end, *seconds};
}

std::optional<LevelPiece> ReadRock(const LevelJson& body, const std::string& path, LevelFields& fields,
                                   const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position"}, {"size"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  // A rock's size is a single number from 0.2 to 5, not a pair of sides like a box's.
  const auto size = fields.NumberIn(body, path, "size", Limits::kMinRockSize, Limits::kMaxRockSize, LevelDefaults::kRockSize);
  if (!position || !size) return std::nullopt;
  return RockPiece{*position, *size};
}

std::optional<LevelPiece> ReadGates(const LevelJson& body, const std::string& path, LevelFields& fields,
                                    const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"color", "gate", "lever"})) return std::nullopt;
  const auto color = fields.Choice(body, path, "color", {"red", "blue", "yellow", "green"});
  GatesPiece gates;
  // The gate and the lever are both read even if the colour or the other part is wrong, and this
  // flag collects the outcome.
  bool good = color.has_value();

  const std::string gatePath = LevelFields::Member(path, "gate");
  // Reading a missing key from a const JSON object is undefined, so this lookup and the one for
  // the lever depend on ExpectMembers having found both above.
  const LevelJson& gate = body["gate"];
  if (fields.ExpectMembers(gate, gatePath, {"position", "size"}, {"rotation"})) {
    const auto position = InField(gate, gatePath, fields, field);
    const auto size = fields.SizeIn(gate, gatePath, "size", kMinBox, kMaxBox);
    const auto rotation = Rotation(gate, gatePath, fields);
    if (position && size && rotation) {
      gates.gatePosition = *position;
      gates.gateSize = *size;
      gates.gateRotation = *rotation;
    } else {
      good = false;
    }
  } else {
    good = false;
  }

  const std::string leverPath = LevelFields::Member(path, "lever");
  const LevelJson& lever = body["lever"];
  // A lever is only a point: a size or rotation given here is an unknown member and fails the
  // piece.
  if (fields.ExpectMembers(lever, leverPath, {"position"})) {
    if (const auto position = InField(lever, leverPath, fields, field)) gates.leverPosition = *position;
    else good = false;
  } else {
    good = false;
  }

  if (!good) return std::nullopt;
  gates.color = *ColorTypeFromName(*color);
  return gates;
}

// Takes the members and bounds of a barrier except for the look, which is refused here as unknown.
std::optional<LevelPiece> ReadWall(const LevelJson& body, const std::string& path, LevelFields& fields,
                                   const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position", "size"}, {"rotation"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  const auto size = fields.SizeIn(body, path, "size", kMinBox, kMaxBox);
  const auto rotation = Rotation(body, path, fields);
  if (!position || !size || !rotation) return std::nullopt;
  return WallPiece{*position, *size, *rotation};
}

std::optional<LevelPiece> ReadCoinBlock(const LevelJson& body, const std::string& path, LevelFields& fields,
                                        const FieldBounds& field) {
  if (!fields.ExpectMembers(body, path, {"position"})) return std::nullopt;
  const auto position = InField(body, path, fields, field);
  if (!position) return std::nullopt;
  return CoinBlockPiece{*position};
}

// Kinds are matched exactly, so these names fix the spelling used in level files. A new kind needs
// a row here, both to be found and to appear in PieceKindList.
constexpr std::pair<std::string_view, LevelPieceReader> kReaders[] = {
    {"Unit", ReadUnit},   {"ToiletEditor", ReadToilet}, {"Barrier", ReadBarrier}, {"Guide", ReadGuide},
    {"Enemy", ReadEnemy}, {"Bee", ReadBee},             {"Car", ReadCar},         {"Rock", ReadRock},
    {"Gates", ReadGates}, {"Wall", ReadWall},           {"CoinBlock", ReadCoinBlock},
};

}  // namespace

// An unknown kind gives a null pointer, which the caller has to test before calling the reader.
LevelPieceReader FindPieceReader(std::string_view kind) {
  for (const auto& [name, reader] : kReaders)
    if (name == kind) return reader;
  return nullptr;
}

// The names come quoted and in table order, beginning with "Unit", "ToiletEditor", so the text
// follows the table without upkeep of its own.
std::string PieceKindList() {
  std::string list;
  for (const auto& entry : kReaders) list += (list.empty() ? "\"" : ", \"") + std::string(entry.first) + "\"";
  return list;
}

}  // namespace woffin
