#pragma once
// Runs a shell command line to its end and keeps what it printed (standard output and error
// together) and its exit status: the tests that start the game binary itself use it.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace woffin::testing {

struct CommandRun {
  int status = -1;     // the exit status; -1 when it could not be started or was killed
  std::string output;  // standard output and error together
};

inline CommandRun RunCommandLine(const std::string& commandLine) {
  CommandRun run;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace woffin::testing
