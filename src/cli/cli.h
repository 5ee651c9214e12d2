// Shared pieces of lexiforge-cli: the command table entry, exit codes, the
// standard options and reading a word list the way the window does.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace lexi::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a file could not be read or written
inline constexpr int kExitUsage = 2;    // unknown command or option, wrong arguments

inline constexpr const char* kToolName = "lexiforge-cli";

// The CLI has no status bar and never asks a question.
class QuietUi : public WordListUi {
 public:
  bool Confirm(const std::string&) override { return false; }
  void SetStatusPane(int, const std::string&) override {}
};

// A command gets its arguments without the tool and command names.
struct Io {
  std::ostream& out;
  std::ostream& err;
};
using Handler = int (*)(const std::vector<std::string>& args, Io& io);

struct Command {
  const char* name;
  const char* summary;  // one line for the tool's help
  Handler handler;
};

// The command table (commands.cpp).
const std::vector<Command>& Commands();

// Runs one command line (the arguments after the tool's name) and returns
// its exit code. Output and messages go to io.
int Run(const std::vector<std::string>& args, Io& io);

// "lexiforge-cli 5.00".
std::string VersionLine();

// Handles --help (prints usage) and --version. Returns true when one of them
// was given; exitCode is then the code to return.
bool HandleStandardOptions(const std::vector<std::string>& args, const std::string& usage, Io& io,
                           int& exitCode);

// Splits arguments into positional ones and --options; an option not in
// `known` is reported on err and gives false.
bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& known,
                    const std::string& command, std::vector<std::string>& positional,
                    std::vector<std::string>& options, Io& io);

// Reads a word list as Open reads it (.wlc, .wl in any letter case) or, for
// any other extension, as Import does. On failure prints the program's
// message and returns false; replaced characters are noted on err.
bool ReadWordListFile(const std::filesystem::path& path, WordList& list, Io& io);

// A message of the core for a terminal: "\r" separators become new lines.
std::string ForTerminal(std::string text);

}  // namespace lexi::cli
