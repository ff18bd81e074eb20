// Entry point of every test executable: quiet info lines unless WOFFIN_TEST_LOG is set, so a
// failing test's output shows what matters.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
  if (std::getenv("WOFFIN_TEST_LOG") == nullptr) woffin::Log::SetMinimumLevel(woffin::LogLevel::Error);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
