#pragma once
// The art pipeline: SVG pictures under the art folder, rasterised by librsvg and cairo into
// straight-alpha surfaces (cairo's pixels are premultiplied, SDL blends straight alpha), and a
// per-renderer cache of textures by picture and pixel size, so a picture is rasterised once per
// size it is drawn at. A picture shown at one size is rasterised at exactly that size (drawn
// without scaling, which is also the software renderer's fast path); while its size keeps
// changing (a scale animation) it is rasterised at sizes snapped to steps of about 6 %, so the
// animation reuses a few rasters instead of making one per frame. Fully opaque pictures are
// copied without blending.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math/Vector3.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _RsvgHandle;

namespace woffin {

class PictureLibrary {
 public:
  // `artRoot` is the folder of the pictures (assets/art); ids are paths under it without ".svg".
  explicit PictureLibrary(std::string artRoot);
  ~PictureLibrary();
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  const std::string& artRoot() const { return root_; }
  // The picture's own size in world units (100 SVG units per unit); none when it cannot be read.
  std::optional<Vector2> NaturalSize(const std::string& id);
  // A new ARGB8888 surface of exactly width x height with straight alpha (the caller frees it),
  // or null when the picture is missing or broken (reported once in the log).
  SDL_Surface* Rasterize(const std::string& id, int width, int height);
  // Reads every picture under the art folder (for start-up checks and the memory benchmark).
  std::size_t PreloadAll();
  // Reads the pictures of the art folder not read yet, one after another until `until`: reading
  // an SVG file is most of what its first raster costs, whatever its size, so pictures read
  // ahead (during the loading screen) draw for the first time without that stall. True once
  // every picture has been read. A file that cannot be read is left to be reported when a
  // picture asks for it.
  bool ReadAhead(std::chrono::steady_clock::time_point until);

  // Every picture (or rig) asked for so far that is missing or could not be read or drawn, one
  // entry per file: "FILE: reason". A screenshot with any of them is not a true picture.
  const std::vector<std::string>& problems() const { return problems_; }
  void NoteProblem(const std::string& fileAndReason);

 private:
  _RsvgHandle* Handle(const std::string& id);
  // The ids of every picture under the art folder, sorted.
  std::vector<std::string> AllIds() const;

  std::string root_;
  std::map<std::string, _RsvgHandle*> handles_;
  std::set<std::string> failed_;
  std::vector<std::string> problems_;
  std::vector<std::string> unread_;  // what ReadAhead has still to read, the next one last
  bool unreadListed_ = false;
};

// Snaps a pixel length up to the cache's size steps.
int SnapPixelSize(float pixels);

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, PictureLibrary& pictures) : renderer_(renderer), pictures_(pictures) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture rasterised for drawing at about width x height pixels; null when missing.
  SDL_Texture* Get(const std::string& id, float width, float height);
  // The raster Get would make for this size, made ahead of its first draw (and the snapped one
  // too where Get would take that); it leaves the picture's record of the sizes drawn alone, so
  // that preparing a picture at another size than the one on screen does not count as a change
  // of size.
  SDL_Texture* Prepare(const std::string& id, float width, float height);
  // Frees textures not used for a while once the cache holds more than its budget.
  void EndFrame();
  void Clear();
  std::size_t textureCount() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // Pictures rasterised so far (each miss of the cache is one).
  std::size_t rasterisations() const { return rasterisations_; }
  PictureLibrary& pictures() { return pictures_; }

 private:
  // The raster of exactly w x h, made on a miss.
  SDL_Texture* Raster(const std::string& id, int w, int h);

  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  PictureLibrary& pictures_;
  struct Usage {
    int width = 0, height = 0;
    std::uint64_t frame = 0;
    std::uint64_t varyingUntil = 0;
    bool seen = false;
  };
  std::map<std::tuple<std::string, int, int>, Entry> entries_;
  std::map<std::string, Usage> usage_;
  std::map<std::string, Usage> prepared_;  // the last size each picture was prepared at
  std::size_t bytes_ = 0;
  std::size_t rasterisations_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace woffin
