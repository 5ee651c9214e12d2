// The command table of lexiforge-cli and the dispatch of a command line to
// its command. To add a command, write cmd_<name>.cpp with its handler and
// add one line to the table below.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace lexi::cli {

// The handlers are defined in their cmd_<name>.cpp files.
int RunShow(const std::vector<std::string>& args, Io& io);
int RunConvert(const std::vector<std::string>& args, Io& io);
int RunText(const std::vector<std::string>& args, Io& io);
int RunExport(const std::vector<std::string>& args, Io& io);
int RunPrint(const std::vector<std::string>& args, Io& io);

// The table is built once, on the first call. Its order is the order of the help listing and of
// Run's name search.
const std::vector<Command>& Commands() {
  static const std::vector<Command> table = {
      {"show", "Print a word list's topic, extra information and rows", RunShow},
      {"convert", "Write a word list in the format of the output file's extension", RunConvert},
      {"text", "Print an activity's plain-text form", RunText},
      {"export", "Write an activity (or the word list pages) as PDF, images, text or JSON",
       RunExport},
      {"print", "Print an activity or the word list on a print queue", RunPrint},
  };
  return table;
}

namespace {

std::string ToolUsage() {
  std::string text = "Usage: " + std::string(kToolName) + " <command> [options] [arguments]\n\n";
  // LEXI_VERSION_TEXT is joined to the neighbouring literals at compile time, so it must expand to
  // a string literal.
  text += "Lexiforge " LEXI_VERSION_TEXT ": word lists for classroom activities.\n\nCommands:\n";
  for (const auto& c : Commands()) {
    std::string name = c.name;
    // Each name is padded to at least 10 characters and followed by at least two spaces. "show"
    // becomes 10 characters; a 9-character name becomes 11.
    name.resize(std::max<size_t>(name.size() + 2, 10), ' ');
    text += "  " + name + c.summary + "\n";
  }
  text +=
      "\nOptions:\n  --help     Show this help (after a command: the command's help)\n"
      "  --version  Show the version\n";
  return text;
}

}  // namespace

int Run(const std::vector<std::string>& args, Io& io) {
  // With no arguments the usage goes to stderr as an error. An explicit help request sends it to
  // stdout with exit code kExitOk.
  if (args.empty()) {
    io.err << ToolUsage();
    return kExitUsage;
  }
  const std::string& first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    io.out << ToolUsage();
    return kExitOk;
  }
  if (first == "--version") {
    io.out << VersionLine() << '\n';
    return kExitOk;
  }
  for (const auto& c : Commands()) {
    // The handler receives the arguments after the command name.
    if (first == c.name) return c.handler({args.begin() + 1, args.end()}, io);
  }
  // Text that starts with '-' is reported as an unknown option, anything else as an unknown
  // command. An empty first argument reads '\0' at index 0 and counts as a command.
  io.err << kToolName << ": unknown " << (first[0] == '-' ? "option" : "command") << " '" << first
         << "'\nRun '" << kToolName << " --help' for the commands.\n";
  return kExitUsage;
}

}  // namespace lexi::cli

