/*
 * Gives each kind of level piece the name it carries in a level file.
 */
#include "level_file/LevelDocument.h"

namespace woffin {

// The lambdas cover each alternative of LevelPiece, and std::visit will not compile if a new kind
// has none. The views point at string literals, so they outlive the piece. These names are part of
// the file format: the writer uses them as member keys, so changing one changes the files.
std::string_view PieceKind(const LevelPiece& piece) {
  return std::visit(PieceVisitor{
                        [](const UnitPiece&) { return std::string_view("Unit"); },
                        [](const ToiletPiece&) { return std::string_view("ToiletEditor"); },
                        [](const BarrierPiece&) { return std::string_view("Barrier"); },
                        [](const GuidePiece&) { return std::string_view("Guide"); },
                        [](const EnemyPiece&) { return std::string_view("Enemy"); },
                        [](const BeePiece&) { return std::string_view("Bee"); },
                        [](const CarPiece&) { return std::string_view("Car"); },
                        [](const RockPiece&) { return std::string_view("Rock"); },
                        [](const GatesPiece&) { return std::string_view("Gates"); },
                        [](const WallPiece&) { return std::string_view("Wall"); },
                        [](const CoinBlockPiece&) { return std::string_view("CoinBlock"); },
                    },
                    piece);
}

}  // namespace woffin
