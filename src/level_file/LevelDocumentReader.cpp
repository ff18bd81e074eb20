/*
 * Turns level text into a LevelDocument, or into the list of everything found wrong with it. One
 * LevelFields collects the problems while the top-level members, the field and the pieces are read
 * in turn into a single document. The field has to come before the pieces, because its size bounds
 * them. The document is handed out only if no problem was noted on the way.
 */
#include "level_file/LevelDocumentReader.h"


#include "level_file/LevelJsonText.h"
#include "level_file/LevelLimits.h"
#include "level_file/LevelPieceReaders.h"

namespace woffin {

namespace {

namespace Limits = LevelLimits;

// A missing or unknown member of the field ends the reading here, and the document keeps its
// default size and background. The pieces are then checked against that default size.
void ReadField(const LevelJson& root, LevelFields& fields, LevelDocument& level) {
  const LevelJson* field = root.contains("field") ? &root["field"] : nullptr;
  if (field == nullptr || !fields.ExpectMembers(*field, "field", {"size", "background"})) return;
  if (auto size = fields.SizeIn(*field, "field", "size", {Limits::kMinFieldSide, Limits::kMinFieldSide},
                                {Limits::kMaxFieldWidth, Limits::kMaxFieldHeight}))
    level.fieldSize = *size;
  if (auto background = fields.String(*field, "field", "background")) {
    if (IsPictureId(*background)) level.background = *background;
    else fields.Problem("field.background", "expected a picture id such as \"backgrounds/garden\"");
  }
}

void ReadPieces(const LevelJson& root, LevelFields& fields, LevelDocument& level) {
  const LevelJson* objects = fields.Array(root, "", "objects");
  if (objects == nullptr) return;
  // Refused before any entry is read, so an oversized list gives one problem rather than one for
  // each entry.
  if (objects->size() > Limits::kMaxPieces) {
    fields.Problem("objects", "a level has at most " + std::to_string(Limits::kMaxPieces) + " objects, found " +
                                  std::to_string(objects->size()));
    return;
  }
  const FieldBounds field{level.fieldSize};
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const std::string path = LevelFields::Index("objects", i);
    const LevelJson& entry = (*objects)[i];
    // An entry holds exactly one member, whose key is the kind and whose value is the body, as in
    // { "Rock": { ... } }. Two members would leave the kind unclear.
    if (!entry.is_object() || entry.size() != 1) {
      fields.Problem(path, "expected an object with one member named after its component");
      continue;
    }
    const std::string& kind = entry.begin().key();
    const LevelPieceReader read = FindPieceReader(kind);
    if (read == nullptr) {
      fields.Problem(LevelFields::Member(path, kind), "unknown object kind (known: " + PieceKindList() + ")");
      continue;
    }
    // An empty result adds no piece, and the loop goes on so that later entries are checked too.
    // Pieces are appended in file order, which is the build order.
    if (auto piece = read(entry.begin().value(), LevelFields::Member(path, kind), fields, field))
      level.pieces.push_back(std::move(*piece));
  }
}

// Limits that no single piece can break. Guides share the limit of the dogs, and only dogs have a
// lower limit.
void CheckCounts(LevelFields& fields, const LevelDocument& level) {
  const std::size_t dogs = level.All<UnitPiece>().size();
  const std::size_t homes = level.All<ToiletPiece>().size();
  const std::size_t guides = level.All<GuidePiece>().size();
  if (dogs == 0) fields.Problem("objects", "a level needs at least one \"Unit\"");
  if (dogs > Limits::kMaxDogs)
    fields.Problem("objects", "a level has at most " + std::to_string(Limits::kMaxDogs) + " \"Unit\", found " +
                                  std::to_string(dogs));
  if (homes > Limits::kMaxHomes)
    fields.Problem("objects", "a level has at most " + std::to_string(Limits::kMaxHomes) + " \"ToiletEditor\", found " +
                                  std::to_string(homes));
  if (guides > Limits::kMaxDogs)
    fields.Problem("objects", "a level has at most " + std::to_string(Limits::kMaxDogs) + " \"Guide\", found " +
                                  std::to_string(guides));
}

// Carries the problems in both forms and leaves the document empty, so the result tests false.
LevelDocumentResult Refused(const LevelFields& fields) {
  LevelDocumentResult result;
  result.error = fields.Message();
  result.problems = fields.problems();
  return result;
}

}  // namespace

LevelDocumentResult ParseLevelDocument(std::string_view text, const std::string& fileName) {
  LevelFields fields(fileName);
  const std::optional<LevelJson> root =
      ParseLevelJson(text, fields, {Limits::kMaxFileBytes, Limits::kMaxJsonDepth});
  if (!root) return Refused(fields);

  LevelDocument level;
  // Every member present is read even after a problem, so one run names every fault.
  fields.ExpectMembers(*root, "", {"name", "_guidesEnabledOnStart", "field", "objects"});
  // A root of another type was already reported by ExpectMembers, and there is nothing in it to
  // look up.
  if (root->is_object()) {
    if (auto name = fields.String(*root, "", "name")) {
      if (name->size() <= Limits::kMaxNameLength) level.name = *name;
      else fields.Problem("name", "at most " + std::to_string(Limits::kMaxNameLength) + " bytes");
    }
    if (auto guides = fields.Bool(*root, "", "_guidesEnabledOnStart")) level.guidesEnabledOnStart = *guides;
    ReadField(*root, fields, level);
    ReadPieces(*root, fields, level);
    // Refused pieces are not in the document, so counting after a problem would mislead: a lone
    // "Unit" with a bad position would also be reported as no "Unit" at all.
    if (fields.ok()) CheckCounts(fields, level);
  }
  if (!fields.ok()) return Refused(fields);
  LevelDocumentResult result;
  result.document = std::move(level);
  return result;
}

// Failing to get the text gives a result of the same shape as failing to parse it, so callers
// handle one kind of error.
LevelDocumentResult ReadLevelDocument(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadLevelText(path, Limits::kMaxFileBytes, error);
  if (!text) {
    LevelDocumentResult result;
    result.error = error;
    // Cuts off the leading "<path>: ", the two extra characters being the colon and the space.
    // This relies on ReadLevelText starting its message that way.
    result.problems = {error.substr(path.size() + 2)};
    return result;
  }
  return ParseLevelDocument(*text, path);
}

}  // namespace woffin
