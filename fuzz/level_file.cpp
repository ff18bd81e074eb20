// Fuzz target: level-file text through the level reader. Fails on a crash, a sanitizer report,
// a hang (libFuzzer's -timeout), a refusal whose problems do not name the file and a field (or a
// line and column), and an accepted level that does not survive write -> read unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelDocumentWriter.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) { woffin::fuzz::Fail(std::string(what) + "\n" + detail); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const woffin::LevelDocumentResult read = woffin::ParseLevelDocument(text, "fuzz.json");
  if (!read) {
    if (read.problems.empty()) Fail("refused without a problem", read.error);
    for (const std::string& problem : read.problems)
      // "<field path or line and column>: <what>", both parts present.
      if (problem.find(": ") == std::string::npos || problem.rfind(": ", 0) == 0) Fail("a problem names no field", problem);
    if (read.error.rfind("fuzz.json: ", 0) != 0) Fail("a refusal does not name the file", read.error);
    return 0;
  }
  const std::string written = woffin::WriteLevelDocument(*read.document);
  const woffin::LevelDocumentResult again = woffin::ParseLevelDocument(written, "written.json");
  if (!again) Fail("the written level does not read back", again.error + "\n" + written);
  if (!(*again.document == *read.document)) Fail("the written level reads back different", written);
  return 0;
}
