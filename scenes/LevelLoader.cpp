#include "scenes/LevelLoader.h"

#include <fstream>
#include <sstream>

#include "gameplay/Level.h"
#include "platform/scene/GameObject.h"
#include "scenes/LevelObjects.h"

namespace woffin {

Template LevelFile::MakeTemplate() const {
  LevelFile copy = *this;
  return Template(name.empty() ? file : name, [level = std::move(copy)](GameObject& root) {
    root.AddComponent<Level>().SetGuidesEnabledOnStart(level.guidesEnabledOnStart);
    BuildField(root, level.fieldSize, level.background);
    for (const LevelObjectBuilder& build : level.objects) build(root);
  });
}

namespace {

void ReadField(const LevelJson& root, LevelFields& fields, LevelFile& level) {
  const LevelJson* field = root.contains("field") ? &root["field"] : nullptr;
  if (field == nullptr || !fields.ExpectMembers(*field, "field", {"size", "background"})) return;
  if (auto size = fields.Point(*field, "field", "size")) {
    if (size->x <= 0 || size->y <= 0) fields.Problem("field.size", "both sides must be greater than 0");
    else level.fieldSize = *size;
  }
  if (auto background = fields.String(*field, "field", "background")) level.background = *background;
}

void ReadObjects(const LevelJson& root, LevelFields& fields, const LevelObjectFactory& factory,
                 const LevelContext& context, LevelFile& level) {
  const LevelJson* objects = fields.Array(root, "", "objects");
  if (objects == nullptr) return;
  int units = 0;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const std::string path = LevelFields::Index("objects", i);
    const LevelJson& entry = (*objects)[i];
    if (!entry.is_object() || entry.size() != 1) {
      fields.Problem(path, "expected an object with one member named after its component");
      continue;
    }
    const std::string component = entry.begin().key();
    const LevelJson& body = entry.begin().value();
    const LevelObjectParser* parse = factory.Find(component);
    if (parse == nullptr) {
      std::string known;
      for (const std::string& n : factory.Names()) known += (known.empty() ? "\"" : ", \"") + n + "\"";
      fields.Problem(LevelFields::Member(path, component), "unknown object kind (known: " + known + ")");
      continue;
    }
    if (auto build = (*parse)(body, LevelFields::Member(path, component), fields, context)) {
      level.objects.push_back(std::move(*build));
      if (component == "Unit") ++units;
    }
  }
  if (units == 0 && fields.ok()) fields.Problem("objects", "a level needs at least one \"Unit\"");
}

}  // namespace

LevelLoadResult ParseLevelText(std::string_view text, const std::string& fileName, const LevelObjectFactory& factory) {
  LevelLoadResult result;
  LevelFields fields(fileName);
  LevelJson root;
  try {
    root = LevelJson::parse(text.begin(), text.end());
  } catch (const LevelJson::parse_error& e) {
    fields.Problem("", std::string("not valid JSON (") + e.what() + ")");
    result.error = fields.Message();
    result.problems = fields.problems();
    return result;
  }

  LevelFile level;
  level.file = fileName;
  // Every member present is read even after a problem, so one run names every fault.
  fields.ExpectMembers(root, "", {"name", "_guidesEnabledOnStart", "field", "objects"});
  if (root.is_object()) {
    if (auto name = fields.String(root, "", "name")) level.name = *name;
    if (auto guides = fields.Bool(root, "", "_guidesEnabledOnStart")) level.guidesEnabledOnStart = *guides;
    ReadField(root, fields, level);
    const LevelContext context{level.fieldSize};
    ReadObjects(root, fields, factory, context, level);
  }

  if (!fields.ok()) {
    result.error = fields.Message();
    result.problems = fields.problems();
    return result;
  }
  result.level = std::move(level);
  return result;
}

LevelLoadResult LoadLevelFile(const std::string& path, const LevelObjectFactory& factory) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LevelLoadResult result;
    result.error = path + ": cannot be read";
    result.problems = {"cannot be read"};
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseLevelText(text.str(), path, factory);
}

}  // namespace woffin
