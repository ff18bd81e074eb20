/*
 * Draws one frame of a scene through an SDL renderer: letterbox bars, world, UI canvases and
 * toasts, and then spends leftover time making pictures for UI that is still hidden. World
 * renderers are first turned into prepared items with bounds and a digest; items that stay the
 * same for some frames settle in a kept layer, and the rest are redrawn in merged rectangles over
 * it. With a target surface, plain boxes and the layer's copy wait in a queue, so whatever else
 * draws has to flush that queue first to keep the order. What gets drawn over the layer is marked,
 * so that the next frame can repair those areas alone. The frame counter moves on at the very end,
 * and the caches judge age by it.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Effects.h"
#include "platform/sdl/FontChain.h"
#include "platform/sdl/NineSlice.h"
#include "platform/sdl/SurfaceBlend.h"
#include "platform/sdl/WorldLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawing.h"

namespace woffin {

namespace {

// Frames without use after which EndFrame drops a text texture or the remembered size of a sliced
// image. An entry last used in frame 10 is still there when the counter reads 100 and goes at 101.
constexpr std::uint64_t kTextIdleFrames = 90;
// The hidden UI is looked over again every so many frames (fewer than the caches keep an unused
// entry, so what it made stays until it shows).
constexpr std::uint64_t kPrepareEvery = 30;
// Frames in a row whose preparing made nothing for want of time, after which one pass may run
// past its time to make one new picture.
constexpr int kStarvedPasses = 10;
// How long a sliced picture counts as changing size after its size last changed.
constexpr std::uint64_t kResizingFrames = 30;
// Frames a sprite or line must look the same before it joins the world layer, so that a thing
// that moves now and then does not redraw the layer at every move.
constexpr std::uint64_t kSteadyFrames = 6;
// Pixels around an item's computed bounds, for the rasteriser's rounding.
constexpr int kBoundsPad = 2;

// A 64-bit FNV-1a digest.
struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  // Each byte is mixed in before the multiply, so the digest depends on the order of the data as
  // well as on its values: add fields in a fixed order.
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
  }
  // Takes the value's own bytes. A pointer therefore goes in as its address: a texture counts as
  // changed when the cache hands out another one, not when its pixels are rewritten.
  template <typename T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  // The length goes in first so that neighbouring strings cannot run together: "ab" then "c" feeds
  // other bytes than "a" then "bc".
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
};

// The right and bottom edges are outside, so rectangles that merely touch do not meet: with x 0
// and width 10 against x 10, the test 10 < 10 fails.
bool Intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// Lets DrawWorld see that a union added nothing, which means the first rectangle already held the
// second.
bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
// The smallest rectangle around both, which may take in pixels of neither: {0,0,10,10} and
// {5,5,10,10} give {0,0,15,15}.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Clamped before the cast, because a float outside a byte's range must not be converted. The added
// half rounds to nearest: 0.5 becomes 127.5 + 0.5, that is 128, and 1 stays at 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Keeps the x and y part of the matrix, column by column, then the translation; z plays no part in
// where a thing lands, only in the sorting.
Affine2 ObjectMap(const GameObject& go) {
  const Matrix4 m = go.transform().localToWorldMatrix();
  return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
}
Affine2 Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
Affine2 ScaleBy(float x, float y) { return {x, 0, 0, y, 0, 0}; }
// Counterclockwise where y points up: 90 degrees gives {0, 1, -1, 0}, which sends the x axis to
// (0, 1).
Affine2 Rotate(float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
}
// The length of a map's column is the size it gives to a side of the unit square, however the map
// is turned; the raster sizes asked of the caches come from it.
float ColumnLength(float x, float y) { return std::sqrt(x * x + y * y); }

// The same start time and place give the same seed, so an effect at rest gets one seed for all the
// frames it plays. The values pass through signed integers first, since a negative float may not
// be converted straight to an unsigned type, while a negative integer wraps in a defined way.
std::uint32_t EffectSeed(double startTime, const Vector3& p) {
  const auto a = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(startTime * 1000)));
  const auto b = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p.x * 100)));
  const auto c = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(p.y * 100)));
  return a * 73856093u ^ b * 19349663u ^ c * 83492791u;
}

}  // namespace

// The pose rasters draw their parts back through this object, so the callback's pointer holds only
// while the renderer stays at its address. Parts are composed in plain white; the skeleton's own
// tint is applied when the finished raster is drawn.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, PictureLibrary& pictures, FontChain& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      textures_(renderer, pictures),
      poseRasters_(renderer, [this](const std::string& id, const Affine2& map) { DrawPicture(id, map, {1, 1, 1, 1}); }),
      worldLayer_(std::make_unique<WorldLayer>(renderer)),
      sliced_(renderer, pictures),
      turned_(renderer) {}

std::uint64_t SceneRenderer::worldLayerRedraws() const { return worldLayer_->redraws(); }

// The text textures are owned here as raw pointers. The SDL renderer must still exist at this
// point, because destroying it takes its textures with it.
SceneRenderer::~SceneRenderer() {
  for (auto& [_, entry] : texts_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// Failures are kept too, as a null rig, so a skeleton without a usable rig is read and logged once
// and not again in every frame. The pointer returned belongs to rigs_.
const Rig* SceneRenderer::RigFor(const std::string& skeletonId) {
  if (auto it = rigs_.find(skeletonId); it != rigs_.end()) return it->second.get();
  std::unique_ptr<Rig> rig;
  // The id becomes part of a file path, so an empty one, or one that could climb out of the art
  // folder, is not looked up. It gets a null rig with no log line.
  if (!skeletonId.empty() && skeletonId.find("..") == std::string::npos) {
    const std::string path = textures_.pictures().artRoot() + "/" + skeletonId + "/rig.json";
    std::string error;
    if (auto loaded = Rig::Load(path, skeletonId, error)) rig = std::make_unique<Rig>(std::move(*loaded));
    else {
      Log::Error("skeleton \"" + skeletonId + "\" has no usable rig: " + error);
      textures_.pictures().NoteProblem(error);
    }
  }
  // Taken before the move below, which leaves the local pointer empty.
  const Rig* out = rig.get();
  rigs_[skeletonId] = std::move(rig);
  return out;
}

// The order counts: the world sets up the layer that the UI is blended over, toasts come last on
// screen, and preparing waits until the picture is finished, since it may use only what is left of
// the frame's time.
void SceneRenderer::Draw(Engine& engine, const PixelRect& viewport) {
  const auto started = std::chrono::steady_clock::now();
  viewport_ = viewport;
  redrawnPixels_ = 0;
  // Filled again by DrawWorld if this frame puts off the layer's copy. As long as it is empty,
  // MarkDrawn does nothing.
  showingLayer_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Only the letterbox bars are cleared: the frame covers the viewport.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Top and bottom run the full width, left and right fill the height between them. An output of
  // 1000 by 600 with a viewport {100, 0, 800, 600} gives two bars of height 0, which are skipped,
  // then {0, 0, 100, 600} and {900, 0, 100, 600}.
  const SDL_Rect bars[4] = {{0, 0, outW, viewport.y},
                            {0, viewport.y + viewport.height, outW, outH - viewport.y - viewport.height},
                            {0, viewport.y, viewport.x, viewport.height},
                            {viewport.x + viewport.width, viewport.y, outW - viewport.x - viewport.width, viewport.height}};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0x1e, 0x17, 0x19, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  const SDL_Rect clip{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetClipRect(renderer_, &clip);

  Camera* camera = Camera::main();
  if (camera != nullptr && camera->isActiveAndEnabled()) {
    // Set before the world is drawn, because both the fills and the layer's digest read it.
    background_ = camera->backgroundColor();
    DrawWorld(engine, *camera);
  } else {
    // Without an active camera there is no world to draw, but the viewport still has to be
    // covered, as only the bars were cleared.
    background_ = {0, 0, 0, 1};
    FillBackground(viewport);
  }
  DrawUi(engine);
  DrawToasts();
  FlushBoxes();
  SDL_RenderSetClipRect(renderer_, nullptr);
  // This frame's marks become the next frame's list of places to repair. If the copy was not put
  // off, this stays empty and the next frame copies the whole layer.
  shownLayer_ = std::move(showingLayer_);
  showingLayer_.reset();
  // Asked again in each frame until it reports that it is done. The deadline counts from the
  // frame's start, so a slow frame leaves it little or no time.
  if (!artReadAhead_) artReadAhead_ = textures_.pictures().ReadAhead(started + prepareWithin_);
  PrepareHiddenUi(engine, started);
  EndFrame();
}

// The comparisons are written negated so that NaN is turned away as well as a reversed range. The
// limits are clamped to the viewport while still floats, which keeps far-off coordinates within
// what an int can hold. From 10.4 to 20.2 the mark runs from 10 - 2 = 8 to 21 + 2 = 23, so it is
// 15 wide.
void SceneRenderer::MarkDrawn(float x0, float y0, float x1, float y1) {
  if (!showingLayer_ || !(x0 <= x1) || !(y0 <= y1)) return;
  // Out to whole pixels, with the rasteriser's rounding around them.
  const float left = std::max(std::floor(x0) - kBoundsPad, static_cast<float>(viewport_.x));
  const float top = std::max(std::floor(y0) - kBoundsPad, static_cast<float>(viewport_.y));
  const float right = std::min(std::ceil(x1) + kBoundsPad, static_cast<float>(viewport_.x + viewport_.width));
  const float bottom = std::min(std::ceil(y1) + kBoundsPad, static_cast<float>(viewport_.y + viewport_.height));
  // Nothing is left once clamped: the shape lies outside the viewport.
  if (right <= left || bottom <= top) return;
  MarkDrawn(SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)});
}

// Marks the box around all the triangles, so a thin diagonal shape marks more than it touches.
// That costs some repairing in the next frame but leaves nothing behind.
void SceneRenderer::MarkVertices(const std::vector<SDL_Vertex>& vertices) {
  if (!showingLayer_ || vertices.empty()) return;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
  }
  MarkDrawn(x0, y0, x1, y1);
}

// The marks in the list never overlap one another: a new one swallows those it meets before it is
// added.
void SceneRenderer::MarkDrawn(const SDL_Rect& rect) {
  // Drawing into a texture (a pose raster being composed) leaves the target as it is.
  if (!showingLayer_ || rect.w <= 0 || rect.h <= 0 || SDL_GetRenderTarget(renderer_) != nullptr) return;
  // Merged with the rectangles it meets, so that a frame's marks stay few.
  FillRect r{rect.x, rect.y, rect.w, rect.h};
  std::vector<FillRect>& marks = showingLayer_->drawnOver;
  // After a merge the rectangle has grown and may meet marks it had passed, so the search starts
  // over; each merge removes one mark, so it ends. With marks {0,0,10,10} and {20,0,10,10}, a new
  // {5,0,20,10} grows to {0,0,25,10}, now meets the second, and one mark {0,0,30,10} remains.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t k = 0; k < marks.size(); ++k) {
      const FillRect& m = marks[k];
      if (m.x >= r.x + r.width || r.x >= m.x + m.width || m.y >= r.y + r.height || r.y >= m.y + m.height) continue;
      const int x0 = std::min(m.x, r.x), y0 = std::min(m.y, r.y);
      r = {x0, y0, std::max(m.x + m.width, r.x + r.width) - x0, std::max(m.y + m.height, r.y + r.height) - y0};
      marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(k));
      merged = true;
      break;
    }
  }
  marks.push_back(r);
}

// Replaces the pixels instead of blending, with alpha forced to 255, so a camera colour with some
// transparency still covers what the last frame left. The current clip applies.
void SceneRenderer::FillBackground(const PixelRect& rect) {
  const SDL_Color bg = ToSdl(background_);
  const SDL_Rect r{rect.x, rect.y, rect.width, rect.height};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &r);
}

// ---- world -------------------------------------------------------------------------------

void SceneRenderer::DrawWorld(Engine& engine, const Camera& camera) {
  const Vector3 c = camera.transform().position();
  // The camera sees twice its half height from top to bottom: a viewport 1080 pixels high with a
  // half height of 5 gives 108 pixels per unit.
  pixelsPerUnit_ = static_cast<float>(viewport_.height) / (2 * camera.HalfHeight());
  const float ppu = pixelsPerUnit_;
  // World y points up and pixel y down, hence the minus. The translation puts the camera's
  // position at the middle of the viewport.
  worldToPixels_ = {ppu, 0, 0, -ppu, viewport_.x + viewport_.width / 2.0f - c.x * ppu,
                    viewport_.y + viewport_.height / 2.0f + c.y * ppu};

  // What the sort needs of a renderer; index is its place in the hierarchy walk and settles ties.
  struct Item {
    Renderer* renderer;
    int order;
    float z;
    std::size_t index;
  };
  std::vector<Item> items;
  for (const auto& root : engine.roots()) {
    root->ForEachInHierarchy(
        [&](GameObject& go) {
          for (Renderer* r : go.GetComponents<Renderer>()) {
            if (!r->visible()) continue;
            float z = go.transform().position().z;
            // A line's points are world positions of their own, whatever its object's transform
            // says, so its depth is that of its first point.
            if (auto* line = dynamic_cast<LineRenderer*>(r); line && line->positionCount() > 0)
              z = line->GetPosition(0).z;
            items.push_back({r, r->sortingOrder(), z, items.size()});
          }
        },
        false);
  }
  // Sorting order outranks depth: order 1 far away is still drawn over order 0 close by. Equal
  // items keep their hierarchy order, so the result does not flicker between frames.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first: the camera looks along +z
    return a.index < b.index;
  });

  const double now = engine.time().time;
  std::vector<WorldItem> world;
  world.reserve(items.size());
  for (const Item& item : items) {
    // All items are prepared even if the layer already shows them: their digests decide whether
    // the layer still holds true, and the picture cache has to see each use. A renderer of a type
    // not listed here is left out.
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer)) world.push_back(PrepareSprite(*sprite));
    else if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(item.renderer)) world.push_back(PrepareSkeleton(*skeleton, now));
    else if (auto* particles = dynamic_cast<ParticleSystem*>(item.renderer)) world.push_back(PrepareParticles(*particles, now));
    else if (auto* line = dynamic_cast<LineRenderer*>(item.renderer)) world.push_back(PrepareLine(*line));
  }

  const SDL_Rect view{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  // Without a usable layer the whole viewport is drawn anew, from the background up, in each
  // frame.
  if (!worldLayerEnabled_ || !worldLayer_->usable()) {
    FillBackground(viewport_);
    for (const WorldItem& item : world) DrawItem(item);
    redrawnPixels_ = static_cast<std::int64_t>(view.w) * view.h;
    return;
  }

  // The layer holds the sprites and lines that have looked the same for a few frames; the rest
  // is drawn where it is, over the layer's copy.
  std::map<std::uint64_t, std::uint64_t> steady;
  std::vector<bool> inLayer(world.size(), false);
  Digest content;
  // The digest of what the layer should show: place, background and the joined items in drawing
  // order. An item that joins, leaves, changes or swaps places alters it, and with it the layer is
  // redrawn.
  content.Add(view);
  content.Add(ToSdl(background_));
  for (std::size_t i = 0; i < world.size(); ++i) {
    const WorldItem& item = world[i];
    if (!item.mayStay) continue;
    // Looked up by what the item looks like, not by which object it is. A change of any drawn
    // detail gives a new digest, which starts counting at the current frame: first seen in frame
    // 100, it joins the layer in frame 106.
    auto it = steadySince_.find(item.digest);
    const std::uint64_t since = it == steadySince_.end() ? frame_ : it->second;
    steady.emplace(item.digest, since);
    if (frame_ - since >= kSteadyFrames) {
      inLayer[i] = true;
      content.Add(item.digest);
    }
  }
  // The new map holds just the digests seen in this frame, so an item that vanishes loses its
  // standing and must wait again when it returns.
  steadySince_ = std::move(steady);

  const bool layerRedrawn = worldLayer_->BeginRedraw(content.value, viewport_);
  if (layerRedrawn) {
    FillBackground(viewport_);
    for (std::size_t i = 0; i < world.size(); ++i)
      if (inLayer[i]) DrawItem(world[i]);
    worldLayer_->EndRedraw(targetSurface_ != nullptr);
  }
  SDL_RenderSetClipRect(renderer_, &view);
  // Asked a second time because the layer may have failed while being redrawn; the frame is then
  // drawn directly, as if there were no layer.
  if (!worldLayer_->usable()) {
    FillBackground(viewport_);
    for (const WorldItem& item : world) DrawItem(item);
    return;
  }
  // Into a surface of the layer's size, the copy waits for the UI's first boxes and is made with
  // them, in the same pass (FlushBoxes); the moving things' rectangles, which do not depend on
  // it, are drawn first.
  const bool copyLater = targetSurface_ != nullptr && SDL_GetRenderTarget(renderer_) == nullptr &&
                         worldLayer_->keptPixels() != nullptr && targetSurface_->w == worldLayer_->width() &&
                         targetSurface_->h == worldLayer_->height() &&
                         targetSurface_->format->format == SDL_PIXELFORMAT_ARGB8888;
  // Made now, the copy has to come before the moving things, which are drawn over it.
  if (!copyLater) worldLayer_->CopyTo(viewport_);

  // Where something outside the layer draws: rectangles merged until none overlaps another,
  // so that no pixel is drawn twice.
  std::vector<SDL_Rect> dirty;
  // Merges in the same way as MarkDrawn and starts over after each merge, so the list keeps its
  // rule that no two rectangles overlap. The argument is a copy because it grows on the way.
  auto addDirty = [&dirty](SDL_Rect r) {
    for (bool merged = true; merged;) {
      merged = false;
      for (std::size_t k = 0; k < dirty.size(); ++k) {
        if (!Intersects(dirty[k], r)) continue;
        r = Union(dirty[k], r);
        dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(k));
        merged = true;
        break;
      }
    }
    dirty.push_back(r);
  };
  // An item that draws nothing has empty bounds and is turned away before SDL is asked; one wholly
  // outside the viewport fails the intersection.
  auto boundsInView = [&view](const WorldItem& item, SDL_Rect& out) {
    if (item.x1 <= item.x0 || item.y1 <= item.y0) return false;
    const SDL_Rect r{item.x0, item.y0, item.x1 - item.x0, item.y1 - item.y0};
    return SDL_IntersectRect(&r, &view, &out) == SDL_TRUE;
  };
  // Items in the layer start no rectangle, since the layer's copy shows them already.
  for (std::size_t i = 0; i < world.size(); ++i) {
    SDL_Rect r;
    if (!inLayer[i] && boundsInView(world[i], r)) addDirty(r);
  }
  // A scaled or mirrored copy samples its picture from where its clipped part starts, so one
  // drawn clipped to a rectangle differs from the same copy drawn whole: a rectangle that meets
  // such an item grows to hold all of it.
  for (bool grown = !dirty.empty(); grown;) {
    grown = false;
    for (const WorldItem& item : world) {
      SDL_Rect r;
      if (item.clipExact || !boundsInView(item, r)) continue;
      for (std::size_t k = 0; k < dirty.size() && !grown; ++k) {
        // A union equal to the rectangle means that the item lies inside it already, so nothing
        // needs to grow.
        if (!Intersects(dirty[k], r) || Union(dirty[k], r) == dirty[k]) continue;
        const SDL_Rect wider = Union(dirty[k], r);
        dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(k));
        // Adding the wider rectangle may merge others and shift the list, so both loops are left
        // and the scan begins again. It comes to an end because rectangles grow only up to the
        // viewport's size.
        addDirty(wider);
        grown = true;
      }
      if (grown) break;
    }
  }
  // Within a rectangle everything that meets it is drawn from the bottom up, including items the
  // layer holds: a still sprite in front of a moving one has to be drawn over it again.
  for (const SDL_Rect& rect : dirty) {
    SDL_RenderSetClipRect(renderer_, &rect);
    auto meets = [&rect](const WorldItem& item) {
      return Intersects({item.x0, item.y0, item.x1 - item.x0, item.y1 - item.y0}, rect);
    };
    // The camera's fill is left out where the first thing drawn there (the level's background)
    // covers all of the rectangle opaquely anyway.
    const auto first = std::find_if(world.begin(), world.end(), meets);
    if (first == world.end() || !CoversOpaquely(*first, rect)) FillBackground({rect.x, rect.y, rect.w, rect.h});
    for (const WorldItem& item : world)
      if (meets(item)) DrawItem(item);
    redrawnPixels_ += static_cast<std::int64_t>(rect.w) * rect.h;
  }
  SDL_RenderSetClipRect(renderer_, &view);
  if (copyLater) {
    // Where the target still shows the layer from the last frame, the copy is left out.
    const bool shown = !layerRedrawn && shownLayer_ && shownLayer_->surface == targetSurface_ &&
                       shownLayer_->viewport.x == viewport_.x && shownLayer_->viewport.y == viewport_.y &&
                       shownLayer_->viewport.width == viewport_.width &&
                       shownLayer_->viewport.height == viewport_.height;
    std::vector<FillRect> areas;
    // If the target kept the same layer from the last frame, only what was drawn over it then
    // needs restoring; otherwise the copy covers the whole view.
    if (shown) areas = std::move(shownLayer_->drawnOver);
    else areas.push_back({view.x, view.y, view.w, view.h});
    // Set after the rectangles above are drawn, and it must stay so: DrawTexture flushes first, so
    // an earlier assignment would have made the copy at the first moving picture.
    layerUnder_ = PictureUnder{worldLayer_->keptPixels(), worldLayer_->width(), worldLayer_->height(),
                               std::move(areas), {}};
    // Marking starts here. The drawing above left no marks, so its rectangles are marked whole
    // below, with their background fills included.
    showingLayer_ = ShownLayer{targetSurface_, viewport_, {}};
    for (const SDL_Rect& rect : dirty) {
      // Already finished in this frame, so the waiting copy must leave these pixels alone.
      layerUnder_->kept.push_back({rect.x, rect.y, rect.w, rect.h});
      MarkDrawn(rect);
    }
  }
}

// Sprites and lines may join the world layer. An empty or fully transparent sprite still goes
// through Finish, which gives it a digest but leaves its bounds untouched.
SceneRenderer::WorldItem SceneRenderer::PrepareSprite(const SpriteRenderer& sprite) {
  WorldItem item;
  item.mayStay = true;
  if (!sprite.sprite().empty() && sprite.color().a > 0) {
    const Vector2 size = sprite.size();
    // Read from right to left: the unit square is scaled to the sprite's size, placed by its
    // object, then brought to pixels. A negative width mirrors it about its centre.
    const Affine2 map =
        worldToPixels_ * ObjectMap(sprite.gameObject()) * ScaleBy(sprite.flipX() ? -size.x : size.x, size.y);
    AddPicture(item, sprite.sprite(), map, sprite.color());
  }
  Finish(item);
  return item;
}

// A missing rig or an invisible skeleton returns the item as it was made, with nothing to draw.
// mayStay is not set, so a skeleton is drawn outside the layer.
SceneRenderer::WorldItem SceneRenderer::PrepareSkeleton(const SkeletonAnimation& skeleton, double now) {
  WorldItem item;
  const Rig* rig = RigFor(skeleton.skeletonData().id);
  if (rig == nullptr || skeleton.color().a <= 0.001f) return item;
  std::string animation;
  double seconds = now;  // the idle pose runs on the scene clock
  bool loop = true;
  if (const TrackEntry* track = skeleton.state().GetCurrent(0)) {
    animation = track->animation;
    seconds = now - track->startTime;
    loop = track->loop;
  }
  const Affine2 base = worldToPixels_ * ObjectMap(skeleton.gameObject());
  // The translation is left out so that one raster serves the skeleton wherever it stands; a
  // change of scale or rotation asks for another.
  const Affine2 linear{base.a, base.b, base.c, base.d, 0, 0};
  if (poseRastersEnabled_) {
    if (const PoseRasters::Raster* raster =
            poseRasters_.Get(*rig, skeleton.skeletonData().id, animation, seconds, loop, linear)) {
      item.raster = raster;
      // The position is rounded to whole pixels and the raster's own offset added: a base at 200.6
      // with an offset of -40 puts the left edge at 201 - 40 = 161. The raster is thus copied
      // unscaled.
      item.rasterX = static_cast<int>(std::lround(base.tx)) + raster->x;
      item.rasterY = static_cast<int>(std::lround(base.ty)) + raster->y;
      item.rasterTint = skeleton.color();
      Finish(item);
      return item;
    }
  }
  // With no raster to be had, the pose is drawn part by part, each placed by the rig and scaled to
  // its picture's size.
  for (const RigDrawItem& part : rig->Pose(animation, seconds, loop))
    AddPicture(item, part.picture->id, base * part.placement * ScaleBy(part.picture->width, part.picture->height),
               skeleton.color());
  Finish(item);
  return item;
}

// A system that is not playing yields an empty item. Pieces are worked out afresh from the time
// alone, so no particle state is carried from frame to frame.
SceneRenderer::WorldItem SceneRenderer::PrepareParticles(const ParticleSystem& particles, double now) {
  WorldItem item;
  if (!particles.isPlaying()) return item;
  double seconds = now - particles.startTime();
  // A looping effect folds its time back into one run: 5.5 seconds at a duration of 2 becomes 1.5.
  // The check on the duration keeps fmod from a zero divisor.
  if (particles.loop() && particles.duration() > 0) seconds = std::fmod(seconds, particles.duration());
  const Vector3 at = particles.transform().position();
  const Vector3 scale = particles.transform().lossyScale();
  // The x scale stands for both directions, without its sign, and is kept above zero so that the
  // pieces' maps do not collapse.
  const float s = std::max(std::fabs(scale.x), 1e-3f);
  const Color c = particles.color();
  for (const EffectPiece& piece : EvaluateEffect(particles.effect(), static_cast<float>(seconds),
                                                 particles.duration(), EffectSeed(particles.startTime(), at))) {
    // Offsets are scaled but follow the world's axes; the rotation turns a piece about its own
    // centre, because it is applied before the piece is moved.
    const Affine2 map = worldToPixels_ * Translate(at.x + piece.offset.x * s, at.y + piece.offset.y * s) *
                        Rotate(piece.rotation) * ScaleBy(piece.size * s, piece.size * s);
    AddPicture(item, piece.picture, map, {c.r, c.g, c.b, c.a * piece.alpha});
  }
  Finish(item);
  return item;
}

// The line's points go to pixels here, so its mesh is in pixels and needs no map when drawn.
SceneRenderer::WorldItem SceneRenderer::PrepareLine(const LineRenderer& line) {
  WorldItem item;
  item.mayStay = true;
  const auto& positions = line.positions();
  if (!positions.empty()) {
    float total = 0;
    // The full length is needed before the first point can be handled, as width and colour follow
    // the distance along the line and not the number of the point.
    for (std::size_t i = 1; i < positions.size(); ++i) total += Vector3::Distance(positions[i - 1], positions[i]);
    std::vector<PolylinePoint> points;
    points.reserve(positions.size());
    float along = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (i > 0) along += Vector3::Distance(positions[i - 1], positions[i]);
      // Points at distances 0, 3 and 4 get t of 0, 0.75 and 1; with widths from 0.1 to 0.3 the
      // middle one is 0.25 units wide. Points that all coincide have no length, and t stays 0
      // rather than dividing by it.
      const float t = total > 0 ? along / total : 0;
      const float width = (line.startWidth() + (line.endWidth() - line.startWidth()) * t) * pixelsPerUnit_;
      const Vector2 p = worldToPixels_.Apply({positions[i].x, positions[i].y});
      // At least one pixel wide, so that a thin line does not vanish when the camera is far out.
      points.push_back({p, std::max(width, 1.0f), line.colorGradient().Evaluate(t)});
    }
    AppendPolyline(points, line.material() == "dashed", item.mesh);
  }
  Finish(item);
  return item;
}

// Records a picture for later drawing. One that is nearly transparent, under half a pixel in
// either direction, or without a texture leaves no trace in the item, neither in its bounds nor in
// its digest.
void SceneRenderer::AddPicture(WorldItem& item, const std::string& id, const Affine2& map, const Color& tint) {
  if (tint.a <= 0.001f) return;
  const float w = ColumnLength(map.a, map.b), h = ColumnLength(map.c, map.d);
  if (w < 0.5f || h < 0.5f) return;
  // Every visible picture asks the cache every frame, whether it is then drawn or kept in the
  // world layer: the cache's choice of raster depends on every use of the picture.
  SDL_Texture* texture = textures_.Get(id, w, h);
  if (texture == nullptr) return;
  item.pictures.push_back({map, tint, texture});
  // As DrawTexture draws it: geometry when turned, else a copy, plain when unscaled and upright.
  if (std::fabs(map.b) >= 1e-4f || std::fabs(map.c) >= 1e-4f) return;
  // The picture's upper left and lower right corner in pixels; if they come out the other way
  // round, the picture is mirrored.
  const Vector2 p = map.Apply({-0.5f, 0.5f}), q = map.Apply({0.5f, -0.5f});
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The size is rounded just as DrawTexture rounds it: a picture 99.7 wide and a texture of 100
  // still count as unscaled. One picture that is scaled or mirrored is enough to make the whole
  // item unfit for partial redrawing.
  if (q.x < p.x || q.y < p.y || tw != static_cast<int>(std::lround(std::fabs(q.x - p.x))) ||
      th != static_cast<int>(std::lround(std::fabs(q.y - p.y))))
    item.clipExact = false;
}

// Bounds and digest of what the item draws.
void SceneRenderer::Finish(WorldItem& item) {
  // The range starts inside out, so that an item with nothing to draw can be told by x1 still
  // being below x0.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  auto extend = [&](float x, float y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  Digest digest;
  for (const WorldItem::Picture& p : item.pictures) {
    digest.Add(p.texture);
    digest.Add(p.map);
    digest.Add(p.tint);
    // All four corners are needed, since a turned picture may reach furthest with any of them.
    for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
      const Vector2 q = p.map.Apply(corner);
      extend(q.x, q.y);
    }
  }
  digest.Add(item.mesh.size());
  for (const MeshVertex& v : item.mesh) {
    digest.Add(v);
    extend(v.x, v.y);
  }
  if (item.raster != nullptr) {
    digest.Add(item.raster->texture);
    digest.Add(item.rasterX);
    digest.Add(item.rasterY);
    digest.Add(item.rasterTint);
    extend(static_cast<float>(item.rasterX), static_cast<float>(item.rasterY));
    extend(static_cast<float>(item.rasterX + item.raster->width), static_cast<float>(item.rasterY + item.raster->height));
  }
  item.digest = digest.value;
  // The digest is already stored, but an empty item keeps the bounds it had, which boundsInView
  // turns away.
  if (x1 < x0) return;
  // Outward to whole pixels plus the pad: a shape from 3.2 to 7.1 gets 1 as its left and 10 as its
  // right bound.
  item.x0 = static_cast<int>(std::floor(x0)) - kBoundsPad;
  item.y0 = static_cast<int>(std::floor(y0)) - kBoundsPad;
  item.x1 = static_cast<int>(std::ceil(x1)) + kBoundsPad;
  item.y1 = static_cast<int>(std::ceil(y1)) + kBoundsPad;
}

// When in doubt the answer is no, which costs one needless fill; a wrong yes would leave old
// pixels showing through.
bool SceneRenderer::CoversOpaquely(const WorldItem& item, const SDL_Rect& rect) {
  if (item.pictures.size() != 1 || !item.mesh.empty() || item.raster != nullptr) return false;
  const WorldItem::Picture& p = item.pictures.front();
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  // Opaque pictures carry the blend mode NONE, but DrawTexture blends even those when the tint is
  // faded, so the tint's alpha has to be full as well.
  if (ToSdl(p.tint).a != 255 || SDL_GetTextureBlendMode(p.texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE) return false;
  if (std::fabs(p.map.b) >= 1e-4f || std::fabs(p.map.c) >= 1e-4f) return false;
  // The copy's rectangle, as DrawTexture places it.
  const Vector2 a = p.map.Apply({-0.5f, 0.5f}), b = p.map.Apply({0.5f, -0.5f});
  const int x = static_cast<int>(std::lround(std::min(a.x, b.x))), y = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int w = static_cast<int>(std::lround(std::fabs(b.x - a.x))), h = static_cast<int>(std::lround(std::fabs(b.y - a.y)));
  return x <= rect.x && y <= rect.y && x + w >= rect.x + rect.w && y + h >= rect.y + rect.h;
}

// The clip is left to the caller, which may draw the same item several times, once for each
// rectangle it meets.
void SceneRenderer::DrawItem(const WorldItem& item) {
  for (const WorldItem::Picture& p : item.pictures) DrawTexture(p.texture, p.map, p.tint, 0, 1, 0, 1);
  DrawMesh(item.mesh);
  // This copy neither flushes the boxes nor marks its pixels, unlike DrawTexture. That is enough
  // because DrawWorld draws its items before it sets up the waiting copy and the marks.
  if (item.raster != nullptr) {
    const SDL_Color c = ToSdl(item.rasterTint);
    SDL_SetTextureColorMod(item.raster->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(item.raster->texture, c.a);
    const SDL_Rect dst{item.rasterX, item.rasterY, item.raster->width, item.raster->height};
    SDL_RenderCopy(renderer_, item.raster->texture, nullptr, &dst);
    // The tint is state of the texture, and the raster may be shared, so it is put back to plain
    // for the next use.
    SDL_SetTextureColorMod(item.raster->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(item.raster->texture, 255);
  }
}

// ---- UI ----------------------------------------------------------------------------------

void SceneRenderer::DrawUi(Engine& engine) {
  // Texts and pictures are blended straight into the target where SDL would be slow.
  blendDirectly_ = true;
  DrawCanvases(engine);
  // Boxes after the last picture are still waiting here, and so is the layer's copy if no UI drew
  // at all; without this flush neither would reach the target.
  FlushBoxes();
  blendDirectly_ = false;
}

// Call this before anything else is drawn to the target, or boxes queued earlier would land on top
// of it. Boxes and the layer's copy are queued only when there is a target surface, so the surface
// is present whenever there is work to do.
void SceneRenderer::FlushBoxes() {
  if (pendingBoxes_.empty() && !layerUnder_) return;
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  BlendBoxes(targetSurface_, pendingBoxes_, layerUnder_ ? &*layerUnder_ : nullptr);
  // Both are emptied together, so the layer's copy goes out with the first flush of the frame and
  // later flushes bring boxes alone.
  pendingBoxes_.clear();
  layerUnder_.reset();
}

void SceneRenderer::DrawCanvases(Engine& engine) {
  // The canvas covers the viewport (Canvas.h): its origin is the viewport's bottom-left corner.
  const float k = Canvas::PixelsPerUnit(viewport_.width, viewport_.height);
  // Canvas y points up from the bottom edge: at 0.5 pixels per unit in a viewport 600 high placed
  // at 0, canvas y 100 lands on pixel row 550.
  const Affine2 canvasToPixels{k, 0, 0, -k, static_cast<float>(viewport_.x), static_cast<float>(viewport_.y + viewport_.height)};
  const SDL_Rect whole{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  bool clipped = false;
  for (Canvas* canvas : Canvas::AllInDrawOrder(engine)) {
    for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
      const RectTransform* rt = graphic->rectTransform();
      if (rt == nullptr) continue;
      // The group's alpha is multiplied into each graphic separately. What is practically
      // invisible is skipped before any texture is asked for.
      const float alpha = CanvasGroup::On(graphic->gameObject()).alpha;
      if (alpha <= 0.001f) continue;
      // Children of a scroll view draw inside its viewport only.
      if (const auto clip = ClipRectOf(*rt)) {
        const Vector2 a = canvasToPixels.Apply({clip->x, clip->y + clip->height});
        const Vector2 b = canvasToPixels.Apply({clip->x + clip->width, clip->y});
        SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
        SDL_Rect inside{};
        // A scroll view outside the viewport hides the graphic. The clip stays as the one before
        // left it, and the next graphic sets or clears it for itself.
        if (!SDL_IntersectRect(&r, &whole, &inside)) continue;
        // Boxes still waiting need no flush here, because each was queued together with the clip
        // it was met with.
        SDL_RenderSetClipRect(renderer_, &inside);
        clipped = true;
      } else if (clipped) {
        // The viewport's clip is restored when the first graphic outside a scroll view follows,
        // rather than after each clipped one.
        SDL_RenderSetClipRect(renderer_, &whole);
        clipped = false;
      }
      const Affine2 map = canvasToPixels * DrawTransform(*rt);
      if (auto* image = dynamic_cast<Image*>(graphic)) DrawImage(*image, map, rt->rect(), alpha);
      else if (auto* text = dynamic_cast<Text*>(graphic)) DrawText(*text, map, rt->rect(), alpha);
    }
  }
  // The last graphic may have been in a scroll view; the toasts must not be cut to it.
  if (clipped) SDL_RenderSetClipRect(renderer_, &whole);
}

// Runs the ordinary image and text drawing with preparing_ set: the same code asks for the same
// textures but stops before it touches the target. A pass cut short starts again from the first
// root; what exists already is found quickly.
void SceneRenderer::PrepareHiddenUi(Engine& engine, std::chrono::steady_clock::time_point frameStart) {
  if (!preparingHiddenUi_) return;
  // A finished pass rests for kPrepareEvery frames. One that ran out of time goes on in the very
  // next frame.
  if (!prepareBehind_ && frame_ < nextPrepareFrame_) return;
  const auto until = frameStart + prepareWithin_;
  // A frame that used its time already prepares nothing, so that a slow frame is not made
  // slower; but after kStarvedPasses such frames in a row (a slow machine, a sanitizer build) a
  // pass makes one new raster or sliced picture past its time, so that the hidden UI still gets
  // ready in the end instead of never. What is made already is looked over cheaply.
  const bool mayOverrun = starvedPasses_ >= kStarvedPasses;
  if (!mayOverrun && std::chrono::steady_clock::now() >= until) {
    prepareBehind_ = true;
    ++starvedPasses_;
    return;
  }
  // Compared with the count before the pass, this tells whether the pass has made anything. Text
  // textures are not counted.
  const auto made = [&] { return textures_.rasterisations() + sliced_.compositions(); };
  const std::size_t madeBefore = made();
  const float k = Canvas::PixelsPerUnit(viewport_.width, viewport_.height);
  const Affine2 canvasToPixels{k, 0, 0, -k, static_cast<float>(viewport_.x), static_cast<float>(viewport_.y + viewport_.height)};
  bool outOfTime = false;
  preparing_ = true;
  for (const auto& root : engine.roots()) {
    root->ForEachInHierarchy([&](GameObject& go) {
      // Active objects get their pictures by being drawn. The walk cannot be broken off from in
      // here, so once the time is up the remaining calls return at once.
      if (outOfTime || go.activeInHierarchy()) return;
      for (Graphic* graphic : go.GetComponents<Graphic>()) {
        const RectTransform* rt = graphic->rectTransform();
        if (rt == nullptr || !graphic->enabled()) continue;
        const Affine2 map = canvasToPixels * DrawTransform(*rt);
        if (auto* image = dynamic_cast<Image*>(graphic)) DrawImage(*image, map, rt->rect(), 1);
        else if (auto* text = dynamic_cast<Text*>(graphic)) DrawText(*text, map, rt->rect(), 1);
        // An ordinary pass stops after the first graphic that ends past the deadline. One allowed
        // to overrun goes on through graphics that are ready and stops once something new has been
        // made.
        outOfTime = std::chrono::steady_clock::now() >= until && (!mayOverrun || made() != madeBefore);
      }
    });
    if (outOfTime) break;
  }
  // Must be cleared before the next frame, as DrawTexture and DrawMesh draw nothing while it is
  // set.
  preparing_ = false;
  prepareBehind_ = outOfTime;
  if (!outOfTime) ++passes_;
  // Only a pass that ran out of time and made nothing counts as starved; a single new picture sets
  // the count back to 0.
  starvedPasses_ = outOfTime && made() == madeBefore ? starvedPasses_ + 1 : 0;
  nextPrepareFrame_ = frame_ + kPrepareEvery;
}

// Both modes receive sizes worked out by the same callers, so what a hidden image has made ready
// has the size it will ask for when it shows.
SDL_Texture* SceneRenderer::UiRaster(const std::string& id, float width, float height) {
  return preparing_ ? textures_.Prepare(id, width, height) : textures_.Get(id, width, height);
}

// Handles sliced, radial, plain and partly filled images in turn, each with its own way of
// drawing. While preparing, each branch goes just far enough to have its texture made.
void SceneRenderer::DrawImage(const Image& image, const Affine2& map, const Rect& rect, float alpha) {
  // The button's own picture shows its state (UiDrawing.h).
  const ImageAppearance look = AppearanceOf(image);
  const std::string& sprite = look.sprite;
  Color color = look.color;
  color.a *= alpha;
  if (color.a <= 0.001f) return;
  // Sliced images leave here, so aspect and fill settings have no effect on them.
  if (image.sliced() && !sprite.empty()) {
    DrawSlicedImage(image, sprite, map, rect, color);
    return;
  }
  Rect r = rect;
  if (image.preserveAspect() && !sprite.empty()) {
    if (auto natural = textures_.pictures().NaturalSize(sprite); natural && natural->y > 0) {
      const float aspect = natural->x / natural->y;
      // The side that is too long is shortened and the picture centred: a square picture in a box
      // of 200 by 100 becomes 100 wide and moves 50 to the right. The small lower limit keeps a
      // box without height from dividing by zero.
      if (r.width / std::max(r.height, 1e-3f) > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) / 2, r.width = w;
      } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) / 2, r.height = h;
      }
    }
  }
  const float fill = image.fillAmount();
  const ImageFillMethod method = image.fillMethod();
  // The amount counts only if a fill method is set; without one the image is drawn whole, whatever
  // the amount says.
  if (method != ImageFillMethod::None && fill <= 0) return;

  // Takes the square from -0.5 to 0.5, y up, onto the image's box in pixels. DrawTexture expects
  // its map in this form.
  const Affine2 unit = map * Translate(r.x + r.width / 2, r.y + r.height / 2) * ScaleBy(r.width, r.height);
  if (method == ImageFillMethod::Radial360 && fill < 1) {
    // A fan clockwise from the top, in the rectangle's unit square.
    const int steps = std::max(2, static_cast<int>(64 * fill));
    std::vector<SDL_Vertex> fan;
    SDL_Texture* texture = sprite.empty() ? nullptr : UiRaster(sprite, ColumnLength(unit.a, unit.b), ColumnLength(unit.c, unit.d));
    // Placed after the raster is asked for, so that preparing has done its work by now.
    if ((!sprite.empty() && texture == nullptr) || preparing_) return;
    const SDL_Color sc = ToSdl(color);
    auto vertex = [&](float lx, float ly) {
      const Vector2 p = unit.Apply({lx, ly});
      // Texture rows run downward while the square's y runs up, hence the reversed sign in the
      // second coordinate.
      return SDL_Vertex{{p.x, p.y}, sc, {lx + 0.5f, 0.5f - ly}};
    };
    // One triangle from the centre for each step, as separate vertices without an index list: a
    // fill of 0.25 gives 16 steps and 48 vertices.
    for (int i = 0; i < steps; ++i) {
      const float a0 = 2 * std::numbers::pi_v<float> * fill * static_cast<float>(i) / static_cast<float>(steps);
      const float a1 = 2 * std::numbers::pi_v<float> * fill * static_cast<float>(i + 1) / static_cast<float>(steps);
      // Points on the square's edge in direction a (clockwise from up).
      auto edge = [&](float a) {
        const float dx = std::sin(a), dy = std::cos(a);
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge. At 45 degrees both are about 0.707, so m is about 0.707 and the point is
        // the corner (0.5, 0.5).
        const float m = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return vertex(dx * m, dy * m);
      };
      fan.push_back(vertex(0, 0));
      fan.push_back(edge(a0));
      fan.push_back(edge(a1));
    }
    // The fan goes straight to SDL and not through DrawTexture, so flushing and marking have to be
    // done here.
    FlushBoxes();
    MarkVertices(fan);
    SDL_RenderGeometry(renderer_, texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  // A horizontal fill keeps the left share and a vertical one the bottom share. Plain boxes use
  // the shrunken map in part, pictures use the whole map with u1 and v0.
  float u1 = 1, v0 = 0;
  Affine2 part = unit;
  if (method == ImageFillMethod::Horizontal && fill < 1) {
    u1 = fill;
    // With a fill of 0.25 the centre moves by -0.375 and the width becomes 0.25, so the box runs
    // from -0.5 to -0.25: the left edge stays put.
    part = unit * Translate((fill - 1) / 2, 0) * ScaleBy(fill, 1);
  } else if (method == ImageFillMethod::Vertical && fill < 1) {
    v0 = 1 - fill;
    part = unit * Translate(0, (fill - 1) / 2) * ScaleBy(1, fill);
  }
  if (sprite.empty()) {
    if (preparing_) return;  // a plain box needs nothing made
    if (std::fabs(part.b) < 1e-4f && std::fabs(part.c) < 1e-4f) {
      // An upright plain box (a dimmer, a panel): a rectangle fill, far cheaper than triangles.
      const Vector2 p = part.Apply({-0.5f, 0.5f}), q = part.Apply({0.5f, -0.5f});
      // The edges are rounded, not the size, so that two boxes that share an edge at 10.5 both put
      // it at 11, with neither a gap nor an overlap.
      const int x0 = static_cast<int>(std::lround(std::min(p.x, q.x))), y0 = static_cast<int>(std::lround(std::min(p.y, q.y)));
      const SDL_Rect box{x0, y0, static_cast<int>(std::lround(std::max(p.x, q.x))) - x0,
                         static_cast<int>(std::lround(std::max(p.y, q.y))) - y0};
      const SDL_Color sc = ToSdl(color);
      if (targetSurface_ != nullptr && SDL_GetRenderTarget(renderer_) == nullptr) {
        // Kept until something else draws, so that a stack of boxes (a dimmer, a panel, its
        // frame, a ribbon) is blended into the pixels in one pass.
        SDL_Rect clip{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
        if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
        // The clip is stored with the box, since it may have changed by the time the box is
        // blended.
        pendingBoxes_.push_back({{box.x, box.y, box.w, box.h}, {clip.x, clip.y, clip.w, clip.h}, sc.r, sc.g, sc.b, sc.a});
        SDL_Rect shown{};
        // Marked when queued, and cut to the clip, because a box inside a scroll view touches no
        // more than that.
        if (SDL_IntersectRect(&box, &clip, &shown)) MarkDrawn(shown);
        return;
      }
      MarkDrawn(box);
      FlushBoxes();
      // SDL's own fill, for when there is no target surface or a texture is being drawn into. A
      // full alpha needs no blending.
      SDL_SetRenderDrawBlendMode(renderer_, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, sc.r, sc.g, sc.b, sc.a);
      SDL_RenderFillRect(renderer_, &box);
      return;
    }
    // A turned box cannot be a rectangle fill, so it is drawn as a mesh in a single colour.
    std::vector<MeshVertex> quad;
    const Vector2 a = part.Apply({-0.5f, 0.5f}), b = part.Apply({0.5f, 0.5f}), c = part.Apply({0.5f, -0.5f}),
                  d = part.Apply({-0.5f, -0.5f});
    AppendQuad(a, b, c, d, color, color, color, color, quad);
    DrawMesh(quad);
    return;
  }
  // Rasterise the whole picture at its full size so a growing fill does not re-rasterise.
  SDL_Texture* texture = UiRaster(sprite, ColumnLength(unit.a, unit.b), ColumnLength(unit.c, unit.d));
  // DrawTexture crops the quad to the texture's share itself: it is handed the whole box.
  if (texture != nullptr) DrawTexture(texture, unit, color, 0, u1, v0, 1);
}

// Tells whether an image is in the middle of changing size, and records its size on the way, so it
// should be asked once per drawing. Images are known by address; EndFrame forgets those not drawn
// for a while.
bool SceneRenderer::Resizing(const Image& image, int width, int height) {
  SlicedSize& size = slicedSizes_[&image];
  // A new size counts as a change only if the image was drawn within the last two frames: one
  // shown for the first time, or back after a pause, may simply have another size. A change in
  // frame 50 sets the limit to 80, so the answer is yes up to frame 79.
  if (size.frame + 2 >= frame_ && size.frame != kNeverDrawn && (size.width != width || size.height != height))
    size.changingUntil = frame_ + kResizingFrames;
  size.width = width, size.height = height, size.frame = frame_;
  return frame_ < size.changingUntil;
}

// Has two ways to draw: one finished texture for an upright image of steady size, and nine pieces
// cut from the whole picture for one that is turned, mirrored or changing size.
void SceneRenderer::DrawSlicedImage(const Image& image, const std::string& sprite, const Affine2& map, const Rect& rect,
                                    const Color& color) {
  const SliceBorder& border = image.sliceBorder();
  const float k = ColumnLength(map.c, map.d);
  // A positive a and a negative d mean upright and not mirrored, because the canvas map itself
  // turns y over.
  if (std::fabs(map.b) < 1e-4f && std::fabs(map.c) < 1e-4f && map.a > 0 && map.d < 0) {
    // Upright: one texture of the drawn size, put together once (NineSlice.h).
    const Vector2 tl = map.Apply({rect.x, rect.y + rect.height}), br = map.Apply({rect.x + rect.width, rect.y});
    const int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
    const int w = static_cast<int>(std::lround(br.x)) - x0, h = static_cast<int>(std::lround(br.y)) - y0;
    if (w <= 0 || h <= 0) return;
    // One that changes size from frame to frame (a pulsing button, a popup growing in) is drawn
    // as its nine pieces below, from a raster of the whole picture, rather than put together anew
    // every frame.
    if (preparing_ || !Resizing(image, w, h)) {
      // While preparing, Resizing is not asked, so hidden images leave no sizes behind in
      // slicedSizes_.
      if (SDL_Texture* whole = sliced_.Get(sprite, border, w, h, k)) {
        // Built from the rounded corner and size, so that DrawTexture's own rounding arrives at
        // exactly x0, y0, w and h and the copy stays unscaled.
        const Affine2 unit{static_cast<float>(w), 0, 0, -static_cast<float>(h), x0 + w / 2.0f, y0 + h / 2.0f};
        DrawTexture(whole, unit, color, 0, 1, 0, 1);
      }
      // Returns even if no texture could be had: the image is then missing from this frame and the
      // pieces are not tried.
      return;
    }
  }
  const auto natural = textures_.pictures().NaturalSize(sprite);
  // Without a natural size the borders cannot be related to the raster, and the divisions below
  // would have zero divisors.
  if (!natural || natural->x <= 0 || natural->y <= 0) return;
  // The whole picture at its own size at this scale; the pieces are cut from it.
  const Vector2 own{natural->x * 100, natural->y * 100};  // picture units
  // The size depends on the picture and the scale but not on the image's rectangle, so a rectangle
  // that grows goes on using the same raster.
  SDL_Texture* texture = UiRaster(sprite, own.x * k, own.y * k);
  int tw = 0, th = 0;
  if (texture == nullptr || preparing_ || SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return;
  // Texels per picture unit, taken from the size the raster really has, which need not be the size
  // asked for. A raster 100 wide for 200 units gives 0.5, and a border of 40 becomes 20 texels.
  const float sx = static_cast<float>(tw) / own.x, sy = static_cast<float>(th) / own.y;
  const SliceBorder inTexture{border.left * sx, border.bottom * sy, border.right * sx, border.top * sy};
  // DrawSliced works on the SDL renderer directly, so the waiting boxes must go first and the
  // marks are set by hand below.
  FlushBoxes();
  {
    const Vector2 a = map.Apply({rect.x, rect.y}), b = map.Apply({rect.x + rect.width, rect.y}),
                  c = map.Apply({rect.x + rect.width, rect.y + rect.height}), d = map.Apply({rect.x, rect.y + rect.height});
    MarkDrawn(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
              std::max({a.y, b.y, c.y, d.y}));
  }
  DrawSliced(renderer_, texture, map, SlicePieces(rect, border, {static_cast<float>(tw), static_cast<float>(th)}, inTexture),
             color);
}

// Works out the text's size in pixels, takes a texture for it from the cache and places that in
// the rectangle by the text's alignment.
void SceneRenderer::DrawText(const Text& text, const Affine2& map, const Rect& rect, float alpha) {
  const float scale = ColumnLength(map.c, map.d);  // pixels per canvas unit, vertically
  // A text scaled down to nothing (a button still zoomed to 0) is not drawn, nor measured.
  if (text.text().empty() || text.fontSize() * scale < 2) return;
  // Wrapped and shrunk to the rectangle when the text asks for it (TextLayout.h).
  std::string shown = text.text();
  float size = text.fontSize();
  // Fitting is skipped when neither wrapping nor shrinking could alter the text; its own size and
  // line breaks then stand.
  if (text.wrap() || (text.minFontSize() > 0 && text.minFontSize() < text.fontSize())) {
    const TextStyle style{text.fontSize(), text.minFontSize(), text.wrap(), text.bold(), text.outlineWidth()};
    const FittedText& fitted = fits_.Fit(text.text(), style, {rect.width, rect.height}, scale, fonts_);
    shown = fitted.Joined();
    size = fitted.fontSize;
  }
  // The observer is told how the text fits; this does not change what is drawn. It comes before
  // the checks below, so it also hears of texts shrunk too small to be shown.
  if (textObserver_) {
    // A text that never shrinks is measured at its own size: it fits or it overflows.
    const float smallest = text.minFontSize() > 0 ? text.minFontSize() : text.fontSize();
    const TextStyle style{text.fontSize(), smallest, text.wrap(), text.bold(), text.outlineWidth()};
    const FittedText& fitted = fits_.Fit(text.text(), style, {rect.width, rect.height}, scale, fonts_);
    textObserver_({&text, fitted.fontSize, fitted.fits, fonts_.MissingGlyphs(text.text())});
  }
  const int px = static_cast<int>(std::lround(size * scale));
  if (px < 2) return;
  // An outline that is asked for is at least one pixel wide, however small the text gets.
  const int outline = text.outlineWidth() > 0 ? std::max(1, static_cast<int>(std::lround(text.outlineWidth() * scale))) : 0;
  const TextAnchor a = text.alignment();
  // The anchors count row by row from the upper left: 5 gives column 2 and row 1, which is right
  // and middle. The column less one, from -1 to 1, goes on to the text renderer as the alignment
  // of lines.
  const int col = static_cast<int>(a) % 3, row = static_cast<int>(a) / 3;  // column: left, centre, right
  Color color = text.color();
  // The opacity is taken out of the colour before the texture is looked up and applied when it is
  // drawn. Otherwise a fading text would need a new texture for each step of the fade.
  const float opacity = color.a * alpha;
  color.a = 1;
  int w = 0, h = 0;
  SDL_Texture* texture = TextTexture(shown, px, text.bold(), color, outline, col - 1, w, h);
  if (texture == nullptr) return;
  // Back from pixels to canvas units, because the map multiplies by the scale again. Where it
  // scales both directions alike, the texture is drawn at its own size.
  const float tw = static_cast<float>(w) / scale, th = static_cast<float>(h) / scale;
  // A text wider than its rectangle hangs over: centred, with a width of 120 in 100, it starts 10
  // units left of the rectangle.
  const float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - tw) / 2 : rect.x + rect.width - tw;
  const float y = row == 0 ? rect.y + rect.height - th : row == 1 ? rect.y + (rect.height - th) / 2 : rect.y;
  DrawTexture(texture, map * Translate(x + tw / 2, y + th / 2) * ScaleBy(tw, th), {1, 1, 1, opacity}, 0, 1, 0, 1);
}

// The message's alpha fades box and text alike. The text is rendered first because the box takes
// its size from it.
void SceneRenderer::DrawToasts() {
  float alpha = 1;
  const std::string* message = toasts_.current(&alpha);
  if (message == nullptr) return;
  const float k = Canvas::PixelsPerUnit(viewport_.width, viewport_.height);
  int w = 0, h = 0;
  SDL_Texture* texture = TextTexture(*message, std::max(8, static_cast<int>(40 * k)), false, {1, 1, 1, 1}, 0, 0, w, h);
  if (texture == nullptr) return;
  const float padX = 36 * k, padY = 20 * k;
  const float boxW = static_cast<float>(w) + 2 * padX, boxH = static_cast<float>(h) + 2 * padY;
  const float x = viewport_.x + (viewport_.width - boxW) / 2;
  const float y = viewport_.y + viewport_.height * 0.7f - boxH / 2;  // over the lawn, clear of dogs and captions
  std::vector<MeshVertex> box;
  // A corner radius of half the height rounds the ends fully, into a pill.
  AppendRoundedRect(x, y, boxW, boxH, boxH / 2, {0.16f, 0.12f, 0.13f, 0.88f * alpha}, box);
  DrawMesh(box);
  DrawTexture(texture, {static_cast<float>(w), 0, 0, -static_cast<float>(h), x + boxW / 2, y + boxH / 2}, {1, 1, 1, alpha},
              0, 1, 0, 1);
}

// ---- drawing primitives ------------------------------------------------------------------

void SceneRenderer::DrawPicture(const std::string& id, const Affine2& map, const Color& tint, float u0, float u1,
                                float v0, float v1) {
  // The same limits as in AddPicture, but the picture is drawn at once. Pose rasters are composed
  // through here.
  if (tint.a <= 0.001f) return;
  const float w = ColumnLength(map.a, map.b), h = ColumnLength(map.c, map.d);
  if (w < 0.5f || h < 0.5f) return;
  SDL_Texture* texture = textures_.Get(id, w, h);
  if (texture != nullptr) DrawTexture(texture, map, tint, u0, u1, v0, v1);
}

// Draws a texture on the unit square that map takes to pixels. Whole upright pictures are copied,
// whole turned ones are blended into the surface where that is possible, and the rest, cropped
// ones among them, go out as two triangles. Texture state changed on the way is put back at the
// end.
void SceneRenderer::DrawTexture(SDL_Texture* texture, const Affine2& map, const Color& tint, float u0, float u1,
                                float v0, float v1) {
  if (preparing_) return;
  FlushBoxes();
  const SDL_Color c = ToSdl(tint);
  // Opaque pictures are copied without blending, unless this copy fades them.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  // With the mode NONE, SDL would ignore the alpha and draw the picture at full strength, so it is
  // switched for this one draw.
  const bool fadeOpaque = mode == SDL_BLENDMODE_NONE && c.a < 255;
  if (fadeOpaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  {
    const Vector2 a = map.Apply({-0.5f, -0.5f}), b = map.Apply({0.5f, -0.5f}), p = map.Apply({0.5f, 0.5f}),
                  d = map.Apply({-0.5f, 0.5f});
    // A cropped picture marks the whole box. Too large a mark costs a little repairing in the next
    // frame; too small a one would leave stale pixels.
    MarkDrawn(std::min({a.x, b.x, p.x, d.x}), std::min({a.y, b.y, p.y, d.y}), std::max({a.x, b.x, p.x, d.x}),
              std::max({a.y, b.y, p.y, d.y}));
  }
  const bool whole = u0 == 0 && u1 == 1 && v0 == 0 && v1 == 1;
  if (whole && std::fabs(map.b) < 1e-4f && std::fabs(map.c) < 1e-4f) {
    // Axis-aligned (possibly mirrored): a plain copy, much cheaper than geometry in software,
    // and an unscaled one when the raster has the size drawn.
    const Vector2 p = map.Apply({-0.5f, 0.5f}), q = map.Apply({0.5f, -0.5f});
    // Position and size are rounded separately. AddPicture and CoversOpaquely repeat this
    // arithmetic to foretell the copy, so all three must change together.
    const SDL_Rect dst{static_cast<int>(std::lround(std::min(p.x, q.x))), static_cast<int>(std::lround(std::min(p.y, q.y))),
                       static_cast<int>(std::lround(std::fabs(q.x - p.x))), static_cast<int>(std::lround(std::fabs(q.y - p.y)))};
    int flip = SDL_FLIP_NONE;
    if (q.x < p.x) flip |= SDL_FLIP_HORIZONTAL;
    if (q.y < p.y) flip |= SDL_FLIP_VERTICAL;
    // A mirrored copy is left to SDL, as BlendDirectly copies upright only.
    if (flip == SDL_FLIP_NONE && BlendDirectly(texture, dst, c)) {
      // drawn
    } else if (flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    else SDL_RenderCopyEx(renderer_, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  } else if (whole && BlendTurnedDirectly(texture, map, c)) {
    // drawn
  } else {
    // The corners are cropped along with the texture coordinates: with u1 at 0.25 the right edge
    // lies at -0.25 in the unit square, so the picture is cut off and not squeezed.
    const Vector2 tl = map.Apply({u0 - 0.5f, 0.5f - v0}), tr = map.Apply({u1 - 0.5f, 0.5f - v0}),
                  br = map.Apply({u1 - 0.5f, 0.5f - v1}), bl = map.Apply({u0 - 0.5f, 0.5f - v1});
    const SDL_Vertex vertices[4] = {{{tl.x, tl.y}, c, {u0, v0}},
                                    {{tr.x, tr.y}, c, {u1, v0}},
                                    {{br.x, br.y}, c, {u1, v1}},
                                    {{bl.x, bl.y}, c, {u0, v1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  if (fadeOpaque) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

// Returns false before it has written anything, so that the caller can fall back on SDL. It works
// only during the UI pass, and only when the surface itself is the target.
bool SceneRenderer::BlendDirectly(SDL_Texture* texture, const SDL_Rect& dst, const SDL_Color& mod) {
  if (!blendDirectly_ || targetSurface_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  // The pixels are read through a lock, which takes a streaming texture, and they are copied one
  // to one, so the size drawn has to equal the texture's.
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888 || w != dst.w || h != dst.h)
    return false;
  if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  // SDL's clip does not hold for pixels written by hand, so it is fetched and passed along; with
  // none set, the viewport is the limit.
  SDL_Rect clip{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  const FillRect inside{clip.x, clip.y, clip.w, clip.h};
  if (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255)
    CopyWithAlpha(targetSurface_, pixels, pitch, w, h, dst.x, dst.y, inside);  // SDL's own bytes
  else
    BlendCopy(targetSurface_, pixels, pitch, w, h, dst.x, dst.y, inside, mod.r, mod.g, mod.b, mod.a);
  SDL_UnlockTexture(texture);
  return true;
}

// Like BlendDirectly for turned or scaled pictures: false means that nothing was drawn and the
// triangles take over.
bool SceneRenderer::BlendTurnedDirectly(SDL_Texture* texture, const Affine2& map, const SDL_Color& mod) {
  if (!blendDirectly_ || targetSurface_ == nullptr || SDL_GetRenderTarget(renderer_) != nullptr) return false;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0)
    return false;
  if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
  // The unit square (y up) onto the pixels, inverted: a pixel's centre to its texel.
  const Affine2 inverse = map.Inverse();
  // A pixel goes through the inverse to the unit square, and from there u is w * (x + 0.5) and v
  // is h * (0.5 - y). The point (-0.5, 0.5), the upper left corner, thus falls on texel (0, 0),
  // and the minus signs in v turn y over.
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  TexelMap texels;
  texels.u0 = fw * (inverse.tx + 0.5f), texels.dudx = fw * inverse.a, texels.dudy = fw * inverse.c;
  texels.v0 = fh * (0.5f - inverse.ty), texels.dvdx = -fh * inverse.b, texels.dvdy = -fh * inverse.d;
  const Vector2 a = map.Apply({-0.5f, -0.5f}), b = map.Apply({0.5f, -0.5f}), p = map.Apply({0.5f, 0.5f}),
                d = map.Apply({-0.5f, 0.5f});
  // Rounded outward, so that pixels the picture covers in part lie within the bounds too.
  const int left = static_cast<int>(std::floor(std::min({a.x, b.x, p.x, d.x})));
  const int top = static_cast<int>(std::floor(std::min({a.y, b.y, p.y, d.y})));
  const int right = static_cast<int>(std::ceil(std::max({a.x, b.x, p.x, d.x})));
  const int bottom = static_cast<int>(std::ceil(std::max({a.y, b.y, p.y, d.y})));
  texels.bounds = {left, top, right - left, bottom - top};
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  if (turnedSamplesEnabled_) {
    // A sample is the picture already turned, at the size of the bounds, and can be copied like an
    // upright one.
    if (SDL_Texture* sample = turned_.Sample(texture, pixels, pitch, w, h, map, texels, frame_)) {
      // The source has to be unlocked on this way out as well. If BlendDirectly then declines, its
      // false sends DrawTexture on to the triangles.
      SDL_UnlockTexture(texture);
      return BlendDirectly(sample, {left, top, right - left, bottom - top}, mod);
    }
  }
  SDL_Rect clip{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  BlendTurned(targetSurface_, pixels, pitch, w, h, texels, {clip.x, clip.y, clip.w, clip.h}, mod.r, mod.g, mod.b,
              mod.a);
  SDL_UnlockTexture(texture);
  return true;
}

// Draws triangles given in pixels, three vertices each, with a colour per vertex and no texture.
void SceneRenderer::DrawMesh(const std::vector<MeshVertex>& mesh) {
  if (mesh.empty() || preparing_) return;
  FlushBoxes();
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(mesh.size());
  bool opaque = true;
  for (const MeshVertex& v : mesh) {
    vertices.push_back({{v.x, v.y}, ToSdl(v.color), {0, 0}});
    // Judged after rounding to bytes: an alpha of 0.999 becomes 255 and still counts as opaque.
    // One vertex below that is enough to make the whole mesh blend.
    opaque = opaque && vertices.back().color.a == 255;
  }
  MarkVertices(vertices);
  // Opaque shapes (most lines) are filled without blending: overlapping joins cost nothing extra.
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// The texture stays the property of the cache and must not be destroyed by the caller. It is sure
// to remain through this frame, as old entries are dropped in EndFrame.
SDL_Texture* SceneRenderer::TextTexture(const std::string& text, int pixelSize, bool bold, const Color& color,
                                        int outline, int align, int& width, int& height) {
  const SDL_Color c = ToSdl(color);
  // One byte per channel, red on top: red 255, green 0, blue 128 and alpha 255 pack into
  // 0xFF0080FF.
  const std::uint32_t rgba = (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
  // Everything that shapes the pixels is part of the key; a setting added to the rendering has to
  // be added here too, or texts would share the wrong texture.
  auto key = std::make_tuple(text, pixelSize, bold, rgba, outline, align);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextEntry entry;
    // If rendering fails, the empty entry is stored all the same, so the text is not tried again
    // in each frame but only after the entry has gone unused long enough to be dropped.
    if (SDL_Surface* surface = fonts_.Render(text, pixelSize, bold, color, outline, align)) {
      entry.texture = LockableTexture(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    it = texts_.emplace(key, entry).first;
  }
  // Preparing counts as use as well, so a hidden text stays cached as long as passes come round
  // often enough.
  it->second.lastUsed = frame_;
  width = it->second.width;
  height = it->second.height;
  return it->second.texture;
}

void SceneRenderer::EndFrame() {
  // Raised before the caches are cleaned, so something used in the frame just drawn has an age of
  // 1 here.
  ++frame_;
  turned_.Forget(frame_);
  textures_.EndFrame();
  fits_.EndFrame();
  sliced_.EndFrame();
  // Entries hold an image's address and nothing more, so an image that no longer exists simply
  // ages out.
  for (auto it = slicedSizes_.begin(); it != slicedSizes_.end();)
    it = frame_ - it->second.frame > kTextIdleFrames ? slicedSizes_.erase(it) : std::next(it);
  poseRasters_.EndFrame();
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextIdleFrames) {
      // The entry holds a raw pointer, so the texture has to be destroyed before the entry is
      // erased. The iterator goes on from what erase returns, since the old one is no longer
      // valid.
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace woffin
