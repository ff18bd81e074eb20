#pragma once
// Reading a whole outside file safely: only a regular file is opened for reading (a FIFO, a
// device or a socket in its place is refused without blocking), and its size is bounded.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/JsonReader.h"

namespace woffin {

enum class TextFileStatus { Ok, Missing, NotRegular, TooLarge, Unreadable };

struct TextFile {
  TextFileStatus status = TextFileStatus::Unreadable;
  std::string text;   // the whole content when Ok
  std::string error;  // why it was refused, without the path (empty when Ok)

  bool ok() const { return status == TextFileStatus::Ok; }
};

// Whether a symbolic link at the path is read through (outside files the player names) or
// refused as not a regular file (the files of the game's own data folder, which are never
// followed out of it).
enum class LinkRule { Follow, Refuse };

// Opens without following into a blocking open (O_NONBLOCK), checks with fstat that it is a
// regular file of at most maxBytes, then reads it all.
TextFile ReadTextFile(const std::string& path, std::size_t maxBytes = JsonLimits{}.maxBytes,
                      LinkRule links = LinkRule::Follow);

// A byte of a line of text that a message could not show as it is: a NUL (which would cut the
// message short) or another control character; a tab is not one.
constexpr bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t') || byte == 0x7F;
}
// The column (1-based) of the first control byte of a line; 0 when there is none.
std::size_t FirstControlByteColumn(std::string_view line);

// Reads a file and its JSON, with the position of every value (JsonPositions: these files are
// small settings, and a loader's message about a value names its line and column). On failure
// `error` is "<path>: <why>" (with line and column for a text that does not read), ready to be
// logged or shown as is.
struct JsonFileResult {
  OrderedJson value;
  JsonPositions positions;
  std::string error;
  bool ok() const { return error.empty(); }
};
JsonFileResult ReadJsonFile(const std::string& path, const JsonLimits& limits = {});

}  // namespace woffin
