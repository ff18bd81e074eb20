#pragma once
// The subcommands of woffin-levels. Each takes its arguments (after the command's name) and
// returns the process's exit code: 0 done, 1 a file failed, 2 a usage error. To add a command,
// write its function and add a line to the table in Main.cpp.

#include <string>
#include <vector>

namespace woffin::levels {

using Arguments = std::vector<std::string>;

int Validate(const Arguments& args);
int Format(const Arguments& args);
int Curve(const Arguments& args);
int Sequence(const Arguments& args);

}  // namespace woffin::levels
