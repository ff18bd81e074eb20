// posix_spawnp for the browser build, which has no processes: the desktop services start
// "xdg-open URL" to open a link (platform/services/desktop/DesktopAppInfo.cpp); the page opens it
// in a new tab instead. Anything else cannot be started.

#include <emscripten.h>
#include <spawn.h>

#include <cerrno>
#include <cstring>

extern "C" int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const argv[], char* const[]) {
  if (std::strcmp(file, "xdg-open") != 0 || argv[0] == nullptr || argv[1] == nullptr) return ENOSYS;
  MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, argv[1]);
  // No process was made: the reaper's waitpid finds none and returns at once.
  *pid = -1;
  return 0;
}
