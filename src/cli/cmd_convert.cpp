// convert IN OUT: reads a word list and saves it as the Save command would.
#include <filesystem>
#include <ostream>

#include "cli/cli.h"
#include "wordlist/file_commands.h"

namespace lexi::cli {
namespace {

const char* const kUsage =
    "Usage: lexiforge-cli convert IN OUT\n\n"
    "Reads IN (as Open reads .wlc and .wl files, as Import reads any other file) and\n"
    "writes OUT as Save would, by OUT's extension: .wlc (or none) as a word list,\n"
    ".htm as an HTML table, anything else in the legacy format named OUT-name.WL.\n"
    "Prints the file written.\n\n"
    "Options:\n"
    "  --help     Show this help\n"
    "  --version  Show the version\n";

}  // namespace

int RunConvert(const std::vector<std::string>& args, Io& io) {
  int code = kExitOk;
  // HandleStandardOptions takes code by reference. When it returns true, code holds the exit
  // status for the standard option it handled.
  if (HandleStandardOptions(args, kUsage, io, code)) return code;
  std::vector<std::string> files, options;
  // The empty option list allows no options of this command's own. Any remaining argument counts
  // as a file.
  if (!SplitArguments(args, {}, "convert", files, options, io)) return kExitUsage;
  if (files.size() != 2) {
    io.err << "lexiforge-cli convert: expected IN and OUT\n" << kUsage;
    return kExitUsage;
  }
  WordList list;
  if (!ReadWordListFile(files[0], list, io)) return kExitFailure;

  WordGrid grid;
  // SaveWordList takes the grid as well as the list, so the grid is filled from the list before
  // the save.
  ShowWordList(list, grid);
  QuietUi ui;
  // The path written can differ from OUT: by the usage text, an unknown extension writes
  // OUT-name.WL.
  const FileCommandOutcome out = SaveWordList(list, grid, ui, files[1], {});
  // Messages are printed before the ok check, so they reach stderr on failure as well as on
  // success.
  for (const auto& m : out.messages) io.err << ForTerminal(m.text) << '\n';
  if (!out.ok) return kExitFailure;
  io.out << out.written.string() << '\n';
  return kExitOk;
}

}  // namespace lexi::cli
