#pragma once
// The game binary is built twice: `woffin-desktop` with the desktop back end (SDL, cairo,
// librsvg, fonts), and `woffin` without it, so that headless runs start without loading the
// hundred-odd libraries only a window needs. `woffin` hands a window or a screenshot over to
// `woffin-desktop` beside it, with the same arguments.

#include <string>

namespace woffin {

// Replaces this process with `program` from this executable's folder, passing `argv` on. Returns
// only when that fails, with the reason.
std::string ExecBesideSelf(const std::string& program, char** argv);

}  // namespace woffin
