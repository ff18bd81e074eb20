// The librsvg calls of the SDL back end's picture pipeline (platform/sdl/Pictures.cpp), for the
// browser build, which has no librsvg: each picture was rendered at build time by the native
// pipeline (scripts/web) into a PNG beside a note that stands in for its SVG file. A handle reads
// the note's natural size; drawing scales the PNG into the cairo surface (platform/web/Rasters.cpp).
#pragma once

#include "../cairo.h"

using gdouble = double;
using gboolean = int;
struct GError {
  char* message;
};

struct RsvgRectangle {
  double x, y, width, height;
};

struct _RsvgHandle;
using RsvgHandle = _RsvgHandle;

RsvgHandle* rsvg_handle_new_from_file(const char* path, GError** error);
gboolean rsvg_handle_get_intrinsic_size_in_pixels(RsvgHandle* handle, gdouble* width, gdouble* height);
gboolean rsvg_handle_render_document(RsvgHandle* handle, cairo_t* cr, const RsvgRectangle* viewport, GError** error);
void g_object_unref(RsvgHandle* handle);
void g_error_free(GError* error);
