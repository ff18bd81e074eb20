/*
 * Turns UTF-8 text into an OrderedJson tree under limits on size, depth, value count and string
 * length, and checks trees already in memory against the same limits. Read drives one Reader,
 * whose loop moves a single byte position forward, places each value as soon as it is read, and on
 * the first fault records a message with its line and column. When positions are wanted, the
 * reader also notes where each value starts, and a second walk over the finished tree pairs those
 * starts with the values' addresses. That pairing holds only while both passes visit values in the
 * same order. RefusalByLimits counts values and nesting as the reader does, so the two must change
 * together.
 */
#include "platform/json/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace woffin {

namespace {

// The length of a well-formed UTF-8 sequence of two to four bytes at `at` of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  // Past the end this gives 0, which is not a continuation byte, so a sequence cut off by the end
  // of the text yields length 0 without a separate bounds check.
  const auto byte = [&](std::size_t i) -> unsigned {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
  const unsigned b0 = byte(0);
  // C0 and C1 are left out because they could only begin overlong forms of ASCII. A lead byte
  // above F4, a stray continuation byte and plain ASCII all fall through to 0, so callers handle
  // bytes below 0x80 first.
  if (b0 >= 0xC2 && b0 <= 0xDF) return continuation(1) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const unsigned b1 = byte(1);
    if (b0 == 0xE0 && b1 < 0xA0) return 0;  // overlong
    if (b0 == 0xED && b1 > 0x9F) return 0;  // a surrogate
    return continuation(1) && continuation(2) ? 3 : 0;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const unsigned b1 = byte(1);
    if (b0 == 0xF0 && b1 < 0x90) return 0;  // overlong
    if (b0 == 0xF4 && b1 > 0x8F) return 0;  // beyond U+10FFFF
    return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

// A parser with an explicit stack of open containers: nesting costs heap, bounded by the depth
// limit, never the call stack.
class Reader {
 public:
  // Keeps a view of the text and a reference to the limits, so both must outlive the reader.
  // Nothing resets the position, counters or error, so one reader serves one Run.
  Reader(std::string_view text, const JsonLimits& limits, bool keepPositions)
      : text_(text), limits_(limits), keepPositions_(keepPositions) {}

  // The start of every value placed, in the order placed (the document's pre-order).
  std::vector<JsonPosition>& starts() { return starts_; }

  JsonReadResult Run() {
    JsonReadResult result;
    if (text_.size() > limits_.maxBytes) {
      result.error = JsonError{0, 0,
                               "text of " + std::to_string(text_.size()) +
                                   " bytes is larger than the limit of " +
                                   std::to_string(limits_.maxBytes)};
      return result;
    }
    if (!Parse()) {
      result.error = std::move(error_);
      return result;
    }
    result.value = std::move(root_);
    return result;
  }

 private:
  // Alternates between two states: expectValue true means a value must come next, false means a
  // value has just ended and a comma, a closing bracket or the end of the text must follow. For
  // [1,2] it opens the array, places 1, takes the comma, places 2, then pops the array on ']' and
  // leaves the loop because nothing is open.
  bool Parse() {
    bool expectValue = true;
    for (;;) {
      if (expectValue) {
        SkipSpace();
        if (AtEnd()) return Fail("the text ends where a value was expected");
        const char c = text_[pos_];
        // Noted before the value is read, so a container's start precedes those of its members,
        // which is the order JsonPositionsBuilder relies on. Columns count bytes from 1, not
        // characters.
        if (keepPositions_) starts_.push_back(JsonPosition{line_, pos_ - lineStart_ + 1});
        if (c == '{' || c == '[') {
          // Tested before opening, so with maxDepth 2 the text [[ is accepted and a third bracket
          // is refused at its own position.
          if (open_.size() >= limits_.maxDepth)
            return Fail("nesting deeper than " + std::to_string(limits_.maxDepth) + " levels");
          ++pos_;
          if (!Open(c == '{' ? OrderedJson::object() : OrderedJson::array())) return false;
          SkipSpace();
          // An empty container is closed here, the one place where a closing bracket may follow an
          // opening one directly. After a comma a value or member name is required, so [1,] and
          // {"a":1,} are both refused.
          if (!AtEnd() && text_[pos_] == (c == '{' ? '}' : ']')) {
            ++pos_;
            open_.pop_back();
            expectValue = false;
          } else if (c == '{' && !ReadKey()) {
            return false;
          }
          // expectValue is still true for a container with content, so the next turn reads its
          // first element, or the value after the key just read.
          continue;
        }
        OrderedJson scalar;
        if (!ReadScalar(scalar)) return false;
        if (!Place(std::move(scalar))) return false;
        expectValue = false;
        continue;
      }
      // The root value is complete once no container is open; only white space may follow it.
      if (open_.empty()) break;
      SkipSpace();
      if (AtEnd()) return Fail("the text ends inside an array or object");
      const bool inObject = open_.back()->is_object();
      const char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        if (inObject && !ReadKey()) return false;
        expectValue = true;
      } else if (c == (inObject ? '}' : ']')) {
        ++pos_;
        open_.pop_back();
      } else {
        return Unexpected(inObject ? "',' or '}'" : "',' or ']'");
      }
    }
    SkipSpace();
    if (!AtEnd()) return Unexpected("the end of the text");
    return true;
  }

  // Leaves the decoded name in key_ and the position just after the colon. PlaceValue takes the
  // name from there when the member's value is placed.
  bool ReadKey() {
    SkipSpace();
    if (AtEnd() || text_[pos_] != '"') return Unexpected("a member name in double quotes");
    if (!ReadString(key_)) return false;
    SkipSpace();
    if (AtEnd() || text_[pos_] != ':') return Unexpected("':' after the member name");
    ++pos_;
    return true;
  }

  bool ReadScalar(OrderedJson& out) {
    const char c = text_[pos_];
    if (c == '"') {
      std::string value;
      if (!ReadString(value)) return false;
      out = std::move(value);
      return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumberValue(out);
    if (Literal("true")) {
      out = true;
      return true;
    }
    if (Literal("false")) {
      out = false;
      return true;
    }
    if (Literal("null")) {
      out = nullptr;
      return true;
    }
    return Unexpected("a value");
  }

  // Compares only the word itself. In "truest" the word true is taken, and the leftover 's' is
  // then refused by the check for what may follow a value.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Scans the number by JSON's grammar first, then converts exactly the scanned characters.
  // Integers become int64, or uint64 when too large for that; a fraction, an exponent or a still
  // larger integer becomes a double, so 2.0 is not stored as an integer.
  bool ReadNumberValue(OrderedJson& out) {
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    if (AtEnd() || !IsDigit(text_[pos_])) return Unexpected("a digit");
    std::size_t integerDigits = 0;  // significant digits before the point
    // A leading zero ends the integer part: in 01 the number is 0 and the 1 is refused by whatever
    // is expected next. integerDigits stays 0 here, which the range handling below depends on.
    if (text_[pos_] == '0') {
      ++pos_;
    } else {
      while (!AtEnd() && IsDigit(text_[pos_])) {
        ++integerDigits;
        ++pos_;
      }
    }
    bool integral = true;
    std::size_t leadingFractionZeros = 0;
    bool fractionNonZero = false;
    if (!AtEnd() && text_[pos_] == '.') {
      integral = false;
      ++pos_;
      if (AtEnd() || !IsDigit(text_[pos_])) return Unexpected("a digit after '.'");
      while (!AtEnd() && IsDigit(text_[pos_])) {
        if (text_[pos_] != '0') fractionNonZero = true;
        if (!fractionNonZero) ++leadingFractionZeros;
        ++pos_;
      }
    }
    long long exponent = 0;
    if (!AtEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      integral = false;
      ++pos_;
      bool negative = false;
      if (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) negative = text_[pos_++] == '-';
      if (AtEnd() || !IsDigit(text_[pos_])) return Unexpected("a digit in the exponent");
      while (!AtEnd() && IsDigit(text_[pos_])) {
        // Digits past this bound are consumed but ignored. The value can reach at most
        // 9,999,999,999, so a very long exponent cannot overflow the long long.
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (text_[pos_] - '0');
        ++pos_;
      }
      if (negative) exponent = -exponent;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (integral) {
      std::int64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc{}) {
        out = value;
        return true;
      }
      std::uint64_t unsignedValue = 0;
      // Reached when int64 overflows: 9223372036854775808 fits here as unsigned. A negative number
      // skips this and goes on to the double, as does anything above the uint64 range.
      if (*first != '-' && std::from_chars(first, last, unsignedValue).ec == std::errc{}) {
        out = unsignedValue;
        return true;
      }
    }
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars reports too large and too small with the same code and leaves value unset, so the
    // decimal magnitude decides. 1e400 has one integer digit, giving 1 + 400 = 401 and an
    // infinity; 1e-400 gives -399 and zero; 0.0001e400 has three leading fraction zeros, giving
    // 397 and an infinity.
    if (ec == std::errc::result_out_of_range) {
      // Beyond a double: keep an infinity (too large) or zero (too small) with its sign, so
      // that the field readers refuse or accept it by range.
      const long long magnitude = integerDigits > 0
                                      ? static_cast<long long>(integerDigits) + exponent
                                      : exponent - static_cast<long long>(leadingFractionZeros);
      const bool zero = integerDigits == 0 && !fractionNonZero;
      const double size = (!zero && magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
      value = *first == '-' ? -size : size;
    } else if (ec != std::errc{} || ptr != last) {
      return Fail("unreadable number");
    }
    out = value;
    return true;
  }

  // Reads a string starting at its opening quote, decoding escapes and checking UTF-8.
  bool ReadString(std::string& out) {
    out.clear();
    ++pos_;  // the opening quote
    for (;;) {
      if (AtEnd()) return Fail("the text ends inside a string");
      // Runs before the closing quote is looked at, so a string of exactly maxStringBytes passes
      // and one byte more is refused. The limit applies to decoded bytes, and to member names as
      // well as values.
      if (out.size() > limits_.maxStringBytes)
        return Fail("string longer than " + std::to_string(limits_.maxStringBytes) + " bytes");
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c == '\\') {
        if (!ReadEscape(out)) return false;
        continue;
      }
      if (c == 0) return Fail("NUL byte in a string");
      // Raw newlines are refused here too, so a string never spans lines and SkipSpace is the only
      // place that has to count them.
      if (c < 0x20) return Fail("control character in a string (it must be escaped)");
      if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++pos_;
        continue;
      }
      const std::size_t length = Utf8SequenceLength(text_, pos_);
      if (length == 0) return Fail("invalid UTF-8");
      out.append(text_.substr(pos_, length));
      pos_ += length;
    }
  }

  bool ReadEscape(std::string& out) {
    ++pos_;  // the backslash
    if (AtEnd()) return Fail("the text ends inside an escape");
    const char c = text_[pos_++];
    switch (c) {
      case '"': out.push_back('"'); return true;
      case '\\': out.push_back('\\'); return true;
      case '/': out.push_back('/'); return true;
      case 'b': out.push_back('\b'); return true;
      case 'f': out.push_back('\f'); return true;
      case 'n': out.push_back('\n'); return true;
      case 'r': out.push_back('\r'); return true;
      case 't': out.push_back('\t'); return true;
      case 'u': break;
      // Steps back so that the reported column is that of the unknown letter, not the character
      // after it.
      default: --pos_; return Fail("unknown escape");
    }
    std::uint32_t code = 0;
    if (!ReadHex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("a lone low surrogate escape");
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u") return Fail("a high surrogate escape without its pair");
      pos_ += 2;
      std::uint32_t low = 0;
      if (!ReadHex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate escape without its pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    // Refused like a raw NUL byte, so no string or member name that was read contains one.
    if (code == 0) return Fail("NUL character escape in a string");
    AppendUtf8(out, code);
    return true;
  }

  bool ReadHex4(std::uint32_t& code) {
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return Fail("the text ends inside an escape");
      const char h = text_[pos_];
      unsigned digit = 0;
      if (h >= '0' && h <= '9') digit = static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') digit = static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') digit = static_cast<unsigned>(h - 'A' + 10);
      else return Fail("a hexadecimal digit was expected in a \\u escape");
      code = code * 16 + digit;
      ++pos_;
    }
    return true;
  }

  // Expects a code point up to 0x10FFFF that is not a surrogate; ReadEscape has ruled out the
  // rest, so the output is well-formed UTF-8.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  // Puts a finished value into the innermost open container (or makes it the root).
  OrderedJson* PlaceValue(OrderedJson value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    OrderedJson& parent = *open_.back();
    if (parent.is_array()) {
      auto& items = parent.get_ref<OrderedJson::array_t&>();
      items.push_back(std::move(value));
      return &items.back();
    }
    auto& members = parent.get_ref<OrderedJson::object_t&>();
    // Appends without searching for the name, so a repeated name stays as a second member in text
    // order, and a large object costs no lookup per member. key_ is used up here, before a nested
    // object's own keys overwrite it.
    members.emplace_back(std::move(key_), std::move(value));
    return &members.back().second;
  }
  bool Place(OrderedJson value) {
    // Counted before placing, so the tree never holds more than maxValues values.
    if (!CountValue()) return false;
    PlaceValue(std::move(value));
    return true;
  }
  // A container stays where it was placed while open: only its own members are added to it.
  bool Open(OrderedJson container) {
    if (!CountValue()) return false;
    open_.push_back(PlaceValue(std::move(container)));
    return true;
  }
  bool CountValue() {
    if (++values_ > limits_.maxValues)
      return Fail("more than " + std::to_string(limits_.maxValues) + " values");
    return true;
  }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        // The start of the current line is kept as a byte offset, so Fail gets the column by
        // subtraction and nothing has to track columns as the position moves.
        lineStart_ = pos_ + 1;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++pos_;
    }
  }

  // Names the byte at the current position, so it must be called before moving past it. Bytes
  // outside printable ASCII are given as numbers, which keeps the message readable: a leading byte
  // order mark shows as "byte 239".
  bool Unexpected(const std::string& expected) {
    if (AtEnd()) return Fail("the text ends where " + expected + " was expected");
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == 0) return Fail("NUL byte where " + expected + " was expected");
    std::string seen;
    if (c >= 0x20 && c < 0x7F) seen = std::string("'") + static_cast<char>(c) + "'";
    else seen = "byte " + std::to_string(c);
    return Fail(seen + " where " + expected + " was expected");
  }

  // Always returns false, so a caller can record the fault and stop in one statement. The place
  // reported is wherever the position stands at the call.
  bool Fail(std::string message) {
    error_ = JsonError{line_, pos_ - lineStart_ + 1, std::move(message)};
    return false;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  bool AtEnd() const { return pos_ >= text_.size(); }

  std::string_view text_;
  const JsonLimits& limits_;
  bool keepPositions_;
  std::vector<JsonPosition> starts_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::size_t lineStart_ = 0;
  std::size_t values_ = 0;
  OrderedJson root_;
  // Pointers into the tree under root_, innermost container last. Its size is the current nesting
  // depth.
  std::vector<OrderedJson*> open_;
  std::string key_;
  JsonError error_;
};

}  // namespace

// Gives each value of a read document the start recorded for it: the reader records starts in
// the order it places values, which is the order of a depth-first walk of the document.
class JsonPositionsBuilder {
 public:
  // Needs the tree exactly as the reader built it. Entries are keyed by address, so they hold for
  // values that stay in place: moving the document keeps its members where they are, while copying
  // it or adding members can give them other addresses.
  static void Build(const OrderedJson& root, const std::vector<JsonPosition>& starts, JsonPositions& out) {
    if (starts.empty()) return;
    out.root_ = starts.front();
    out.positions_.reserve(starts.size());
    std::size_t next = 0;
    std::vector<const OrderedJson*> pending{&root};
    while (!pending.empty() && next < starts.size()) {
      const OrderedJson* value = pending.back();
      pending.pop_back();
      out.positions_.emplace(value, starts[next++]);
      const std::size_t first = pending.size();
      if (value->is_object()) {
        for (const auto& member : value->get_ref<const OrderedJson::object_t&>()) pending.push_back(&member.second);
      } else if (value->is_array()) {
        for (const auto& item : value->get_ref<const OrderedJson::array_t&>()) pending.push_back(&item);
      }
      // The stack is taken from its end, so the children are reversed to bring the first one out
      // first. For [1,{"a":2},3] the walk visits the array, 1, the object, 2, then 3, matching the
      // recorded starts.
      std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    }
  }
};

std::string JsonPosition::Describe() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Null or an unknown address gives the start of the document. That also covers the root value
// itself, whose address can change when the result is moved.
JsonPosition JsonPositions::Of(const OrderedJson* value) const {
  if (value == nullptr) return root_;
  const auto found = positions_.find(value);
  return found == positions_.end() ? root_ : found->second;
}

std::string JsonError::Describe() const {
  if (line == 0) return message;
  return JsonPosition{line, column}.Describe() + ": " + message;
}

namespace {

JsonReadResult Read(std::string_view text, const JsonLimits& limits, bool keepPositions) {
  try {
    Reader reader(text, limits, keepPositions);
    JsonReadResult result = reader.Run();
    // Built from result.value, after the tree has left the reader, because the addresses of the
    // final tree are what callers look up.
    if (keepPositions && result.ok()) JsonPositionsBuilder::Build(result.value, reader.starts(), result.positions);
    // Running out of memory, in parsing or in building positions, becomes an ordinary error
    // result; the partly built tree is dropped.
    return result;
  } catch (const std::bad_alloc&) {
    JsonReadResult result;
    result.error = JsonError{0, 0, "out of memory while reading"};
    return result;
  }
}

}  // namespace

JsonReadResult ReadJson(std::string_view text, const JsonLimits& limits) { return Read(text, limits, false); }

JsonReadResult ReadJsonWithPositions(std::string_view text, const JsonLimits& limits) {
  return Read(text, limits, true);
}

// Applies the reader's rules for string content to text already decoded. Control characters other
// than NUL pass, since the reader accepts them when escaped. The byte in the message counts from
// 1.
std::optional<std::string> RefusalOfString(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxStringBytes)
    return "a string of " + std::to_string(text.size()) + " bytes is longer than the limit of " +
           std::to_string(limits.maxStringBytes);
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == 0) return std::string("a string holds a NUL character");
    if (c < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return "a string holds invalid UTF-8 at byte " + std::to_string(at + 1);
    at += length;
  }
  return std::nullopt;
}

namespace {

// One more value, and what it holds unless it is an array or an object. The reader counts every
// value (containers too, member names not).
std::optional<std::string> RefusalOfOneValue(const OrderedJson& value, const JsonLimits& limits, std::size_t& values) {
  if (++values > limits.maxValues) return "more than " + std::to_string(limits.maxValues) + " values";
  if (value.is_string()) return RefusalOfString(value.get_ref<const std::string&>(), limits);
  return std::nullopt;
}

}  // namespace

// Returns the reason for refusal, or nothing when the value fits. depth is the number of
// containers already open around the value, and values is a running count that the caller can
// carry over several calls, so that parts of one document share one limit.
std::optional<std::string> RefusalByLimits(const OrderedJson& value, const JsonLimits& limits, std::size_t depth,
                                           std::size_t& values) {
  // Most stored values hold no other: no walk to set up.
  if (!value.is_structured()) return RefusalOfOneValue(value, limits, values);
  // Each container with the number of arrays and objects open around it when it opens.
  std::vector<std::pair<const OrderedJson*, std::size_t>> pending{{&value, depth}};
  while (!pending.empty()) {
    // Copied out before the pop, which destroys the entry. Members come off the stack last first,
    // so when several limits are broken, the one reported need not be the first in document order.
    const auto [at, around] = pending.back();
    pending.pop_back();
    if (auto why = RefusalOfOneValue(*at, limits, values)) return why;
    if (!at->is_structured()) continue;
    // The same comparison as in the reader: with maxDepth 2 and depth 0, an array within an array
    // passes and a third level is refused. An empty container counts as a level too.
    if (around >= limits.maxDepth) return "nesting deeper than " + std::to_string(limits.maxDepth) + " levels";
    if (at->is_object()) {
      for (const auto& [name, member] : at->get_ref<const OrderedJson::object_t&>()) {
        if (auto why = RefusalOfString(name, limits)) return why;
        pending.emplace_back(&member, around + 1);
      }
    } else {
      for (const auto& item : at->get_ref<const OrderedJson::array_t&>()) pending.emplace_back(&item, around + 1);
    }
  }
  return std::nullopt;
}

// The object must already be one, as get_ref throws for another type. An existing member of the
// same name is neither looked for nor replaced, so the new one is added after it.
void AppendMember(OrderedJson& object, std::string name, OrderedJson value) {
  object.get_ref<OrderedJson::object_t&>().emplace_back(std::move(name), std::move(value));
}

}  // namespace woffin
