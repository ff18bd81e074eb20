// Renders one picture of the art folder into a square PNG with the game's own rasteriser
// (PictureLibrary: librsvg and cairo, straight alpha), so the icon sizes the desktop needs come
// from the same SVG and look the same as the game draws it. The build runs it for the hicolor
// icon sizes; it is not installed.
//
//   woffin-render-icon ART_ROOT PICTURE_ID SIZE OUT.png

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/sdl/Pictures.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: woffin-render-icon ART_ROOT PICTURE_ID SIZE OUT.png\n");
    return 2;
  }
  const std::string size_text = argv[3];
  int size = 0;
  const auto [end, ec] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  if (ec != std::errc() || end != size_text.data() + size_text.size() || size < 1 || size > 4096) {
    std::fprintf(stderr, "woffin-render-icon: SIZE must be a whole number of pixels from 1 to 4096, not %s\n", argv[3]);
    return 2;
  }
  woffin::PictureLibrary pictures(argv[1]);
  SDL_Surface* surface = pictures.Rasterize(argv[2], size, size);
  if (surface == nullptr) {
    std::fprintf(stderr, "woffin-render-icon: cannot draw %s from %s\n", argv[2], argv[1]);
    return 1;
  }
  const int saved = IMG_SavePNG(surface, argv[4]);
  SDL_FreeSurface(surface);
  if (saved != 0) {
    std::fprintf(stderr, "woffin-render-icon: cannot write %s: %s\n", argv[4], SDL_GetError());
    return 1;
  }
  return 0;
}
