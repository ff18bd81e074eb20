#pragma once
// The readers of each kind of piece of a level file, keyed by the member name of the piece.
// Used by the level document reader only.

#include <optional>
#include <string>
#include <string_view>

#include "level_file/LevelDocument.h"
#include "level_file/LevelFields.h"

namespace woffin {

// The play field as readers check points against it, centred on the origin.
struct FieldBounds {
  Vector2 size{10.8f, 19.2f};
  bool Contains(Vector2 p) const {
    return p.x >= -size.x / 2 && p.x <= size.x / 2 && p.y >= -size.y / 2 && p.y <= size.y / 2;
  }
};

using LevelPieceReader = std::optional<LevelPiece> (*)(const LevelJson& body, const std::string& path,
                                                        LevelFields& fields, const FieldBounds& field);

// The reader of the piece named `kind`, or nothing for an unknown kind.
LevelPieceReader FindPieceReader(std::string_view kind);
// Every kind, quoted and separated by commas, for messages.
std::string PieceKindList();

}  // namespace woffin
