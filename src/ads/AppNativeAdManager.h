#pragma once
// The place in the loading scene where native adverts of the ad network would be managed. The
// game shows none: the component marks the object and has no behaviour.

#include "platform/scene/Component.h"

namespace woffin {

class AppNativeAdManager : public Component {};

}  // namespace woffin
