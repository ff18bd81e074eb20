#pragma once
// The stores read their files through the one JSON reading layer (platform/json).

#include <string_view>

#include "platform/json/JsonReader.h"

namespace woffin {

// Parses the whole text; a value that is_discarded() when the text is refused.
OrderedJson ParseOrderedJson(std::string_view text);

}  // namespace woffin
