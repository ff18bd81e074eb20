#pragma once
// Typed reads of single values from a document made by ReadJson. Each read says why a value was
// refused, so that a loader can name the field, keep that field's default and go on.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"

namespace woffin {

enum class FieldStatus { Ok, Missing, WrongType, OutOfRange };

// "missing", "wrong type", "out of range" ("ok" for Ok).
std::string_view DescribeFieldStatus(FieldStatus status);

// The first member of that name, or null when `object` is not an object or lacks it.
const OrderedJson* FindMember(const OrderedJson& object, std::string_view name);

// An integer number (no fraction, no exponent form that is not integral) within [min, max].
// 2.0 is a wrong type; 1e400 or 2^63 are out of range for int64 fields.
FieldStatus ReadInteger(const OrderedJson* value, std::int64_t min, std::int64_t max,
                        std::int64_t& out);
// Any finite number within [min, max].
FieldStatus ReadNumber(const OrderedJson* value, double min, double max, double& out);
FieldStatus ReadBool(const OrderedJson* value, bool& out);
// A string of at most maxBytes bytes.
FieldStatus ReadString(const OrderedJson* value, std::string& out,
                       std::size_t maxBytes = std::size_t{1} << 20);

}  // namespace woffin
