/*
 * Swaps the running process for a sibling program in the same folder, found through Linux's /proc
 * link to the running executable.
 */
#include "DesktopLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace woffin {

std::string ExecBesideSelf(const std::string& program, char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "this executable cannot be found: " + ec.message();
  const std::string path = (self.parent_path() / program).string();
  argv[0] = const_cast<char*>(path.c_str());
  // On success execv does not return, so reaching the next line means errno holds the reason.
  execv(path.c_str(), argv);
  return path + " cannot be started: " + std::strerror(errno);
}

}  // namespace woffin
