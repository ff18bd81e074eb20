/*
 * Keeps one table of 32 layer names for the whole process, shared by the lookups in both
 * directions; an index outside 0..31 is ignored on write and reads as an empty name.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace woffin {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::string LayerMask::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string();
}

int LayerMask::NameToLayer(std::string_view name) {
  // The lowest layer wins when two share a name. Unnamed layers hold empty strings, so an empty
  // name must be refused or it would match the first of them.
  for (std::size_t i = 0; i < 32; ++i)
    if (!name.empty() && Names()[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace woffin
