/*
 * Turns a refused text into the discarded value, so callers have one result to test.
 */
#include "platform/stores/OrderedJson.h"

namespace woffin {

OrderedJson ParseOrderedJson(std::string_view text) {
  auto read = ReadJson(text);
  if (!read.ok()) return OrderedJson(OrderedJson::value_t::discarded);
  return std::move(read.value);
}

}  // namespace woffin
