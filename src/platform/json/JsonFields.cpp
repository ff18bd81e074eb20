/*
 * Looks up members of a JSON object and reads them as checked values. FindMember's result goes
 * straight into a reader, which reports a null pointer as Missing, so callers need no test between
 * the two. A reader changes `out` only when it returns Ok, so a default placed there survives any
 * failure.
 */
#include "platform/json/JsonFields.h"

#include <cmath>

namespace woffin {

std::string_view DescribeFieldStatus(FieldStatus status) {
  switch (status) {
    case FieldStatus::Ok: return "ok";
    case FieldStatus::Missing: return "missing";
    case FieldStatus::WrongType: return "wrong type";
    case FieldStatus::OutOfRange: return "out of range";
  }
  return "unknown";
}

// Scans in stored order and returns the first match. The pointer leads into `object` and is good
// only while that stays alive and unchanged.
const OrderedJson* FindMember(const OrderedJson& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, value] : object.get_ref<const OrderedJson::object_t&>())
    if (key == name) return &value;
  return nullptr;
}

FieldStatus ReadInteger(const OrderedJson* value, std::int64_t min, std::int64_t max,
                        std::int64_t& out) {
  if (value == nullptr) return FieldStatus::Missing;
  // Tested first because is_number_integer is also true for unsigned values.
  if (value->is_number_unsigned()) {
    const auto v = value->get<std::uint64_t>();
    // A negative max cast to unsigned would become huge and let everything through, so it is
    // refused beforehand.
    if (max < 0 || v > static_cast<std::uint64_t>(max)) return FieldStatus::OutOfRange;
    if (static_cast<std::int64_t>(v) < min) return FieldStatus::OutOfRange;
    out = static_cast<std::int64_t>(v);
    return FieldStatus::Ok;
  }
  if (value->is_number_integer()) {
    const auto v = value->get<std::int64_t>();
    if (v < min || v > max) return FieldStatus::OutOfRange;
    out = v;
    return FieldStatus::Ok;
  }
  if (value->is_number_float()) {
    // An integer written too large for int64 reads as a double: refuse it by range, not type.
    const double v = value->get<double>();
    if (std::isinf(v)) return FieldStatus::OutOfRange;
    // 1e19 gives OutOfRange; 1.5 and 2.0 give WrongType.
    const bool hugeInteger = v == std::trunc(v) && std::fabs(v) >= 9.2e18;
    return hugeInteger ? FieldStatus::OutOfRange : FieldStatus::WrongType;
  }
  return FieldStatus::WrongType;
}

FieldStatus ReadNumber(const OrderedJson* value, double min, double max, double& out) {
  if (value == nullptr) return FieldStatus::Missing;
  if (!value->is_number()) return FieldStatus::WrongType;
  const double v = value->get<double>();
  // NaN compares false with both bounds and would pass without the finite check.
  if (!std::isfinite(v) || v < min || v > max) return FieldStatus::OutOfRange;
  out = v;
  return FieldStatus::Ok;
}

FieldStatus ReadBool(const OrderedJson* value, bool& out) {
  if (value == nullptr) return FieldStatus::Missing;
  if (!value->is_boolean()) return FieldStatus::WrongType;
  out = value->get<bool>();
  return FieldStatus::Ok;
}

FieldStatus ReadString(const OrderedJson* value, std::string& out, std::size_t maxBytes) {
  if (value == nullptr) return FieldStatus::Missing;
  if (!value->is_string()) return FieldStatus::WrongType;
  const auto& text = value->get_ref<const std::string&>();
  // Counts bytes, not characters: "é" in UTF-8 takes two.
  if (text.size() > maxBytes) return FieldStatus::OutOfRange;
  out = text;
  return FieldStatus::Ok;
}

}  // namespace woffin
