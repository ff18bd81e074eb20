#pragma once
// What every fuzz target checks beyond crashes, sanitizer reports and hangs (libFuzzer's own):
// a refusal must name what it refused, and unreadable text must never be lost. A failed check
// aborts with the reason, which libFuzzer reports as a crash with the input saved.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

#include "platform/log/Log.h"

namespace woffin::fuzz {

[[noreturn]] inline void Fail(const std::string& why) {
  std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
  std::abort();
}

inline void Check(bool condition, const std::string& why) {
  if (!condition) Fail(why);
}

// Every error line logged while it lives must contain one of the given names (a file's path,
// a record's key, a field's name).
class RefusalsNameTheirSubject {
 public:
  explicit RefusalsNameTheirSubject(std::vector<std::string> names) : names_(std::move(names)) {}
  ~RefusalsNameTheirSubject() {
    for (const auto& line : capture_.lines()) {
      if (line.level != LogLevel::Error) continue;
      bool named = false;
      for (const auto& name : names_) named = named || line.text.find(name) != std::string::npos;
      if (!named) Fail("a refusal names no file or field: " + line.text);
    }
  }
  const LogCapture& log() const { return capture_; }

 private:
  std::vector<std::string> names_;
  LogCapture capture_;
};

// A fresh folder for one input, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "woffin-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no temporary folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// True when `text` is in a file of `folder` whose name starts with `prefix`.
inline bool KeptAside(const std::filesystem::path& folder, const std::string& prefix, std::string_view text) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && ReadFile(entry.path()) == text) return true;
  return false;
}

}  // namespace woffin::fuzz
