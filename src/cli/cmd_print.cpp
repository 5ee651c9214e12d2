// print FILE --activity NAME: prints an activity (or, with --word-list, the
// word list) on a print queue, with no dialogue.
#include <QPrinter>
#include <QPrinterInfo>

#include <ostream>

#include "cli/cli_activity.h"
#include "cli/cli_render.h"
#include "render/page_sinks.h"
#include "render/qt_printer.h"

namespace lexi::cli {
namespace {

const char* const kUsage =
    "Usage: lexiforge-cli print FILE --activity NAME [--printer QUEUE] [--multiple]\n"
    "                           [--form student|teacher|both] [--forms N] [--seed N]\n"
    "                           [--settings INI] [--set KEY=VALUE]... [--language CODE]\n"
    "       lexiforge-cli print FILE --word-list [--printer QUEUE] [--settings INI]\n"
    "                           [--set KEY=VALUE]...\n\n"
    "Builds an activity from a word list and prints it as \"Print Page\" does (every\n"
    "page of the chosen form or forms), or as \"Multiple Forms\" does with --multiple,\n"
    "on the default print queue or the one named. No dialogue is shown.\n\n"
    "Options:\n"
    "  --activity NAME   type number or name: bingo, crypto, fill-in, flash, juggle,\n"
    "                    magic, matching, multiple-choice, search-clues,\n"
    "                    search-first-letter, search-words\n"
    "  --word-list       print the word list instead of an activity\n"
    "  --printer QUEUE   the print queue (default: the system's default printer)\n"
    "  --multiple        several new forms (bingo cards and word searches)\n"
    "  --form FORM       student, teacher or both (default: the settings' form)\n"
    "  --forms N         bingo pages or word search forms with --multiple (1 to 40)\n"
    "  --seed N          random seed\n"
    "  --settings INI    settings file to read; it is never written\n"
    "  --set KEY=VALUE   a settings key for this run, as the file holds it; may repeat\n"
    "  --language CODE   language of the printed texts: ar, de, el, es, fr, he, pl,\n"
    "                    ru (a dictionary name such as el_GR also serves; other\n"
    "                    languages print English). Default: the list's language\n"
    "                    as the window keeps it, else English\n"
    "  --help            Show this help\n"
    "  --version         Show the version\n";

int Failure(Io& io, const std::string& text) {
  io.err << ForTerminal(text) << '\n';
  return kExitFailure;
}

// The queue to print on, or a message why there is none.
bool ChooseQueue(const ActivityArgs& args, std::string& queue, std::string& error) {
  if (args.printer) {
    queue = *args.printer;
    if (QPrinterInfo::printerInfo(QString::fromStdString(queue)).isNull()) {
      error = "The printer \"" + queue + "\" is not available.";
      return false;
    }
    return true;
  }
  const QPrinterInfo def = QPrinterInfo::defaultPrinter();
  if (!def.isNull()) {
    queue = def.printerName().toStdString();
    return true;
  }
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (names.isEmpty()) {
    error = "No printer is installed.";
  } else {
    error = "No default printer is set; name one with --printer (" +
            names.join(", ").toStdString() + ").";
  }
  return false;
}

}  // namespace

int RunPrint(const std::vector<std::string>& args, Io& io) {
  int code = kExitOk;
  if (HandleStandardOptions(args, kUsage, io, code)) return code;
  ActivityArgs parsed;
  if (!ParseActivityArgs(args,
                         {"--activity", "--form", "--seed", "--settings", "--set", "--printer",
                          "--forms", "--language"},
                         {"--word-list", "--multiple"}, "print", parsed, io)) {
    return kExitUsage;
  }
  if (parsed.wordList && (parsed.activity || parsed.multiple)) {
    io.err << kToolName << " print: --word-list takes no --activity or --multiple\n";
    return kExitUsage;
  }

  // env is declared first, so it is set up before the printer and destroyed after everything below
  // it.
  RenderEnvironment env;
  ActivityRun run;
  // An activity is required unless --word-list was given.
  if (!run.Prepare(parsed, !parsed.wordList, io, code)) return code;

  std::string queue, error;
  // Queue errors come after Prepare, so argument and word list errors are reported first.
  if (!ChooseQueue(parsed, queue, error)) return Failure(io, error);
  QPrinter printer(QPrinter::HighResolution);
  if (!SelectPrinter(printer, queue, error)) return Failure(io, error);
  // Page metrics are read from the selected printer and handed to the session below, so layout
  // uses that queue's page.
  QPrinterMetrics metrics(printer);
  CliPreview preview;
  // The sinks draw on the same printer the session measures.
  CliSinks sinks(&printer);
  Session& s = run.session();
  s.SetPrinter(metrics);
  s.SetActivityView(preview);
  s.SetSinkFactory(sinks);
  s.SetPreviewInputs({kCliPanelWidth, kCliPanelWidth, kCliScreenPixelsPerInch});

  int pages = 0;
  if (parsed.wordList) {
    // The job title is the program title and the list's name.
    PrinterSink sink(printer, std::string(kProgramTitle) + " - " + s.list.WLName1);
    const WordListPagesOutcome out =
        WriteWordListPages(s, sink, dmPrinter, [](int, int) { return std::string(); });
    if (!out.ok) return Failure(io, out.message);
    pages = out.pages;
  } else {
    if (!run.Build(io, code)) return code;
    PrinterSink sink(printer, ActivityCaption(s));
    // With --multiple the session makes several new forms. Otherwise it prints the chosen form or
    // forms.
    const LoopOutcome out = s.PrintActivityTo(sink, parsed.multiple);
    run.FlushMessages(io);
    // Only a Failed status is an error. Any other status reports the pages counted.
    if (out.status == LoopOutcome::Status::Failed) return Failure(io, out.message);
    pages = out.pages;
  }
  // Gives "1 page" but "3 pages" or "0 pages".
  io.out << pages << (pages == 1 ? " page" : " pages") << " sent to " << queue << '\n';
  return kExitOk;
}

}  // namespace lexi::cli
