#pragma once
// A picture drawn at its object's position: the picture's id, a tint and the size it covers in
// world units at scale 1 (the object's world scale applies on top; a negative x scale mirrors).

#include <string>
#include <utility>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace woffin {

class SpriteRenderer : public Renderer {
 public:
  // Picture id: a path under assets/art without its extension ("dogs/male"); empty draws nothing.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

  // Tint multiplied into the picture; alpha fades it.
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // World size of the picture at scale 1, centred on the object's position.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

 private:
  std::string sprite_;
  Color color_{};
  Vector2 size_{1, 1};
  bool flipX_ = false;
};

}  // namespace woffin
