// woffin-levels format [--check] FILES...: rewrites level files in the canonical layout of
// level_file/LevelDocumentWriter.h. A file that does not read is reported and left as it is.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelDocumentWriter.h"

namespace woffin::levels {

namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file by the text through a temporary file beside it, so a failed write leaves the
// old file whole.
bool WriteWhole(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".format-tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) std::filesystem::remove(temporary, ec);
  return !ec;
}

}  // namespace

int Format(const Arguments& args) {
  bool check = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "--check") check = true;
    else files.push_back(arg);
  }
  if (files.empty()) {
    std::fputs("woffin-levels format: name the level files to format\n", stderr);
    return 2;
  }
  int failed = 0;
  for (const std::string& file : files) {
    const LevelDocumentResult read = ReadLevelDocument(file);
    if (!read) {
      std::printf("%s\n", read.error.c_str());
      ++failed;
      continue;
    }
    const std::string canonical = WriteLevelDocument(*read.document);
    if (ReadWhole(file) == canonical) continue;
    if (check) {
      std::printf("%s: not in the canonical layout\n", file.c_str());
      ++failed;
    } else if (WriteWhole(file, canonical)) {
      std::printf("%s: formatted\n", file.c_str());
    } else {
      std::printf("%s: cannot be written\n", file.c_str());
      ++failed;
    }
  }
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

}  // namespace woffin::levels
