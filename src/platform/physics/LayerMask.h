#pragma once
// Layers (0..31, one per scene object) and masks of layers. Layers 0..7 carry the engine's
// names; the game names its own layers from 8 up.

#include <initializer_list>
#include <string>
#include <string_view>

namespace woffin {

class LayerMask {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kEverything = ~0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(int value) : value_(value) {}
  // The mask holding exactly these layers.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    int v = 0;
    for (int layer : layers) v |= Bit(layer);
    return LayerMask(v);
  }
  static constexpr int Bit(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

  constexpr int value() const { return value_; }
  constexpr bool Contains(int layer) const { return (value_ & Bit(layer)) != 0; }

  // Names: engine layers are named from the start; SetLayerName names a game layer.
  static void SetLayerName(int layer, std::string name);
  static std::string LayerToName(int layer);
  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);

 private:
  int value_ = 0;
};

}  // namespace woffin
