// Entry point of every test executable: quiet info lines unless WOFFIN_TEST_LOG is set, so a
// failing test's output shows what matters; and a temporary folder of this run's own, so that
// test programs running at the same time on one machine (both builds, other checkouts) never
// share a scratch file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
  if (std::getenv("WOFFIN_TEST_LOG") == nullptr) woffin::Log::SetMinimumLevel(woffin::LogLevel::Error);
  std::string scratch = (std::filesystem::temp_directory_path() / "woffin-tests-XXXXXX").string();
  const bool ownScratch = ::mkdtemp(scratch.data()) != nullptr;
  if (ownScratch) {
    // Both std::filesystem::temp_directory_path() and testing::TempDir() read these.
    ::setenv("TMPDIR", scratch.c_str(), 1);
    ::setenv("TEST_TMPDIR", scratch.c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  if (ownScratch) {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  }
  return result;
}
