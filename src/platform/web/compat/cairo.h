// The few cairo calls of the SDL back end's picture pipeline (platform/sdl/Pictures.cpp), for the
// browser build, where cairo cannot be built: an image surface over the caller's pixels and a
// drawing context that remembers its scale. What draws into it is librsvg/rsvg.h beside this.
#pragma once

enum cairo_format_t { CAIRO_FORMAT_ARGB32 = 0 };

struct cairo_surface_t {
  unsigned char* data;
  int width, height, stride;
};

struct cairo_t {
  cairo_surface_t* target;
  double scaleX = 1, scaleY = 1;
};

inline cairo_surface_t* cairo_image_surface_create_for_data(unsigned char* data, cairo_format_t, int width,
                                                            int height, int stride) {
  return new cairo_surface_t{data, width, height, stride};
}
inline cairo_t* cairo_create(cairo_surface_t* target) { return new cairo_t{target}; }
inline void cairo_scale(cairo_t* cr, double x, double y) {
  cr->scaleX *= x;
  cr->scaleY *= y;
}
inline void cairo_destroy(cairo_t* cr) { delete cr; }
inline void cairo_surface_flush(cairo_surface_t*) {}
inline void cairo_surface_destroy(cairo_surface_t* surface) { delete surface; }
