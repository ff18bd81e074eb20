#pragma once
// The one reader of outside JSON text (store files, records, level files, catalogues).
//
// No input can drive it into recursion, an exception or unbounded memory: nesting, total size,
// string length and value count are bounded (JsonLimits); invalid UTF-8, a NUL byte anywhere,
// trailing text and every syntax error are refused with the line and column where reading
// stopped. Objects keep their members in text order and are built by appending, so a table of
// 100,000 members reads in linear time; a repeated member name is kept twice (readers take the
// first, see JsonFields.h).
//
// Numbers: integers that fit int64 (or uint64) are stored as integers; every other number is a
// double. A number whose magnitude exceeds a double (`1e400`) is not a syntax error: it is kept
// as an infinity so that the document still reads and the field that holds it is refused by
// the field readers as out of range, while its neighbours keep their values.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace woffin {

using OrderedJson = nlohmann::ordered_json;

struct JsonLimits {
  std::size_t maxBytes = std::size_t{64} << 20;       // whole text
  std::size_t maxDepth = 64;                          // open arrays and objects at once
  std::size_t maxStringBytes = std::size_t{1} << 20;  // one string or member name, decoded
  std::size_t maxValues = std::size_t{8} << 20;       // every value, container and member name
};

struct JsonError {
  std::size_t line = 0;    // 1-based; 0 when the text as a whole was refused (too large)
  std::size_t column = 0;  // 1-based, in bytes
  std::string message;

  // "line 3, column 7: <message>" (or the message alone when there is no position).
  std::string Describe() const;
};

// Where a value begins in the text: 1-based line and column (in bytes).
struct JsonPosition {
  std::size_t line = 1;
  std::size_t column = 1;
  // "line 3, column 7".
  std::string Describe() const;
};

// Where each value of a document read by ReadJsonWithPositions begins, so that a loader can
// place a message about a value that reads but cannot be used ("line 4, column 12: sdkKey:
// wrong type"). Values are found by address: the document must not be changed meanwhile.
class JsonPositions {
 public:
  // The value's position; the document's own (its first value) for a value it does not know,
  // such as the document moved to another place, or null for a member that is missing.
  JsonPosition Of(const OrderedJson* value) const;
  // "line L, column C: ", to begin a message about the value.
  std::string At(const OrderedJson* value) const { return Of(value).Describe() + ": "; }

 private:
  friend class JsonPositionsBuilder;
  JsonPosition root_;
  std::unordered_map<const OrderedJson*, JsonPosition> positions_;
};

struct JsonReadResult {
  OrderedJson value;               // null when there is an error
  std::optional<JsonError> error;  // set when the text was refused
  JsonPositions positions;         // filled by ReadJsonWithPositions only

  bool ok() const { return !error.has_value(); }
};

// Reads the whole text: exactly one value, surrounded by white space only. Never throws.
JsonReadResult ReadJson(std::string_view text, const JsonLimits& limits = {});
// The same, with the position of every value. The positions point into `value`: move the
// result as a whole (its value keeps its contents' addresses), never copy `value` alone.
JsonReadResult ReadJsonWithPositions(std::string_view text, const JsonLimits& limits = {});

// The writer's side of the limits, for a text that must read back: why ReadJson would refuse
// `value` once written out (dumped), or nothing. Refused: a string or member name longer than
// maxStringBytes or holding a NUL or invalid UTF-8 (which could not even be written out), nesting
// deeper than maxDepth, more than maxValues values.
// `depth` is the number of arrays and objects `value` sits in within the whole text, and
// `values` counts the values checked so far, so that one text can be checked piece by piece.
// The size of the whole text is left to the caller, who has it once it is written out.
std::optional<std::string> RefusalByLimits(const OrderedJson& value, const JsonLimits& limits, std::size_t depth,
                                           std::size_t& values);
// The same for one string or member name.
std::optional<std::string> RefusalOfString(std::string_view text, const JsonLimits& limits);

// Appends a member to an object without looking for an existing one of the same name
// (linear building of large tables; nlohmann's insert searches first).
void AppendMember(OrderedJson& object, std::string name, OrderedJson value);

}  // namespace woffin
