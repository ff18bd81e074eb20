// woffin-levels: level tools. `woffin-levels help` lists the commands; Commands.h says how to
// add one.

#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"

namespace {

// Turns the first command-line word into a call through a table of function pointers. main copies
// the arguments, answers the help words itself, and otherwise looks for an entry whose name
// matches exactly; that entry's function gets the remaining words, and its return value becomes
// the exit code. The usage text is printed from the same table, so a new entry shows up in both
// dispatch and help.
struct Command {
  const char* name;
  int (*run)(const woffin::levels::Arguments&);
  const char* usage;
};

const Command kCommands[] = {
    {"validate", woffin::levels::Validate,
     "validate [FILES...]\n"
     "      check level files: fields, layout (play area, overlaps, cars from beyond the field),\n"
     "      won by drawing the hint paths with no near miss, and from the sixth normal level on\n"
     "      not won by straight lines; prints each level's difficulty. Without FILES, every\n"
     "      level of the catalogue, normal then bonus"},
    {"curve", woffin::levels::Curve,
     "curve\n"
     "      the difficulty figure of every catalogue level, normal then bonus, with how the\n"
     "      normal levels rise"},
    {"format", woffin::levels::Format,
     "format [--check] FILES...\n"
     "      rewrite level files in the canonical layout; with --check, only list the files\n"
     "      that are not in it (exit 1 when any is not)"},
    {"sequence", woffin::levels::Sequence,
     "sequence\n"
     "      list the combined play sequence of the catalogue, a bonus level at every tenth entry\n"
     "      while normal levels last: one line per entry, \"<position> normal|bonus <file>\""},
};

// The caller picks the stream: stdout when help was asked for, which exits with 0, and stderr
// after a usage error, which exits with 2.
void PrintUsage(std::FILE* out) {
  std::fputs("usage: woffin-levels COMMAND [ARGUMENTS...]\n\ncommands:\n", out);
  for (const Command& command : kCommands) std::fprintf(out, "  %s\n", command.usage);
  std::fputs("\nThe catalogue is <assets>/levels/catalogue.json; <assets> is $WOFFIN_ASSETS, else the assets\n"
             "the binary was built or installed with.\n",
             out);
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program's own name, so args[0] is the command: `woffin-levels format
  // --check a.json` gives {format, --check, a.json}, and Format receives the last two.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  for (const Command& command : kCommands)
    if (args[0] == command.name) return command.run({args.begin() + 1, args.end()});
  std::fprintf(stderr, "woffin-levels: unknown command \"%s\"\n\n", args[0].c_str());
  PrintUsage(stderr);
  return 2;
}
