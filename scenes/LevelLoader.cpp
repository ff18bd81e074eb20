/*
 * Turns level text or a level file into a LevelFile, and a LevelFile into a template that can be
 * built repeatedly. Both entry points pass the reader's result through FromDocument, which yields
 * a level only when a document came back. Building works from that document alone: the template
 * sets up the Level component and the field, then sends the pieces through BuildPiece.
 */
#include "scenes/LevelLoader.h"

#include <utility>

#include "gameplay/Level.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/TrafficLoop.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelHazards.h"
#include "scenes/LevelObjects.h"

namespace woffin {

// Chooses the builder by the type the variant holds. std::visit has to cover each alternative, so
// a new kind of piece needs its own line here.
void BuildPiece(GameObject& level, const LevelPiece& piece) {
  std::visit(PieceVisitor{
                 [&](const UnitPiece& p) { BuildUnit(level, p); },
                 [&](const ToiletPiece& p) { BuildToilet(level, p); },
                 [&](const BarrierPiece& p) { BuildBarrier(level, p); },
                 [&](const GuidePiece& p) { BuildGuide(level, p); },
                 [&](const EnemyPiece& p) { BuildEnemy(level, p); },
                 [&](const BeePiece& p) { BuildBee(level, p); },
                 [&](const CarPiece& p) { BuildCar(level, p); },
                 [&](const RockPiece& p) { BuildRock(level, p); },
                 [&](const GatesPiece& p) { BuildGates(level, p); },
                 [&](const WallPiece& p) { BuildWall(level, p); },
                 [&](const CoinBlockPiece& p) { BuildCoinBlock(level, p); },
             },
             piece);
}

Template LevelFile::MakeTemplate() const {
  // The template owns a copy, so it stays usable after this LevelFile is gone. LoadTemplates
  // depends on that: its loaded level is destroyed at the end of each pass of the loop.
  LevelFile copy = *this;
  // A document without a name falls back to the file string.
  const std::string templateName = document.name.empty() ? file : document.name;
  return Template(templateName, [level = std::move(copy)](GameObject& root) {
    const LevelDocument& document = level.document;
    auto& levelComponent = root.AddComponent<Level>();
    levelComponent.SetGuidesEnabledOnStart(document.guidesEnabledOnStart);
    // Computed from the document and not from built objects, so it can be set before any piece
    // exists.
    levelComponent.SetTrafficLoop(TrafficLoop(document));
    BuildField(root, document.fieldSize);
    for (const LevelPiece& piece : document.pieces) BuildPiece(root, piece);
    for (const LevelObjectBuilder& build : level.extraObjects) build(root);
  });
}

LevelFile MakeLevelFile(std::string file, LevelDocument document) {
  LevelFile level;
  level.file = std::move(file);
  level.document = std::move(document);
  return level;
}

namespace {
// Error and problems are passed on whether or not there is a document, so a refused file keeps its
// reasons.
LevelLoadResult FromDocument(LevelDocumentResult read, const std::string& file) {
  LevelLoadResult result;
  result.error = std::move(read.error);
  result.problems = std::move(read.problems);
  if (read.document) result.level = MakeLevelFile(file, std::move(*read.document));
  return result;
}
}  // namespace

LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName) {
  return FromDocument(ParseLevelDocument(text, fileName), fileName);
}

LevelLoadResult LoadLevelFile(const std::string& path) { return FromDocument(ReadLevelDocument(path), path); }

}  // namespace woffin
