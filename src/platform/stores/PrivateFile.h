#pragma once
// Files of the player's data folder are the player's alone: created 0600 whatever the umask,
// and narrowed to 0600 when they already existed with wider rights. For the stores' own files
// see AtomicFile.h; this is for the other files kept there (logs, event lines).

#include <filesystem>
#include <string>

namespace woffin {

// Opens `path` for appending (created when missing) as a descriptor with mode 0600, never
// following a symbolic link and refusing anything but a regular file. -1 with `error` set on
// failure. The caller closes it.
int OpenPrivateFileForAppend(const std::filesystem::path& path, std::string& error);

}  // namespace woffin
