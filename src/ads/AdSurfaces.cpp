/*
 * Holds the one installed set of advert surfaces, with a do-nothing static behind it.
 */
#include "ads/AdSurfaces.h"

namespace woffin {

namespace {
IAdSurfaces* gSurfaces = nullptr;
}  // namespace

IAdSurfaces& AdSurfaces::current() {
  static IAdSurfaces standIn;
  return gSurfaces ? *gSurfaces : standIn;
}

void AdSurfaces::Use(IAdSurfaces* surfaces) { gSurfaces = surfaces; }

}  // namespace woffin
