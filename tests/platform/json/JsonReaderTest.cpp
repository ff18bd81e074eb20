/*
 * Checks the JSON reader from raw text up to typed fields and files. A text goes through ReadJson,
 * which gives either a value or an error with line, column and message, and the limits passed
 * along bound its size, depth, strings and number of values. The field readers then take the
 * member FindMember returned, null included, and report a status while the result goes to an out
 * parameter. The writer's check is held against the reader on the same values, so the two cannot
 * drift apart unnoticed. The last tests read through the file layer, which refuses special files
 * and puts the path before a parse error.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/json/JsonFields.h"
#include "platform/json/JsonReader.h"
#include "platform/json/TextFile.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

// All the opening characters come first, then all the closing ones: a depth of 3 gives "[[[]]]".
// The innermost pair is empty, so the depth is also the number of arrays.
std::string Nested(std::size_t depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

// The text is a std::string so that it can hold NUL bytes. Only a part of the message is kept,
// which leaves the rest of its wording free to change, while line and column must match exactly.
struct RefusedText {
  const char* name;
  std::string text;
  std::size_t line;
  std::size_t column;
  const char* messagePart;
};

class RefusedTextTest : public ::testing::TestWithParam<RefusedText> {};

// The first check has to stop the test, because the lines after it dereference the error. A
// refused text must also leave a null value, so no half-read document reaches a caller.
TEST_P(RefusedTextTest, IsRefusedWithItsPosition) {
  const auto& c = GetParam();
  const auto read = ReadJson(c.text);
  ASSERT_FALSE(read.ok()) << c.name;
  EXPECT_EQ(read.error->line, c.line) << read.error->Describe();
  EXPECT_EQ(read.error->column, c.column) << read.error->Describe();
  EXPECT_NE(read.error->message.find(c.messagePart), std::string::npos) << read.error->Describe();
  EXPECT_TRUE(read.value.is_null());
}

// Columns count from 1 and point at what could not be read. In {"a": 1,} the comma is column 8 and
// the brace that stands where a name was expected is column 9. For "01" the zero is already a
// whole number, so the 1 at column 2 counts as text after the end.
INSTANTIATE_TEST_SUITE_P(
    Syntax, RefusedTextTest,
    ::testing::Values(
        RefusedText{"empty", "", 1, 1, "ends"},
        RefusedText{"trailing comma", "{\"a\": 1,}", 1, 9, "member name"},
        RefusedText{"missing colon", "{\n  \"a\" 1}", 2, 7, "':'"},
        RefusedText{"unclosed", "[1, 2", 1, 6, "ends inside"},
        RefusedText{"trailing text", "{} x", 1, 4, "end of the text"},
        RefusedText{"two values", "1 2", 1, 3, "end of the text"},
        RefusedText{"bare word", "[tru]", 1, 2, "a value"},
        RefusedText{"leading zero", "01", 1, 2, "end of the text"},
        RefusedText{"lone minus", "-", 1, 2, "digit"},
        RefusedText{"dot without digits", "1.", 1, 3, "digit after"},
        RefusedText{"exponent without digits", "1e+", 1, 4, "exponent"},
        RefusedText{"unknown escape", "\"a\\q\"", 1, 4, "unknown escape"},
        RefusedText{"short unicode escape", "\"\\u12\"", 1, 6, "hexadecimal"},
        RefusedText{"raw newline in string", "\"a\nb\"", 1, 3, "control character"},
        RefusedText{"unterminated string", "\"abc", 1, 5, "ends inside a string"}),
    [](const auto& info) {
      // Google Test accepts only letters, digits and underscores in these names, so "trailing
      // comma" becomes "trailing_comma". A new case name may hold spaces but no other punctuation,
      // and must be unique within its group.
      std::string name = info.param.name;
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

// The explicit lengths keep the bytes after the NUL in the string; without them the first text
// would end after its value and be valid JSON. The escaped NUL is refused too, at column 9, just
// past its six characters.
INSTANTIATE_TEST_SUITE_P(
    NulBytes, RefusedTextTest,
    ::testing::Values(
        RefusedText{"after the value", std::string("{\"a\": 1}\0{\"b\": 2}", 17), 1, 9, "NUL byte"},
        RefusedText{"inside a string", std::string("{\"a\": \"x\0y\"}", 12), 1, 9, "NUL byte"},
        RefusedText{"between members", std::string("{\"a\": 1,\0 \"b\": 2}", 17), 1, 9, "NUL byte"},
        RefusedText{"escaped", "[\"\\u0000\"]", 1, 9, "NUL"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

// Bad bytes are reported where their sequence begins, at column 2 right after the quote in most of
// these cases. Surrogate escapes are reported after the escape: six characters from column 2 lead
// to column 8. C0 AF and E0 80 AF are longer spellings of the slash, ED A0 80 encodes a surrogate,
// and F4 90 80 80 lies one past U+10FFFF.
INSTANTIATE_TEST_SUITE_P(
    Utf8, RefusedTextTest,
    ::testing::Values(
        RefusedText{"lone continuation byte", "\"a\x80\"", 1, 3, "UTF-8"},
        RefusedText{"truncated two byte", "\"\xC3\"", 1, 2, "UTF-8"},
        RefusedText{"overlong slash", "\"\xC0\xAF\"", 1, 2, "UTF-8"},
        RefusedText{"overlong three byte", "\"\xE0\x80\xAF\"", 1, 2, "UTF-8"},
        RefusedText{"encoded surrogate", "\"\xED\xA0\x80\"", 1, 2, "UTF-8"},
        RefusedText{"beyond the last code point", "\"\xF4\x90\x80\x80\"", 1, 2, "UTF-8"},
        RefusedText{"byte FF", "\"\xFF\"", 1, 2, "UTF-8"},
        RefusedText{"lone low surrogate escape", "\"\\uDC00\"", 1, 8, "surrogate"},
        RefusedText{"high surrogate escape alone", "\"\\uD800x\"", 1, 8, "surrogate"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

// The refusal comes at the 65th opening bracket however much follows, so a text of 200000 levels
// costs no more stack than one of 65. In the object case each level takes five characters, which
// puts the 65th brace at 64 * 5 + 1 = 321. That text is never closed, yet nesting is reported
// first.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RefusedTextTest,
    ::testing::Values(
        RefusedText{"arrays deeper than the limit", Nested(65, '[', ']'), 1, 65, "nesting"},
        RefusedText{"very deep arrays", Nested(200000, '[', ']'), 1, 65, "nesting"},
        RefusedText{"very deep objects", [] {
                      std::string text;
                      for (int i = 0; i < 100000; ++i) text += "{\"a\":";
                      return text;
                    }(), 1, 64 * 5 + 1, "nesting"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

TEST(JsonReader, NestingUpToTheLimitReads) {
  const auto read = ReadJson(Nested(64, '[', ']'));
  ASSERT_TRUE(read.ok()) << read.error->Describe();
  EXPECT_TRUE(read.value.is_array());
}

// The limits are reset between the groups so that only one is tight at a time. The string limit
// covers member names as well as values. The array itself counts as a value: [1, 2, 3] makes four
// and is refused at a limit of three, while [1, 2] makes exactly three.
TEST(JsonReader, SizeStringAndValueLimitsRefuse) {
  JsonLimits limits;
  limits.maxBytes = 10;
  EXPECT_FALSE(ReadJson("[1, 2, 3, 4, 5]", limits).ok());
  EXPECT_TRUE(ReadJson("[1, 2, 3]", limits).ok());

  limits = JsonLimits{};
  limits.maxStringBytes = 4;
  EXPECT_FALSE(ReadJson("[\"abcdefgh\"]", limits).ok());
  EXPECT_FALSE(ReadJson("{\"abcdefgh\": 1}", limits).ok());
  EXPECT_TRUE(ReadJson("[\"abcd\"]", limits).ok());

  limits = JsonLimits{};
  limits.maxValues = 3;
  EXPECT_FALSE(ReadJson("[1, 2, 3]", limits).ok());
  EXPECT_TRUE(ReadJson("[1, 2]", limits).ok());
}

// The writer's side of the limits agrees with the reader at every edge: a value refused by
// RefusalByLimits is exactly one whose written text ReadJson refuses.
TEST(JsonReader, TheWritersCheckRefusesExactlyWhatTheReaderRefuses) {
  JsonLimits limits;
  limits.maxStringBytes = 8;
  limits.maxDepth = 3;
  limits.maxValues = 6;
  const auto nested = [](int depth) {
    OrderedJson value = 1;
    // The explicit array call matters, because a braced list holding one value can be taken as a
    // plain copy and would then add no level. The number inside adds none either: nested(3) is
    // [[[1]]] and just fits a depth of 3.
    for (int i = 0; i < depth; ++i) value = OrderedJson::array({value});
    return value;
  };
  // Strings are measured in bytes, so five two-byte letters make 10. The array at the limit counts
  // itself and its five elements, six in all. The object with five members also makes six, because
  // names are left out.
  const struct {
    const char* name;
    OrderedJson value;
    const char* refusal;  // nothing: it reads back
  } cases[] = {
      {"a string at the limit", std::string(8, 's'), nullptr},
      {"a string a byte over", std::string(9, 's'), "a string of 9 bytes is longer than the limit of 8"},
      {"two-byte letters over", "\u00e9\u00e9\u00e9\u00e9\u00e9", "a string of 10 bytes is longer than the limit of 8"},
      {"a member name a byte over", {{std::string(9, 'k'), 1}}, "a string of 9 bytes is longer than the limit of 8"},
      {"a NUL in a string", std::string("a\0b", 3), "a string holds a NUL character"},
      {"a NUL in a name", {{std::string("a\0b", 3), 1}}, "a string holds a NUL character"},
      {"nesting at the limit", nested(3), nullptr},
      {"nesting a level over", nested(4), "nesting deeper than 3 levels"},
      {"values at the limit", OrderedJson::array({1, 2, "x", OrderedJson::object(), nullptr}), nullptr},
      {"a value over", OrderedJson::array({1, 2, "x", OrderedJson::object(), nullptr, false}), "more than 6 values"},
      {"names are not values", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t values = 0;
    const auto refusal = RefusalByLimits(c.value, limits, 0, values);
    EXPECT_EQ(refusal.value_or("reads"), c.refusal ? c.refusal : "reads");
    // The same value is written out and read back, so an edge moved on one side alone fails here.
    EXPECT_EQ(ReadJson(c.value.dump(), limits).ok(), !refusal.has_value());
  }
  // A piece checked where it sits in a larger text: inside two arrays, one more fits, two do not.
  std::size_t values = 0;
  // The third argument is the depth already around the piece: 2 + 1 stays within 3, while 2 + 2
  // does not. Even taken together the two pieces hold only five values, so the value limit of 6
  // plays no part.
  EXPECT_EQ(RefusalByLimits(nested(1), limits, 2, values).value_or("reads"), "reads");
  EXPECT_EQ(RefusalByLimits(nested(2), limits, 2, values).value_or("reads"), "nesting deeper than 3 levels");
  // Text that is not UTF-8 could not even be written out: refused before, as the reader would.
  const std::string invalid = "a\xC3\x28";
  // C3 opens a two-byte letter, but 28 cannot continue it. This goes to the string check directly,
  // because dump() throws on invalid UTF-8. The byte is counted from 1.
  EXPECT_EQ(RefusalOfString(invalid, limits).value_or("reads"), "a string holds invalid UTF-8 at byte 2");
  EXPECT_FALSE(ReadJson("\"" + invalid + "\"", limits).ok());
}

// Both members named "z" stay in the document at their own places, and a lookup by name gives the
// first.
TEST(JsonReader, KeepsMemberOrderAndRepeatedNames) {
  const auto read = ReadJson(R"({"z": 1, "a": {"y": true, "b": null}, "z": "again"})");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read.value.dump(), R"({"z":1,"a":{"y":true,"b":null},"z":"again"})");
  EXPECT_EQ(*FindMember(read.value, "z"), 1);
}

TEST(JsonReader, GivesEveryValueTheLineAndColumnWhereItBegins) {
  const std::string text = "{\"a\": [1, {\"b\": \"x\"}],\n  \"c\": {},\n\"d\":\n    -2.5, \"e\": []}";
  JsonReadResult read = ReadJsonWithPositions(text);
  ASSERT_TRUE(read.ok()) << read.error->Describe();
  // Moved whole, as the loaders keep it: the positions still find the values.
  const JsonReadResult kept = std::move(read);
  const OrderedJson& doc = kept.value;
  const struct {
    const OrderedJson* value;
    const char* at;
  } cases[] = {
      {&doc, "line 1, column 1"},
      {FindMember(doc, "a"), "line 1, column 7"},
      {&doc["a"][0], "line 1, column 8"},
      {&doc["a"][1], "line 1, column 11"},
      {FindMember(doc["a"][1], "b"), "line 1, column 17"},
      {FindMember(doc, "c"), "line 2, column 8"},
      {FindMember(doc, "d"), "line 4, column 5"},
      {FindMember(doc, "e"), "line 4, column 16"},
      {nullptr, "line 1, column 1"},  // a member that is missing: the document's place
  };
  for (const auto& c : cases) EXPECT_EQ(kept.positions.Of(c.value).Describe(), c.at) << c.at;
  EXPECT_EQ(kept.positions.At(FindMember(doc, "d")), "line 4, column 5: ");
}

TEST(JsonReader, DecodesEscapesAndKeepsValidUtf8) {
  // In the raw string the backslashes reach the reader untouched. The surrogate pair d83d de00
  // must join into a single letter, which makes the second string equal to the third, written
  // directly in UTF-8.
  const auto read = ReadJson(R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "é中😀"])");
  ASSERT_TRUE(read.ok()) << read.error->Describe();
  EXPECT_EQ(read.value[0], "\"\\/\b\f\n\r\t");
  EXPECT_EQ(read.value[1], "é中😀");
  EXPECT_EQ(read.value[2], "é中😀");
}

struct NumberCase {
  const char* text;
  bool isInteger;
  double value;
};

TEST(JsonReader, ReadsNumbersAndKeepsOverflowForTheFieldReaders) {
  // Whole numbers stay integers from the lowest signed to the highest unsigned 64-bit value; one
  // step beyond either end they become doubles. 2.0 is not an integer despite its value. Too large
  // an exponent reads as infinity instead of failing, and too small a one as zero.
  const NumberCase cases[] = {
      {"0", true, 0},
      {"-7", true, -7},
      {"9223372036854775807", true, 9223372036854775807.0},
      {"18446744073709551615", true, 18446744073709551615.0},
      {"18446744073709551616", false, 18446744073709551616.0},
      {"-9223372036854775809", false, -9223372036854775809.0},
      {"2.5", false, 2.5},
      {"2.0", false, 2.0},
      {"-1.5e3", false, -1500},
      {"1e400", false, HUGE_VAL},
      {"-1e400", false, -HUGE_VAL},
      {"1e-400", false, 0.0},
      {"0.0000e99999", false, 0.0},
  };
  for (const auto& c : cases) {
    const auto read = ReadJson(c.text);
    ASSERT_TRUE(read.ok()) << c.text << ": " << read.error->Describe();
    EXPECT_EQ(read.value.is_number_integer(), c.isInteger) << c.text;
    EXPECT_EQ(read.value.get<double>(), c.value) << c.text;
  }
}

struct IntegerField {
  const char* json;
  FieldStatus status;
  std::int64_t value;
};

TEST(JsonFields, IntegerFieldsRefuseByTypeAndRange) {
  // The range asked for is 0 to 1000. 2.0 is refused for its type, but 1e20 and 1e400 for their
  // size. The highest unsigned value would turn into -1 if it were cast to a signed number before
  // the comparison.
  const IntegerField cases[] = {
      {R"({"n": 12})", FieldStatus::Ok, 12},
      {R"({"n": -3})", FieldStatus::OutOfRange, 0},
      {R"({"n": 1001})", FieldStatus::OutOfRange, 0},
      {R"({"n": 2.0})", FieldStatus::WrongType, 0},
      {R"({"n": 2.5})", FieldStatus::WrongType, 0},
      {R"({"n": 1e20})", FieldStatus::OutOfRange, 0},
      {R"({"n": 1e400})", FieldStatus::OutOfRange, 0},
      {R"({"n": 18446744073709551615})", FieldStatus::OutOfRange, 0},
      {R"({"n": "12"})", FieldStatus::WrongType, 0},
      {R"({"n": null})", FieldStatus::WrongType, 0},
      {R"({"n": [12]})", FieldStatus::WrongType, 0},
      {R"({"m": 12})", FieldStatus::Missing, 0},
  };
  for (const auto& c : cases) {
    const auto read = ReadJson(c.json);
    ASSERT_TRUE(read.ok()) << c.json;
    std::int64_t value = 0;
    EXPECT_EQ(ReadInteger(FindMember(read.value, "n"), 0, 1000, value), c.status) << c.json;
    EXPECT_EQ(value, c.value) << c.json;
  }
}

TEST(JsonFields, NumberBoolAndStringFields) {
  const auto read = ReadJson(R"({"f": 0.5, "big": 1e400, "b": true, "s": "hello", "i": 3})");
  ASSERT_TRUE(read.ok());
  const auto& doc = read.value;
  double number = -1;
  EXPECT_EQ(ReadNumber(FindMember(doc, "f"), 0, 1, number), FieldStatus::Ok);
  EXPECT_EQ(number, 0.5);
  // A whole number is accepted where a number is wanted, though the integer reader does not take
  // 2.0 in return.
  EXPECT_EQ(ReadNumber(FindMember(doc, "i"), 0, 10, number), FieldStatus::Ok);
  EXPECT_EQ(number, 3.0);
  // An overflowed number is infinity, so even the widest finite range refuses it.
  EXPECT_EQ(ReadNumber(FindMember(doc, "big"), -1e308, 1e308, number), FieldStatus::OutOfRange);
  EXPECT_EQ(ReadNumber(FindMember(doc, "f"), 1, 2, number), FieldStatus::OutOfRange);
  EXPECT_EQ(ReadNumber(FindMember(doc, "s"), 0, 1, number), FieldStatus::WrongType);
  bool flag = false;
  EXPECT_EQ(ReadBool(FindMember(doc, "b"), flag), FieldStatus::Ok);
  EXPECT_TRUE(flag);
  EXPECT_EQ(ReadBool(FindMember(doc, "i"), flag), FieldStatus::WrongType);
  std::string text;
  EXPECT_EQ(ReadString(FindMember(doc, "s"), text), FieldStatus::Ok);
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(ReadString(FindMember(doc, "s"), text, 3), FieldStatus::OutOfRange);
  EXPECT_EQ(ReadString(FindMember(doc, "nothing"), text), FieldStatus::Missing);
  // Looking for a member in a string gives null and does not throw, so it reads as missing.
  EXPECT_EQ(FindMember(read.value["s"], "s"), nullptr);
}

TEST(JsonReader, ReadsALargeTableWithItsOrder) {
  std::string text = "{";
  // The names count down, so a reader that sorted them would put another name first. Each row
  // holds five values, about 500000 in all, which the default limits must allow.
  for (int i = 100000; i > 0; --i) {
    text += "\"" + std::to_string(i) + "\": {\"stars\": 3, \"coins\": [1, 2]}";
    if (i > 1) text += ",";
  }
  text += "}";
  const auto read = ReadJson(text);
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.value.size(), 100000u);
  EXPECT_EQ(read.value.begin().key(), "100000");
}

TEST(TextFile, RefusesWhatIsNotARegularFile) {
  testing::TempDirectory dir;
  // Opening a pipe for reading waits for a writer, and none ever comes here.
  const std::string fifo = (dir / "store.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto refused = ReadTextFile(fifo);  // would block forever if it were opened plainly
  EXPECT_EQ(refused.status, TextFileStatus::NotRegular);

  EXPECT_EQ(ReadTextFile("/dev/zero").status, TextFileStatus::NotRegular);
  EXPECT_EQ(ReadTextFile(dir.path().string()).status, TextFileStatus::NotRegular);
  EXPECT_EQ(ReadTextFile((dir / "absent.json").string()).status, TextFileStatus::Missing);
}

TEST(TextFile, BoundsTheSizeAndNamesTheFileInJsonErrors) {
  testing::TempDirectory dir;
  const auto path = dir / "level.json";
  testing::WriteText(path, "{\n  \"a\": 1,\n  \"b\": }\n");
  // The file is 21 bytes long, so a bound of 5 refuses it before its broken JSON matters.
  EXPECT_EQ(ReadTextFile(path.string(), 5).status, TextFileStatus::TooLarge);
  const auto read = ReadJsonFile(path.string());
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error, path.string() + ": line 3, column 8: '}' where a value was expected");

  testing::WriteText(path, "{\"a\": [1, 2]}");
  const auto good = ReadJsonFile(path.string());
  ASSERT_TRUE(good.ok()) << good.error;
  EXPECT_EQ(good.value["a"][1], 2);
}

}  // namespace
}  // namespace woffin
