/*
 * Keeps parsers by component name in a plain list, searched from the front; Standard fills one
 * shared, read-only factory at its first use.
 */
#include "scenes/LevelObjectFactory.h"

#include "scenes/LevelHazards.h"
#include "scenes/LevelObjects.h"

namespace woffin {

const LevelObjectFactory& LevelObjectFactory::Standard() {
  static const LevelObjectFactory factory = [] {
    LevelObjectFactory f;
    RegisterGameplayLevelObjects(f);
    RegisterHazardLevelObjects(f);
    return f;
  }();
  return factory;
}

// A name registered again replaces its parser in place, so names stay unique and keep their order.
void LevelObjectFactory::Register(std::string component, LevelObjectParser parser) {
  for (auto& [name, existing] : parsers_)
    if (name == component) {
      existing = std::move(parser);
      return;
    }
  parsers_.emplace_back(std::move(component), std::move(parser));
}

// Null for an unknown name. A later Register may invalidate the pointer.
const LevelObjectParser* LevelObjectFactory::Find(std::string_view component) const {
  for (const auto& [name, parser] : parsers_)
    if (name == component) return &parser;
  return nullptr;
}

std::vector<std::string> LevelObjectFactory::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : parsers_) names.push_back(entry.first);
  return names;
}

}  // namespace woffin
