// The browser build's pictures: librsvg's calls (compat/librsvg/rsvg.h) answered from the PNGs
// that scripts/web rendered with the native pipeline. A picture's ".svg" in the page's files is
// a note "woffin-raster WIDTH HEIGHT ZOOM": its natural size in SVG pixels and the zoom its PNG
// ("<id>.png" beside it) was rendered at.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/web/compat/librsvg/rsvg.h"

// Opening a picture reads only its note; the PNG is decoded on the first draw and stays in the
// handle, premultiplied, for later draws. Each draw halves copies of that raster until it is less
// than twice the output in width or height, then stretches the result straight into the cairo
// target's memory. The handle owns its raster until g_object_unref, and errors made here are
// released through g_error_free.
struct _RsvgHandle {
  std::string png;
  double width = 0, height = 0;
  SDL_Surface* raster = nullptr;  // premultiplied ARGB8888, read on the first draw
};

namespace {

GError* MakeError(const std::string& text) {
  auto* error = new GError{new char[text.size() + 1]};
  std::memcpy(error->message, text.c_str(), text.size() + 1);
  return error;
}

// Works in place and must run just once per raster: a second pass would darken translucent pixels
// again. Half-transparent red 0x80FF0000 becomes 0x80800000, as 255 * 128 / 255 = 128.
void Premultiply(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x], a = p >> 24;
      const Uint32 r = ((p >> 16) & 0xff) * a / 255, g = ((p >> 8) & 0xff) * a / 255, b = (p & 0xff) * a / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
}

// The average of each 2x2 block: bilinear stretching alone would skip pixels when shrinking a
// raster to less than half its size, and the picture would shimmer from size to size.
SDL_Surface* Halve(SDL_Surface* from) {
  // An odd size loses its last column or row: a width of 5 gives 2, made from columns 0 to 3. A
  // width of 1 stays 1, and the clamps below then read the same pixel twice.
  const int w = std::max(1, from->w / 2), h = std::max(1, from->h / 2);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (to == nullptr) return nullptr;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(from->pixels) +
                                                    std::min(2 * y, from->h - 1) * from->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(from->pixels) +
                                                    std::min(2 * y + 1, from->h - 1) * from->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(to->pixels) + y * to->pitch);
    for (int x = 0; x < w; ++x) {
      const int x0 = std::min(2 * x, from->w - 1), x1 = std::min(2 * x + 1, from->w - 1);
      Uint32 sum = 0;
      // Averages alpha and colours byte by byte, which is right only for premultiplied pixels.
      // Adding 2 rounds to nearest: 255, 255, 0, 0 gives 512 / 4 = 128. The largest result is 255,
      // so no channel spills into the next.
      for (int shift = 0; shift < 32; shift += 8) {
        const Uint32 c = ((a[x0] >> shift) & 0xff) + ((a[x1] >> shift) & 0xff) + ((b[x0] >> shift) & 0xff) +
                         ((b[x1] >> shift) & 0xff);
        sum |= ((c + 2) / 4) << shift;
      }
      out[x] = sum;
    }
  }
  return to;
}

}  // namespace

RsvgHandle* rsvg_handle_new_from_file(const char* path, GError** error) {
  std::FILE* note = std::fopen(path, "r");
  if (note == nullptr) {
    if (error) *error = MakeError(std::string(path) + ": cannot be read");
    return nullptr;
  }
  double width = 0, height = 0, zoom = 0;
  const bool read = std::fscanf(note, "woffin-raster %lf %lf %lf", &width, &height, &zoom) == 3;
  std::fclose(note);
  if (!read || width <= 0 || height <= 0) {
    if (error) *error = MakeError(std::string(path) + ": not a picture rendered for the page");
    return nullptr;
  }
  // Replaces the last four characters, so the path must end in a dot and three letters.
  std::string png = path;
  png.replace(png.size() - 4, 4, ".png");
  return new _RsvgHandle{png, width, height};
}

gboolean rsvg_handle_get_intrinsic_size_in_pixels(RsvgHandle* handle, gdouble* width, gdouble* height) {
  *width = handle->width;
  *height = handle->height;
  return 1;
}

gboolean rsvg_handle_render_document(RsvgHandle* handle, cairo_t* cr, const RsvgRectangle* viewport, GError** error) {
  if (handle->raster == nullptr) {
    SDL_Surface* loaded = IMG_Load(handle->png.c_str());
    if (loaded != nullptr) {
      // Premultiply and Halve read pixels as 32-bit ARGB, whatever format the PNG had. After a
      // failure the raster stays null, so the next draw tries again.
      handle->raster = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
    if (handle->raster == nullptr) {
      if (error) *error = MakeError(handle->png + ": " + IMG_GetError());
      return 0;
    }
    Premultiply(handle->raster);
  }
  cairo_surface_t* target = cr->target;
  const int width = std::max(1, static_cast<int>(viewport->width * cr->scaleX + 0.5));
  const int height = std::max(1, static_cast<int>(viewport->height * cr->scaleY + 0.5));
  // Wraps the target's own pixels without copying; the size is capped so that nothing is written
  // outside them.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(target->data, std::min(width, target->width),
                                                        std::min(height, target->height), 32, target->stride,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) return 0;
  SDL_Surface* source = handle->raster;
  SDL_Surface* halved = nullptr;
  // From 400x400 to 90x90 this makes 200, then 100, and stops because 100 is below 180.
  while (source->w >= 2 * out->w && source->h >= 2 * out->h) {
    SDL_Surface* next = Halve(source);
    if (next == nullptr) break;
    // Frees only the previous intermediate copy, never the handle's raster, and only after the
    // next one has been made from it.
    if (halved) SDL_FreeSurface(halved);
    source = halved = next;
  }
  const bool drawn = SDL_SoftStretchLinear(source, nullptr, out, nullptr) == 0;
  if (halved) SDL_FreeSurface(halved);
  SDL_FreeSurface(out);
  if (!drawn && error) *error = MakeError(handle->png + ": " + SDL_GetError());
  return drawn ? 1 : 0;
}

void g_object_unref(RsvgHandle* handle) {
  if (handle->raster) SDL_FreeSurface(handle->raster);
  delete handle;
}

void g_error_free(GError* error) {
  delete[] error->message;
  delete error;
}
