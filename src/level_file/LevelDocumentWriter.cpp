/*
 * Builds the text of a level by joining strings, which fixes the order and line layout that a
 * general JSON dump would not give. WriteLevelDocument lays out the top level and puts each piece
 * on a line of its own, with Body choosing the members for its kind. The small helpers return
 * finished JSON text, and an empty string from one of them means "leave this member out", which
 * Members acts on. The defaults come from LevelDefaults.
 */
#include "level_file/LevelDocumentWriter.h"

#include <charconv>
#include <initializer_list>
#include <utility>

#include "level_file/LevelFields.h"

namespace woffin {

namespace {

// Text for one float, independent of the locale, so the decimal sign is a point everywhere.
std::string Number(float v) {
  if (v == 0) return "0";  // no "-0"
  char text[32];
  // Without a precision, to_chars gives the fewest digits that read back to the same float: 0.1f
  // becomes 0.1. Widening to double first would bring out digits such as 0.10000000149.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// dump() adds the quote marks and escapes what JSON requires. The string must be valid UTF-8,
// since dump() throws on other bytes by default.
std::string Quoted(std::string_view s) { return LevelJson(std::string(s)).dump(); }

std::string Point(Vector2 p) { return "[" + Number(p.x) + ", " + Number(p.y) + "]"; }

// `{ "a": 1, "b": 2 }` from members already written as text.
std::string Members(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string out = "{ ";
  bool first = true;
  for (const auto& [key, value] : members) {
    // A member whose value is an empty string is still written, because Quoted turns it into two
    // quote marks. The comma depends on what has been written so far, so leaving out the first
    // member does no harm.
    if (value.empty()) continue;  // an optional member at its default
    out += (first ? "" : ", ") + Quoted(key) + ": " + value;
    first = false;
  }
  return out + " }";
}

// An optional number: empty (left out) when it holds its default.
std::string Optional(float v, float fallback) { return v == fallback ? std::string() : Number(v); }

// The text of a piece without its kind. The order of the members in each list below is the order
// in the file. A rock at (1, 2) with the default size gives { "position": [1, 2] }.
std::string Body(const LevelPiece& piece) {
  return std::visit(
      PieceVisitor{
          [](const UnitPiece& p) {
            return Members({{"gender", Quoted(ToString(p.gender))}, {"position", Point(p.position)}});
          },
          [](const ToiletPiece& p) {
            return Members({{"gender", Quoted(ToString(p.gender))},
                            {"type", Quoted(ToString(p.type))},
                            {"position", Point(p.position)}});
          },
          [](const BarrierPiece& p) {
            // The position and size are written even at their defaults; only the rotation and the
            // look may drop out.
            return Members({{"position", Point(p.position)},
                            {"size", Point(p.size)},
                            {"rotation", Optional(p.rotation, LevelDefaults::kRotation)},
                            {"look", p.look == BarrierLook::wall ? std::string() : Quoted(ToString(p.look))}});
          },
          [](const GuidePiece& p) {
            std::string points = "[";
            for (std::size_t i = 0; i < p.points.size(); ++i) points += (i ? ", " : "") + Point(p.points[i]);
            // Absent and zero differ here: a release of 0 is written as 0, and only a missing one
            // is left out.
            return Members({{"color", Quoted(ToString(p.color))},
                            {"points", points + "]"},
                            {"release", p.release ? Number(*p.release) : std::string()}});
          },
          [](const EnemyPiece& p) {
            // The detector is dropped only if both its place and its radius are the defaults. With
            // the enemy's own position and a radius of 3 both members are written; with another
            // position and a radius of 2 the position stands alone.
            const bool ownWatch = p.detector == p.position && p.radius == LevelDefaults::kDetectorRadius;
            const std::string detector =
                ownWatch ? std::string()
                         : Members({{"position", Point(p.detector)},
                                    {"radius", Optional(p.radius, LevelDefaults::kDetectorRadius)}});
            return Members({{"position", Point(p.position)},
                            {"speed", Optional(p.speed, LevelDefaults::kEnemySpeed)},
                            {"delaytime", Optional(p.delaytime, LevelDefaults::kEnemyDelay)},
                            {"detector", detector}});
          },
          [](const BeePiece& p) {
            return Members({{"position", Point(p.position)}, {"end", Point(p.end)}, {"duration", Number(p.duration)}});
          },
          [](const CarPiece& p) {
            // The duration is a whole number in the document, so it is written without going
            // through Number.
            return Members({{"position", Point(p.position)},
                            {"end", Point(p.end)},
                            {"duration", std::to_string(p.duration)}});
          },
          [](const RockPiece& p) {
            return Members({{"position", Point(p.position)}, {"size", Optional(p.size, LevelDefaults::kRockSize)}});
          },
          [](const GatesPiece& p) {
            // The flat members of the piece become two nested objects, one for the gate and one
            // for the lever.
            return Members({{"color", Quoted(ToString(p.color))},
                            {"gate", Members({{"position", Point(p.gatePosition)},
                                              {"size", Point(p.gateSize)},
                                              {"rotation", Optional(p.gateRotation, LevelDefaults::kRotation)}})},
                            {"lever", Members({{"position", Point(p.leverPosition)}})}});
          },
          [](const WallPiece& p) {
            return Members({{"position", Point(p.position)},
                            {"size", Point(p.size)},
                            {"rotation", Optional(p.rotation, LevelDefaults::kRotation)}});
          },
          [](const CoinBlockPiece& p) { return Members({{"position", Point(p.position)}}); },
      },
      piece);
}

}  // namespace

// The output depends on the document alone, so equal documents give the same text.
std::string WriteLevelDocument(const LevelDocument& level) {
  std::string out = "{\n";
  out += "  \"name\": " + Quoted(level.name) + ",\n";
  out += "  \"_guidesEnabledOnStart\": " + std::string(level.guidesEnabledOnStart ? "true" : "false") + ",\n";
  out += "  \"field\": " + Members({{"size", Point(level.fieldSize)}, {"background", Quoted(level.background)}}) + ",\n";
  // Kept apart so that an empty list closes on its own line instead of spreading over two.
  if (level.pieces.empty()) {
    out += "  \"objects\": []\n";
  } else {
    out += "  \"objects\": [\n";
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
      const LevelPiece& piece = level.pieces[i];
      // JSON allows no comma after the last element, so the last piece ends with a bare line
      // break.
      out += "    { " + Quoted(PieceKind(piece)) + ": " + Body(piece) + " }" + (i + 1 < level.pieces.size() ? ",\n" : "\n");
    }
    out += "  ]\n";
  }
  return out + "}\n";
}

}  // namespace woffin
