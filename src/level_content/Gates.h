#pragma once
// A gate-and-lever pair of one colour: a character walking over the lever opens the gate for
// everybody. A blue pair shows the first lever picture and gate tint, any other colour the
// second.

#include <array>
#include <string>

#include "core/Enumerations.h"
#include "level_content/Gate.h"
#include "level_content/Lever.h"

namespace woffin {

class Gates : public Component {
 public:
  // Level template values.
  void SetColor(ColorType color) { _color = color; }
  ColorType Color() const { return _color; }
  void SetColors(std::array<woffin::Color, 2> tints) { _colors = tints; }
  void SetSprites(std::array<std::string, 2> sprites) { _sprites = std::move(sprites); }

  Gate* GetGate() const { return _gate.get(); }
  Lever* GetLever() const { return _lever.get(); }

  void OpenGates();
  // Lever picture and gate tint by colour: entry 0 for blue, entry 1 for every other colour.
  void SetColors();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SetColors(); }

 private:
  ColorType _color = ColorType::red;
  std::array<woffin::Color, 2> _colors{};
  std::array<std::string, 2> _sprites;
  Ref<Lever> _lever;
  Ref<Gate> _gate;
};

}  // namespace woffin
