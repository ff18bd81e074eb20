/*
 * Turns SVG files into SDL textures in two stages. The library parses a file into a librsvg
 * handle, keeps that handle, and draws it through cairo into a new surface at any size asked for.
 * The cache wraps those surfaces in textures keyed by id and pixel size, and chooses between the
 * exact size and a snapped one. Its frame counter, moved only by EndFrame, decides both whether a
 * picture is changing size and which textures are idle, so EndFrame has to run once per frame,
 * after the frame's draws. The cache holds the library by reference, so the library must outlive
 * it.
 */
#include "platform/sdl/Pictures.h"

#include <SDL.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/log/Log.h"
#include "platform/sdl/SurfaceBlend.h"

namespace woffin {

namespace {
constexpr double kSvgUnitsPerWorldUnit = 100.0;
// 192 MiB, counted at four bytes a pixel: a 1024 x 1024 raster takes 4 MiB, so 48 of them fill it.
constexpr std::size_t kCacheBudgetBytes = 192u << 20;
constexpr std::uint64_t kIdleFrames = 120;
constexpr std::uint64_t kVaryingFrames = 30;  // how long a picture counts as changing size

// A drawn length as the whole pixels of a raster, within the largest texture made.
int PixelLength(float pixels) { return std::max(1, static_cast<int>(std::lround(std::min(pixels, 4096.0f)))); }

// Expects 32-bit pixels with alpha in the top byte. Rows are found by pitch, which may be wider
// than the visible pixels.
bool FullyOpaque(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

// Cairo stores premultiplied ARGB in native-endian 32-bit words; SDL's ARGB8888 is the same
// layout with straight alpha, so only the colour channels need dividing.
void Unpremultiply(std::uint32_t* pixels, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t a = p >> 24;
    // Transparent pixels have no colour to recover, and dividing by their alpha would be a
    // division by zero.
    if (a == 0) {
      pixels[i] = 0;
      continue;
    }
    if (a == 255) continue;
    // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap keeps a channel from spilling into its neighbour when packed.
    const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    pixels[i] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
  }
}
}  // namespace

PictureLibrary::PictureLibrary(std::string artRoot) : root_(std::move(artRoot)) {}

// Each handle in the map holds one reference, owned by the library.
PictureLibrary::~PictureLibrary() {
  for (auto& [_, handle] : handles_) g_object_unref(handle);
}

// An id ends up in handles_ or failed_, so its file is opened once here and a failure is logged
// once. Failures last as long as the library: a file added later under a failed id is not noticed.
RsvgHandle* PictureLibrary::Handle(const std::string& id) {
  if (auto it = handles_.find(id); it != handles_.end()) return it->second;
  if (failed_.count(id)) return nullptr;
  // Ids come from game data; refuse anything that would leave the art folder.
  if (id.empty() || id.find("..") != std::string::npos || id.front() == '/') {
    Log::Error("picture id \"" + id + "\" is not a path under the art folder");
    NoteProblem(id + ": not a path under the art folder " + root_);
    failed_.insert(id);
    return nullptr;
  }
  const std::string path = root_ + "/" + id + ".svg";
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
  if (handle == nullptr) {
    Log::Error("picture \"" + id + "\" cannot be read: " + (error ? error->message : path));
    NoteProblem(path + ": " + (error ? error->message : "cannot be read"));
    if (error) g_error_free(error);
    failed_.insert(id);
    return nullptr;
  }
  handles_[id] = handle;
  return handle;
}

// Drawing failures do not enter failed_, so Rasterize can report the same one at every size;
// comparing the whole text keeps a single entry.
void PictureLibrary::NoteProblem(const std::string& fileAndReason) {
  for (const std::string& known : problems_)
    if (known == fileAndReason) return;
  problems_.push_back(fileAndReason);
}

std::optional<Vector2> PictureLibrary::NaturalSize(const std::string& id) {
  RsvgHandle* handle = Handle(id);
  if (handle == nullptr) return std::nullopt;
  gdouble w = 0, h = 0;
  // An SVG sized in percentages, for instance, has no size in pixels and gives none, though it can
  // still be drawn.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) return std::nullopt;
  return Vector2{static_cast<float>(w / kSvgUnitsPerWorldUnit), static_cast<float>(h / kSvgUnitsPerWorldUnit)};
}

SDL_Surface* PictureLibrary::Rasterize(const std::string& id, int width, int height) {
  RsvgHandle* handle = Handle(id);
  if (handle == nullptr || width <= 0 || height <= 0) return nullptr;
  // Cairo draws straight into this surface's memory, with SDL's pitch as its stride, so no copy is
  // needed; the surface must stay alive until the cairo target is destroyed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  cairo_surface_t* target = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                                CAIRO_FORMAT_ARGB32, width, height, surface->pitch);
  cairo_t* cr = cairo_create(target);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  // The picture is stretched to the box: callers ask for the aspect they draw at.
  gdouble w = 0, h = 0;
  // With a known size the context is scaled on each axis separately: a 200 x 100 picture in a 300
  // x 300 box gets factors 1.5 and 3. Without one, the box itself is the viewport and the
  // document's own aspect rules decide how it fits.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) {
    cairo_scale(cr, width / w, height / h);
    const RsvgRectangle natural{0, 0, w, h};
    if (!rsvg_handle_render_document(handle, cr, &natural, &error)) {
      Log::Error("picture \"" + id + "\" cannot be drawn: " + (error ? error->message : "unknown error"));
      NoteProblem(root_ + "/" + id + ".svg: cannot be drawn");
    }
  } else if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    Log::Error("picture \"" + id + "\" cannot be drawn: " + (error ? error->message : "unknown error"));
    NoteProblem(root_ + "/" + id + ".svg: cannot be drawn");
  }
  // A drawing failure also comes through here, so the surface is still returned with whatever was
  // drawn.
  if (error) g_error_free(error);
  cairo_destroy(cr);
  // Cairo may hold back drawing, so it has to be flushed before the pixels are changed directly.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  for (int y = 0; y < height; ++y)
    Unpremultiply(reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch), width);
  return surface;
}

// Uses the error-code form of the walk, so a missing folder gives an empty list. An entry
// "dogs/a.svg" under the root becomes "dogs/a". Sorting is needed because directory order is
// unspecified.
std::vector<std::string> PictureLibrary::AllIds() const {
  std::vector<std::string> ids;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().extension() == ".svg")
      ids.push_back(std::filesystem::relative(it->path(), root_).replace_extension().generic_string());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Goes through Handle, so unlike ReadAhead it logs the files it cannot read; pictures read earlier
// are counted too.
std::size_t PictureLibrary::PreloadAll() {
  std::size_t count = 0;
  for (const std::string& id : AllIds())
    if (Handle(id) != nullptr) ++count;
  return count;
}

bool PictureLibrary::ReadAhead(std::chrono::steady_clock::time_point until) {
  // The folder is listed on the first call only, whatever the deadline; later calls go on with
  // what is left.
  if (!unreadListed_) {
    unread_ = AllIds();
    std::reverse(unread_.begin(), unread_.end());  // taken from the back, in the folder's order
    unreadListed_ = true;
  }
  // The clock is checked before each file, not during it, so one slow file can run past the
  // deadline.
  while (!unread_.empty() && std::chrono::steady_clock::now() < until) {
    const std::string id = std::move(unread_.back());
    unread_.pop_back();
    // Handle may have read this one since the listing; reading it again would overwrite and leak
    // its handle.
    if (handles_.count(id) || failed_.count(id)) continue;
    // Read quietly: a file that cannot be read is reported when something asks for it.
    if (RsvgHandle* handle = rsvg_handle_new_from_file((root_ + "/" + id + ".svg").c_str(), nullptr))
      handles_[id] = handle;
  }
  return unread_.empty();
}

int SnapPixelSize(float pixels) {
  const int p = std::max(1, static_cast<int>(std::ceil(pixels)));
  // Up to 32 pixels a 6 % step is less than two pixels, so these sizes stay exact.
  if (p <= 32) return p;
  // The next size on a fixed geometric grid of 6 % steps.
  constexpr double kStep = 1.06;
  const auto gridSize = [&](int k) { return static_cast<int>(std::ceil(std::pow(kStep, k) - 1e-9)); };
  // Starts at or just below the wanted power and steps up: for 90, k = 77 gives 89, too small, and
  // k = 78 gives 95. The 1e-9 in gridSize keeps rounding noise from lifting a whole number to the
  // next one.
  int k = static_cast<int>(std::floor(std::log(static_cast<double>(p)) / std::log(kStep)));
  while (gridSize(k) < p) ++k;
  return gridSize(k);
}

TextureCache::~TextureCache() { Clear(); }

// Compares the size with the picture's last draw. Drawn 40 wide in frame 10 and 41 wide in frame
// 11, it counts as varying until frame 41: frames 11 to 40 use the snapped width 42, and from
// frame 41 a steady picture gets its exact raster.
SDL_Texture* TextureCache::Get(const std::string& id, float width, float height) {
  int w = PixelLength(width), h = PixelLength(height);
  Usage& usage = usage_[id];
  // A longer gap than two frames is not a change of size. Adding 2 on the left avoids an unsigned
  // wrap in the first frames.
  if (usage.seen && usage.frame + 2 >= frame_ && (usage.width != w || usage.height != h))
    usage.varyingUntil = frame_ + kVaryingFrames;
  usage = {w, h, frame_, usage.varyingUntil, true};
  if (frame_ < usage.varyingUntil) {
    w = SnapPixelSize(static_cast<float>(w));
    h = SnapPixelSize(static_cast<float>(h));
  }
  return Raster(id, w, h);
}

SDL_Texture* TextureCache::Prepare(const std::string& id, float width, float height) {
  const int w = PixelLength(width), h = PixelLength(height);
  // A picture drawn at two sizes in a frame counts as changing size and is drawn from snapped
  // rasters (Get): so is one prepared at two sizes in a frame (they may show together), or one
  // that is changing size now.
  auto snapped = [this, &id](int sw, int sh) {
    Raster(id, SnapPixelSize(static_cast<float>(sw)), SnapPixelSize(static_cast<float>(sh)));
  };
  Usage& prepared = prepared_[id];
  const bool several = prepared.seen && prepared.frame == frame_ && (prepared.width != w || prepared.height != h);
  // Looked up with find, since indexing would create a draw record for a picture not drawn yet.
  const auto drawn = usage_.find(id);
  // The first size was prepared before a second was known, so its snapped raster is made now,
  // before the record is overwritten.
  if (several) snapped(prepared.width, prepared.height);
  if (several || (drawn != usage_.end() && frame_ < drawn->second.varyingUntil)) snapped(w, h);
  prepared = {w, h, frame_, 0, true};
  return Raster(id, w, h);
}

// A failed raster is stored as a null texture of zero bytes, so it is not attempted again while
// the entry lives.
SDL_Texture* TextureCache::Raster(const std::string& id, int w, int h) {
  auto key = std::make_tuple(id, w, h);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SDL_Surface* surface = pictures_.Rasterize(id, w, h);
  ++rasterisations_;
  SDL_Texture* texture = nullptr;
  if (surface != nullptr) {
    texture = LockableTexture(renderer_, surface);
    if (texture != nullptr) {
      // A texture without any transparency can be copied over the target, which gives the same
      // picture as blending.
      SDL_SetTextureBlendMode(texture, FullyOpaque(surface) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(surface);
  }
  const std::size_t bytes = texture ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 : 0;
  entries_[key] = {texture, bytes, frame_};
  bytes_ += bytes;
  return texture;
}

// Below the budget nothing is freed. Above it every entry idle for more than 120 frames goes, not
// just enough to get under; textures in recent use stay even if the total remains too high.
void TextureCache::EndFrame() {
  ++frame_;
  if (bytes_ <= kCacheBudgetBytes) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      bytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Textures handed out earlier become invalid. The size records and the frame counter stay, so
// varying pictures remain snapped.
void TextureCache::Clear() {
  for (auto& [_, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  bytes_ = 0;
}

}  // namespace woffin
