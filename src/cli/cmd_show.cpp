// show FILE [--json]: prints a word list as the program reads it.
#include <algorithm>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli.h"
#include "text/text.h"

namespace lexi::cli {
namespace {

const char* const kUsage =
    "Usage: lexiforge-cli show FILE [--json]\n\n"
    "Prints the topic, the extra information and the numbered rows of a word list,\n"
    "read as Open reads it (.wlc, .wl) or, for any other extension, as Import does.\n\n"
    "Options:\n"
    "  --json     One JSON object: {\"topic\", \"extraInfo\", \"rows\": [{\"word\", \"clue\"}]}\n"
    "  --help     Show this help\n"
    "  --version  Show the version\n";

// Entries start at index 1, so the usable rows are one fewer than the shorter of the two vectors,
// capped by WordCount and never below 0. With 6 words, 5 clues and WordCount 10, known is 4 and 4
// rows are shown. With empty vectors, known is -1 and the result is 0.
int RowCount(const WordList& list) {
  const int known = static_cast<int>(std::min(list.Words.size(), list.Clues.size())) - 1;
  return std::max(0, std::min(list.WordCount, known));
}

}  // namespace

int RunShow(const std::vector<std::string>& args, Io& io) {
  int code = kExitOk;
  if (HandleStandardOptions(args, kUsage, io, code)) return code;
  std::vector<std::string> files, options;
  if (!SplitArguments(args, {"--json"}, "show", files, options, io)) return kExitUsage;
  if (files.size() != 1) {
    io.err << "lexiforge-cli show: expected one FILE\n" << kUsage;
    return kExitUsage;
  }
  WordList list;
  if (!ReadWordListFile(files[0], list, io)) return kExitFailure;

  const int rows = RowCount(list);
  // --json is the only option allowed, so any option here means --json.
  if (!options.empty()) {
    nlohmann::ordered_json doc;
    doc["topic"] = list.Topic;
    doc["extraInfo"] = list.ExtraInfo;
    doc["rows"] = nlohmann::ordered_json::array();
    for (int i = 1; i <= rows; ++i) {
      doc["rows"].push_back({{"word", list.Words[static_cast<size_t>(i)]},
                             {"clue", list.Clues[static_cast<size_t>(i)]}});
    }
    // Invalid UTF-8 in a topic, word or clue is replaced rather than making dump throw.
    io.out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return kExitOk;
  }
  io.out << "Topic: " << list.Topic << '\n'
         << "Extra Info: " << list.ExtraInfo << '\n'
         << "Rows: " << rows << '\n';
  for (int i = 1; i <= rows; ++i) {
    // The row number is right-aligned in four columns.
    io.out << std::setw(4) << i << "  " << list.Words[static_cast<size_t>(i)];
    const std::string& clue = list.Clues[static_cast<size_t>(i)];
    // A row with no clue prints the word alone.
    if (!clue.empty()) io.out << "  -  " << clue;
    io.out << '\n';
  }
  return kExitOk;
}

}  // namespace lexi::cli
