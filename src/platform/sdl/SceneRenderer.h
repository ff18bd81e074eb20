#pragma once
// Draws one frame of an engine's scene with an SDL renderer: the world through the main camera
// (sprites, polylines, skeletal rigs and particle effects, in the renderers' draw order), then
// every canvas of the UI over it, then the toasts. The frame goes into a viewport of the target
// (the letterboxed part of a window, or all of an offscreen surface); the engine's screen size
// must be the viewport's size, so that the camera and the pointer agree with the picture.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/NineSlice.h"
#include "platform/sdl/Pictures.h"
#include "platform/sdl/PoseRasters.h"
#include "platform/sdl/Rig.h"
#include "platform/sdl/SurfaceBlend.h"
#include "platform/sdl/TextFitCache.h"
#include "platform/sdl/TurnedSamples.h"
#include "platform/sdl/Toasts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

struct SDL_Color;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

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

class WorldLayer;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, PictureLibrary& pictures, FontChain& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Fills the letterbox bars around `viewport` and draws the frame into it.
  void Draw(Engine& engine, const PixelRect& viewport);

  // Whether the unchanging part of the world is kept in a layer (on by default; off, every
  // renderer is drawn every frame: the same pixels, more slowly).
  void SetWorldLayerEnabled(bool enabled) { worldLayerEnabled_ = enabled; }
  // Whether the UI that is not shown (the objects under a canvas that are inactive: panels and
  // popups yet to open) is prepared ahead of its first frame, in what is left of each frame: its
  // pictures rasterised, its sliced pictures put together, its texts fitted and rendered, at
  // the sizes they have now, so that a popup opens without a stall. On by default.
  void SetPreparingHiddenUi(bool enabled) { preparingHiddenUi_ = enabled; }
  // The art folder's pictures are read, then the hidden UI prepared, in what is left of a frame
  // until this long after its start (kPrepareWithin by default); when frames in a row have used
  // their time already, one pass runs past it to make one new picture, so that slow frames never
  // stall the preparing for good.
  static constexpr std::chrono::microseconds kPrepareWithin{6000};
  void SetPreparingTime(std::chrono::microseconds within) { prepareWithin_ = within; }
  // Whether the last look over the hidden UI found everything it needs made (after a frame).
  bool hiddenUiPrepared() const { return passes_ > 0 && !prepareBehind_; }
  // Whether turned UI pictures that hold still are drawn from upright copies (TurnedSamples.h; on
  // by default; off, turned every frame: the same pixels, more slowly).
  void SetTurnedSamplesEnabled(bool enabled) { turnedSamplesEnabled_ = enabled; }
  const TurnedSamples& turnedSamples() const { return turned_; }
  // Whether posed dogs are drawn from composed rasters (on by default; off, part by part).
  void SetPoseRastersEnabled(bool enabled) { poseRastersEnabled_ = enabled; }
  // Times the world layer was redrawn, and pixels of the world redrawn in the last frame
  // outside it (where something moves), for the benchmarks and tests.
  std::uint64_t worldLayerRedraws() const;
  std::int64_t lastFrameRedrawnPixels() const { return redrawnPixels_; }
  PoseRasters& poseRasters() { return poseRasters_; }
  // The surface a software renderer draws into, when the caller has it: the UI's plain boxes are
  // then blended into its pixels directly, a stack of them in one pass, instead of by SDL pixel
  // by pixel and box by box.
  void SetTargetSurface(SDL_Surface* surface) { targetSurface_ = surface; }

  // What the renderer made of one UI text it drew: whether the text fits its rectangle at the
  // size it is drawn (after its own shrinking and wrapping, if it asks for them), and the
  // characters no font of the chain has (drawn as boxes).
  struct DrawnText {
    const Text* text = nullptr;
    float fontSize = 0;  // canvas units, as drawn
    bool fits = true;
    std::vector<char32_t> missingGlyphs;
  };
  // Called for every UI text drawn from now on (null: none); for the tests that check every
  // screen in every language.
  void SetTextObserver(std::function<void(const DrawnText&)> observer) { textObserver_ = std::move(observer); }

  Toasts& toasts() { return toasts_; }
  TextureCache& textures() { return textures_; }
  const SlicedTextures& slicedTextures() const { return sliced_; }
  // The rig of a skeleton id ("dogs/male_0"), loaded on first use; null when it has none.
  const Rig* RigFor(const std::string& skeletonId);

 private:
  // What one world renderer draws this frame, its pixel bounds, and a digest of both.
  struct WorldItem {
    struct Picture {
      Affine2 map;
      Color tint;
      // The raster chosen this frame: the texture cache may pick another one for the same
      // picture later (a size it snaps to while the picture varies), so the choice is part of
      // the item's look and of its digest.
      SDL_Texture* texture = nullptr;
    };
    std::vector<Picture> pictures;
    std::vector<MeshVertex> mesh;
    const PoseRasters::Raster* raster = nullptr;  // a posed dog, at (rasterX, rasterY)
    int rasterX = 0, rasterY = 0;
    Color rasterTint;
    std::uint64_t digest = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixel bounds, empty when x1 <= x0
    bool mayStay = false;                // a sprite or a line: may be kept in the world layer
    bool clipExact = true;               // drawn clipped to a rectangle, gives the same pixels there
  };

  void DrawWorld(Engine& engine, const Camera& camera);
  void FillBackground(const PixelRect& rect);
  WorldItem PrepareSprite(const SpriteRenderer& sprite);
  WorldItem PrepareSkeleton(const SkeletonAnimation& skeleton, double now);
  WorldItem PrepareParticles(const ParticleSystem& particles, double now);
  WorldItem PrepareLine(const LineRenderer& line);
  // Adds a picture to `item` with the raster it is drawn from this frame; nothing when it would
  // draw nothing.
  void AddPicture(WorldItem& item, const std::string& id, const Affine2& map, const Color& tint);
  void Finish(WorldItem& item);
  void DrawItem(const WorldItem& item);
  // Whether the item is one opaque upright picture whose copy covers all of `rect`.
  static bool CoversOpaquely(const WorldItem& item, const SDL_Rect& rect);
  void DrawUi(Engine& engine);
  void DrawCanvases(Engine& engine);
  // Blends an unscaled copy of a lockable texture into the target surface, faster than SDL (with
  // SDL's own bytes when unmodulated, SurfaceBlend.h); false (nothing drawn) where it does not
  // apply.
  bool BlendDirectly(SDL_Texture* texture, const SDL_Rect& dst, const SDL_Color& mod);
  // Makes, without drawing, what the hidden UI's graphics will need (SetPreparingHiddenUi), until
  // prepareWithin_ after the frame's start (or one new picture, after slow frames in a row).
  void PrepareHiddenUi(Engine& engine, std::chrono::steady_clock::time_point frameStart);
  // A UI picture's raster: the drawn one, or, while preparing, the one made ahead
  // (TextureCache::Prepare).
  SDL_Texture* UiRaster(const std::string& id, float width, float height);
  // A UI picture drawn turned (rotated or sheared), blended straight into the software target
  // (BlendTurned) instead of SDL's textured triangles; false when it cannot be.
  bool BlendTurnedDirectly(SDL_Texture* texture, const Affine2& map, const SDL_Color& mod);
  void DrawImage(const Image& image, const Affine2& map, const Rect& rect, float alpha);
  void DrawSlicedImage(const Image& image, const std::string& sprite, const Affine2& map, const Rect& rect,
                       const Color& color);
  // Notes the pixel size a sliced image is drawn at this frame; true while that size keeps
  // changing (it changed within the last kResizingFrames frames).
  bool Resizing(const Image& image, int width, int height);
  void DrawText(const Text& text, const Affine2& map, const Rect& rect, float alpha);
  void DrawToasts();
  // Blends the boxes kept since the last other drawing into the target surface, in their order,
  // with the world layer's copy under them when it waits.
  void FlushBoxes();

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
  PoseRasters poseRasters_;
  std::unique_ptr<WorldLayer> worldLayer_;
  bool worldLayerEnabled_ = true;
  bool poseRastersEnabled_ = true;
  bool preparingHiddenUi_ = true;
  std::chrono::microseconds prepareWithin_ = kPrepareWithin;
  bool artReadAhead_ = false;  // every picture of the art folder read (PictureLibrary::ReadAhead)
  bool preparing_ = false;  // while the hidden UI is prepared: the draw calls make, and draw nothing
  bool prepareBehind_ = false;  // the last pass ran out of time
  std::uint64_t nextPrepareFrame_ = 0;
  std::uint64_t passes_ = 0;  // looks over the hidden UI that ran to their end
  int starvedPasses_ = 0;     // passes in a row that made nothing for want of time
  Color background_;
  // Digests of the sprites and lines drawn, with the frame since which each looks the same.
  std::map<std::uint64_t, std::uint64_t> steadySince_;
  std::int64_t redrawnPixels_ = 0;
  SDL_Surface* targetSurface_ = nullptr;
  bool blendDirectly_ = false;  // while the UI is drawn
  // Upright plain boxes of the UI not yet blended into the target surface (FlushBoxes).
  std::vector<BlendBox> pendingBoxes_;
  // The world layer's copy into the target surface, when it waits to be made with those boxes.
  std::optional<PictureUnder> layerUnder_;
  // The target surface keeps its pixels from frame to frame: after a frame that copied the world
  // layer into it, it shows the layer everywhere but where that frame drew something else (what
  // moved, the UI, the toasts). The next frame, if the layer, the viewport and the surface are
  // the same, copies the layer back only there.
  struct ShownLayer {
    SDL_Surface* surface = nullptr;
    PixelRect viewport;
    std::vector<FillRect> drawnOver;  // the rectangles where the target differs from the layer
  };
  std::optional<ShownLayer> shownLayer_;  // what the target holds after the last frame
  std::optional<ShownLayer> showingLayer_;  // what this frame leaves, while it is drawn
  // Notes that the rectangle of the target now differs from the world layer (this frame).
  void MarkDrawn(float x0, float y0, float x1, float y1);
  void MarkDrawn(const SDL_Rect& rect);
  void MarkVertices(const std::vector<SDL_Vertex>& vertices);
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool, std::uint32_t, int, int>, TextEntry> texts_;
  TextFitCache fits_;
  std::function<void(const DrawnText&)> textObserver_;
  SlicedTextures sliced_;
  TurnedSamples turned_;
  bool turnedSamplesEnabled_ = true;
  static constexpr std::uint64_t kNeverDrawn = ~std::uint64_t{0};
  struct SlicedSize {
    int width = 0, height = 0;
    std::uint64_t frame = kNeverDrawn;  // the last frame it was drawn in
    std::uint64_t changingUntil = 0;
  };
  std::map<const Image*, SlicedSize> slicedSizes_;
  std::uint64_t frame_ = 0;
};

}  // namespace woffin
