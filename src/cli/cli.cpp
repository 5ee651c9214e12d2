/*
 * Holds the helpers every CLI command shares: the version line, a scan for --help and --version,
 * splitting arguments into positional ones and known options, and reading a word list through the
 * same open or import commands the window uses. Reading goes through QuietUi, so any question the
 * core asks is answered No. The core's messages go to err, and those that are not errors get a
 * "note: " prefix.
 */
#include "cli/cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "text/text.h"
#include "wordlist/file_commands.h"

namespace lexi::cli {

std::string VersionLine() {
  return std::string(kToolName) + " " + LEXI_VERSION_TEXT;
}

bool HandleStandardOptions(const std::vector<std::string>& args, const std::string& usage, Io& io,
                           int& exitCode) {
  for (const auto& arg : args) {
    // Anything after "--" is positional, so a file named --help placed there is not taken as the
    // option.
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      io.out << usage;
      exitCode = kExitOk;
      return true;
    }
    if (arg == "--version") {
      io.out << VersionLine() << '\n';
      exitCode = kExitOk;
      return true;
    }
  }
  return false;
}

bool SplitArguments(const std::vector<std::string>& args, const std::vector<std::string>& known,
                    const std::string& command, std::vector<std::string>& positional,
                    std::vector<std::string>& options, Io& io) {
  bool onlyPositional = false;
  for (const auto& arg : args) {
    if (!onlyPositional && arg == "--") {
      onlyPositional = true;
    } else if (!onlyPositional && arg.size() > 1 && arg[0] == '-') {
      // Only arguments longer than one character that begin with '-' get here; a lone "-" stays
      // positional.
      if (std::find(known.begin(), known.end(), arg) == known.end()) {
        io.err << kToolName << " " << command << ": unknown option '" << arg << "'\n"
               << "Run '" << kToolName << " " << command << " --help' for usage.\n";
        return false;
      }
      options.push_back(arg);
    } else {
      positional.push_back(arg);
    }
  }
  return true;
}

std::string ForTerminal(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

bool ReadWordListFile(const std::filesystem::path& path, WordList& list, Io& io) {
  std::error_code ec;
  // A missing file is reported with the system's ENOENT text before the extension decides how to
  // read it; an error from exists() also counts as missing.
  if (!std::filesystem::exists(path, ec)) {
    io.err << path.string() << ": " << std::strerror(ENOENT) << '\n';
    return false;
  }
  const std::string ext = AsciiLowerCase(path.extension().string());
  WordGrid grid;
  QuietUi ui;
  // No default word list folder here: every path is taken as given.
  const FileCommandOutcome out = (ext == ".wlc" || ext == ".wl")
                                     ? OpenWordList(list, grid, ui, path, {})
                                     : ImportWordList(list, grid, ui, path);
  for (const auto& m : out.messages) {
    io.err << (m.kind == UserMessage::Kind::Error ? "" : "note: ") << ForTerminal(m.text) << '\n';
  }
  return out.ok;
}

}  // namespace lexi::cli
