/*
 * Answers device queries from the operating system and passes links to a separate opener process.
 * OpenLink filters its argument through IsOpenableLink before spawning, then leaves a detached
 * thread to wait for the child, so the caller does not block until the opener ends. Quit just
 * forwards to the handler given to SetQuitHandler and does no more than log when there is none.
 */
#include "platform/services/desktop/DesktopAppInfo.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/log/Log.h"

extern char** environ;

namespace woffin {

DesktopAppInfo::DesktopAppInfo(std::string version, std::string identifier, bool offline)
    : version_(std::move(version)), identifier_(std::move(identifier)), offline_(offline) {}

std::string DesktopAppInfo::deviceModel() const {
  utsname names{};
  if (uname(&names) != 0) return "desktop";
  return std::string(names.sysname) + " " + names.machine;
}

std::string DesktopAppInfo::deviceName() const {
  // The buffer is zeroed and its last byte withheld from gethostname, so a name cut at 255
  // characters still ends in a null.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return "desktop";
  return host;
}

NetworkReachability DesktopAppInfo::internetReachability() const {
  return offline_ ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

bool DesktopAppInfo::IsOpenableLink(std::string_view url) {
  const bool allowedScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  // Taking the bytes as unsigned keeps UTF-8 bytes from 0x80 up from comparing as negative and
  // being refused as control characters.
  const bool plain = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  return allowedScheme && plain;
}

void DesktopAppInfo::OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) {
    Log::Warning("link not opened (scheme not allowed or malformed): " + std::string(url));
    return;
  }
  std::string program = "xdg-open";
  std::string argument(url);
  // The spawn call wants mutable, null-terminated argument pointers, so both strings are local
  // copies that outlive the call.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno, and the program is looked up in PATH.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Warning("cannot start xdg-open for " + argument + ": " + std::strerror(error));
    return;
  }
  Log::Info("opening " + argument);
  // Reap the opener when it ends so it leaves no zombie behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

void DesktopAppInfo::Quit() {
  Log::Info("quit requested");
  if (quit_) quit_();
}

}  // namespace woffin
