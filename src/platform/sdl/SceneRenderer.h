#pragma once
// Draws one frame of an engine's scene with an SDL renderer: the world through the main camera
// (sprites, polylines, skeletal rigs and particle effects, in the renderers' draw order), then
// every canvas of the UI over it, then the toasts. The frame goes into a viewport of the target
// (the letterboxed part of a window, or all of an offscreen surface); the engine's screen size
// must be the viewport's size, so that the camera and the pointer agree with the picture.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/Rig.h"
#include "platform/sdl/TextFitCache.h"
#include "platform/sdl/Toasts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace woffin {

class Camera;
class Engine;
class FontChain;
class Graphic;
class LineRenderer;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Text;

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // top-left origin, as SDL
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, PictureLibrary& pictures, FontChain& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Clears the whole target to the letterbox colour and draws the frame into `viewport`.
  void Draw(Engine& engine, const PixelRect& viewport);

  Toasts& toasts() { return toasts_; }
  TextureCache& textures() { return textures_; }
  // The rig of a skeleton id ("dogs/male_0"), loaded on first use; null when it has none.
  const Rig* RigFor(const std::string& skeletonId);

 private:
  void DrawWorld(Engine& engine, const Camera& camera);
  void DrawSprite(const SpriteRenderer& sprite);
  void DrawSkeleton(const SkeletonAnimation& skeleton, double now);
  void DrawParticles(const ParticleSystem& particles, double now);
  void DrawLine(const LineRenderer& line);
  void DrawUi(Engine& engine);
  void DrawImage(const Image& image, const Affine2& map, const Rect& rect, float alpha);
  void DrawSlicedImage(const std::string& sprite, const SliceBorder& border, const Affine2& map, const Rect& rect,
                       const Color& color);
  void DrawText(const Text& text, const Affine2& map, const Rect& rect, float alpha);
  void DrawToasts();

  // Draws a picture whose centred unit square maps to pixels through `map`; u and v ranges pick a
  // part of it (v grows downwards in the picture).
  void DrawPicture(const std::string& id, const Affine2& map, const Color& tint, float u0 = 0, float u1 = 1,
                   float v0 = 0, float v1 = 1);
  void DrawTexture(SDL_Texture* texture, const Affine2& map, const Color& tint, float u0, float u1, float v0, float v1);
  void DrawMesh(const std::vector<MeshVertex>& mesh);
  SDL_Texture* TextTexture(const std::string& text, int pixelSize, bool bold, const Color& color, int outline,
                           int align, int& width, int& height);
  void EndFrame();

  SDL_Renderer* renderer_;
  FontChain& fonts_;
  TextureCache textures_;
  Toasts toasts_;
  PixelRect viewport_;
  Affine2 worldToPixels_;
  float pixelsPerUnit_ = 100;
  std::map<std::string, std::unique_ptr<Rig>> rigs_;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool, std::uint32_t, int, int>, TextEntry> texts_;
  TextFitCache fits_;
  std::uint64_t frame_ = 0;
};

}  // namespace woffin
