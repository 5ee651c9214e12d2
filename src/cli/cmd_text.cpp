// text FILE --activity NAME: prints an activity's plain-text form.
#include <ostream>

#include "cli/cli_activity.h"

namespace lexi::cli {
namespace {

const char* const kUsage =
    "Usage: lexiforge-cli text FILE --activity NAME [--form student|teacher|both]\n"
    "                          [--seed N] [--settings INI] [--set KEY=VALUE]...\n"
    "                          [--language CODE]\n\n"
    "Builds an activity from a word list and prints its plain-text form (UTF-8),\n"
    "as the program's text export writes it.\n\n"
    "Options:\n"
    "  --activity NAME   type number or name: bingo, crypto, fill-in, flash, juggle,\n"
    "                    magic, matching, multiple-choice, search-clues,\n"
    "                    search-first-letter, search-words\n"
    "  --form FORM       student, teacher or both (default: the settings' form)\n"
    "  --seed N          random seed; the same seed gives the same activity\n"
    "  --settings INI    settings file to read (default: the user's ORVANE.INI\n"
    "                    when there is one); it is never written\n"
    "  --set KEY=VALUE   a settings key for this run, as the file holds it\n"
    "                    (margins in hundredths of an inch); may repeat\n"
    "  --language CODE   language of the printed texts: ar, de, el, es, fr, he, pl,\n"
    "                    ru (a dictionary name such as el_GR also serves; other\n"
    "                    languages print English). Default: the list's language\n"
    "                    as the window keeps it, else English\n"
    "  --help            Show this help\n"
    "  --version         Show the version\n";

}  // namespace

int RunText(const std::vector<std::string>& args, Io& io) {
  int code = kExitOk;
  if (HandleStandardOptions(args, kUsage, io, code)) return code;
  ActivityArgs parsed;
  // The empty flag list means this command takes no flags of its own.
  if (!ParseActivityArgs(args, {"--activity", "--form", "--seed", "--settings", "--set", "--language"}, {},
                         "text", parsed, io)) {
    return kExitUsage;
  }
  ActivityRun run;
  // true requires an activity. Build runs only after Prepare has succeeded.
  if (!run.Prepare(parsed, true, io, code)) return code;
  if (!run.Build(io, code)) return code;
  std::string text, refusal;
  // On false, refusal explains why the activity has no text form. The message goes to stderr with
  // exit code kExitFailure.
  if (!ActivityTextUtf8(run.session(), text, refusal)) {
    io.err << refusal << '\n';
    return kExitFailure;
  }
  // The text is written as is, with no newline added.
  io.out << text;
  return kExitOk;
}

}  // namespace lexi::cli
