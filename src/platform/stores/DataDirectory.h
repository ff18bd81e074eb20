#pragma once
// The folder that holds the player's stores: `--data-dir DIR` when given, else
// $XDG_DATA_HOME/woffin, else ~/.local/share/woffin. Folders made for it are readable by their
// owner only (mode 0700).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace woffin {

// Reads one environment variable; nothing when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// The process environment, with the password database standing in for an unset HOME.
EnvironmentReader ProcessEnvironment();

// Resolves the data directory. An override is used as given (made absolute). XDG_DATA_HOME
// counts only when it is an absolute path (the XDG rule: a relative one is ignored); HOME must
// be absolute too. Nothing, with `error` set, when no place can be found.
std::optional<std::filesystem::path> ResolveDataDirectory(const std::optional<std::filesystem::path>& override,
                                                          const EnvironmentReader& environment, std::string& error);

// Creates the folder and any missing parents with mode 0700; an existing folder is left as it
// is. False, with `error` set, when it cannot be made or a file stands in its place.
bool EnsureDataDirectory(const std::filesystem::path& directory, std::string& error);

}  // namespace woffin
