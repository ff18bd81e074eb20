#pragma once
// JSON with member order kept, read and built in linear time. nlohmann's ordered_json looks up
// every member it inserts (a linear search), so reading or building an object with thousands
// of members (a level table) would take quadratic time; these helpers append instead.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace woffin {

using OrderedJson = nlohmann::ordered_json;

// Parses the whole text (nothing may follow the value). A value that is_discarded() on any
// error. Objects keep their members in text order; a repeated member name is kept twice.
OrderedJson ParseOrderedJson(std::string_view text);

// Appends a member to an object without looking for an existing one of the same name.
void AppendMember(OrderedJson& object, std::string name, OrderedJson value);

}  // namespace woffin
