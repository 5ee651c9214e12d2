// export FILE --activity NAME --format F --output PATH: writes an activity
// (or, with --word-list, the word list pages) as the program's Save does.
#include <charconv>
#include <ostream>

#include "activities/catalogue.h"
#include "cli/activity_json.h"
#include "cli/cli_activity.h"
#include "cli/cli_render.h"
#include "output/export_names.h"
#include "render/qt_printer.h"
#include "text/file_io.h"
#include "text/text.h"

namespace lexi::cli {
namespace {

const char* const kUsage =
    "Usage: lexiforge-cli export FILE --activity NAME\n"
    "                            --format txt|json|html|pdf|bmp|jpg|moodle-xml|gift\n"
    "                            --output PATH [--form student|teacher|both] [--forms N]\n"
    "                            [--width PIXELS] [--seed N] [--settings INI]\n"
    "                            [--set KEY=VALUE]... [--language CODE]\n"
    "       lexiforge-cli export FILE --word-list --format pdf|bmp|jpg --output PATH\n"
    "                            [--width PIXELS] [--settings INI] [--set KEY=VALUE]...\n\n"
    "Builds an activity from a word list and writes it as the program's Save does:\n"
    "the folder and base name come from PATH, the file names from the base, the\n"
    "activity and the form (one PDF, one image per page, one text file, one quiz\n"
    "file, one web page per form or bingo card). The names written are printed one\n"
    "a line.\n\n"
    "Options:\n"
    "  --activity NAME   type number or name: bingo, crypto, fill-in, flash, juggle,\n"
    "                    magic, matching, multiple-choice, search-clues,\n"
    "                    search-first-letter, search-words\n"
    "  --word-list       write the word list pages instead of an activity\n"
    "  --format F        txt, json, html, pdf, bmp, jpg, moodle-xml (.xml) or gift\n"
    "                    (.gift.txt) (default: PATH's extension)\n"
    "  --output PATH     folder and base name of the files\n"
    "  --form FORM       student, teacher or both (default: the settings' form)\n"
    "  --forms N         bingo pages or word search forms to make (1 to 40)\n"
    "  --width PIXELS    width of the images (default 546, the preview's)\n"
    "  --seed N          random seed; the same seed gives the same files\n"
    "  --settings INI    settings file to read (default: the user's ORVANE.INI\n"
    "                    when there is one); it is never written\n"
    "  --set KEY=VALUE   a settings key for this run, as the file holds it; may repeat\n"
    "  --language CODE   language of the printed texts: ar, de, el, es, fr, he, pl,\n"
    "                    ru (a dictionary name such as el_GR also serves; other\n"
    "                    languages print English). Default: the list's language\n"
    "                    as the window keeps it, else English\n"
    "  --help            Show this help\n"
    "  --version         Show the version\n";

// The formats this command accepts. Json has no ExportFormat of its own; RunExport writes it
// without ExportActivity.
enum class Format { Txt, Json, Html, Pdf, Bmp, Jpg, MoodleXml, Gift };

// Matches case-insensitively and with or without a leading dot, so ".PDF" and "pdf" give the same
// result. An empty text (no --format and no extension) means Pdf. On an unknown name it returns
// false and leaves format as it was.
bool FormatOf(const std::string& text, Format& format) {
  std::string f = AsciiLowerCase(text);
  if (!f.empty() && f[0] == '.') f.erase(0, 1);
  if (f == "txt") format = Format::Txt;
  else if (f == "json") format = Format::Json;
  else if (f == "html") format = Format::Html;
  else if (f == "pdf" || f.empty()) format = Format::Pdf;
  else if (f == "bmp") format = Format::Bmp;
  else if (f == "jpg") format = Format::Jpg;
  else if (f == "moodle-xml" || f == "xml") format = Format::MoodleXml;
  else if (f == "gift" || f == "gift.txt") format = Format::Gift;
  else return false;
  return true;
}

// Json falls to the default and maps to Pdf. The Json branch of RunExport uses only the target's
// folder and base, never its format.
ExportFormat ExportFormatOf(Format f) {
  switch (f) {
    case Format::Txt: return ExportFormat::Txt;
    case Format::Html: return ExportFormat::Html;
    case Format::Bmp: return ExportFormat::Bmp;
    case Format::Jpg: return ExportFormat::Jpg;
    case Format::MoodleXml: return ExportFormat::MoodleXml;
    case Format::Gift: return ExportFormat::Gift;
    default: return ExportFormat::Pdf;
  }
}

// Returns kExitUsage, so callers can return the result directly.
int Usage(Io& io, const std::string& text) {
  io.err << kToolName << " export: " << text << "\nRun '" << kToolName
         << " export --help' for usage.\n";
  return kExitUsage;
}

int Failure(Io& io, const std::string& text) {
  io.err << ForTerminal(text) << '\n';
  return kExitFailure;
}

// Qt, the virtual Letter printer and a preview panel of panelWidth pixels
// for a session that draws pages.
struct Drawing {
  // Members are built in declaration order and destroyed in reverse, so env exists before the
  // printer, preview and sinks and outlives them.
  RenderEnvironment env;
  ChosenPrinter printer = VirtualPrinter();
  CliPreview preview;
  CliSinks sinks;

  // With a seed the PDF date is fixed, so that one seed gives the same files. The preview's two
  // widths are both panelWidth.
  void Attach(Session& s, int panelWidth, bool fixedDate) {
    sinks.SetFixedPdfDate(fixedDate);
    s.SetPrinter(*printer.metrics);
    s.SetActivityView(preview);
    s.SetSinkFactory(sinks);
    s.SetPreviewInputs({panelWidth, panelWidth, kCliScreenPixelsPerInch});
  }
};

// Writes the word list pages under the target base plus "-WL". For base "unit1" that is one PDF
// named "unit1-WL". Images are named "unit1-WL" for a single page, or "unit1-WL1", "unit1-WL2",
// ... for several.
int ExportWordList(const ActivityArgs& args, Format format, const ExportTarget& target,
                   int panelWidth, Io& io) {
  if (format != Format::Pdf && format != Format::Bmp && format != Format::Jpg) {
    return Usage(io, "the word list is written as pdf, bmp or jpg ('lexiforge-cli show' prints it)");
  }
  Drawing drawing;
  ActivityRun run;
  int code = kExitOk;
  // The second argument is false because no activity is built for word list pages. RunPrint passes
  // false for --word-list in the same way.
  if (!run.Prepare(args, false, io, code)) return code;
  Session& s = run.session();
  drawing.Attach(s, panelWidth, args.seed.has_value());
  const std::string base = target.base + "-WL";
  std::unique_ptr<PageSink> sink;
  DrawMode mode = dmScreen;
  // A PDF is one sink for every page, drawn in printer mode. Its name callback returns empty,
  // since pages are not named one by one.
  if (format == Format::Pdf) {
    sink = drawing.sinks.PdfSink(ExportPath(target, base), std::string(kProgramTitle) + " - " +
                                                               s.list.WLName1,
                                 kCliScreenPixelsPerInch);
    mode = dmPrinter;
  } else {
    // Sized as the word list preview, as an activity image is by its own.
    SetUpPageMetrics(s.printObject, s.settings, s.geometry, s.previewInputs);
    sink = drawing.sinks.ImageSink(SinkFactory::PagesLike(
        s.geometry.WordListPreview, target.format, kCliScreenPixelsPerInch,
        s.settings.JPegQuality));
  }
  const WordListPagesOutcome out =
      WriteWordListPages(s, *sink, mode, [&](int page, int count) -> std::string {
        if (format == Format::Pdf) return {};
        return ExportPath(target, count > 1 ? base + std::to_string(page) : base).string();
      });
  if (!out.ok) return Failure(io, out.message);
  // The PDF prints the one path it built. Images print the names the write reports.
  if (format == Format::Pdf) {
    io.out << ExportPath(target, base).string() << '\n';
  } else {
    for (const auto& name : out.names) io.out << name << '\n';
  }
  return kExitOk;
}

}  // namespace

int RunExport(const std::vector<std::string>& args, Io& io) {
  int code = kExitOk;
  if (HandleStandardOptions(args, kUsage, io, code)) return code;
  ActivityArgs parsed;
  // The first list holds the options that take a value, the second the flags. Any other option
  // fails with a usage error.
  if (!ParseActivityArgs(args,
                         {"--activity", "--form", "--seed", "--settings", "--set", "--format",
                          "--output", "--forms", "--width", "--language"},
                         {"--word-list"}, "export", parsed, io)) {
    return kExitUsage;
  }
  if (!parsed.output) return Usage(io, "--output PATH is required");
  if (parsed.wordList && parsed.activity) {
    return Usage(io, "--word-list and --activity exclude each other");
  }

  // output supplies the folder, the file name and the extension that picks the default format.
  const std::filesystem::path output(*parsed.output);
  const std::string fileName = output.filename().string();
  std::string extension = AsciiLowerCase(output.extension().string());
  // A GIFT file's extension has two parts.
  if (extension == ".txt" && AsciiLowerCase(output.stem().extension().string()) == ".gift") {
    extension = ".gift.txt";
  }
  Format format = Format::Pdf;
  // --format wins over the extension. An unknown extension with no --format is a usage error, not
  // a default to PDF.
  if (!FormatOf(parsed.format ? *parsed.format : extension, format)) {
    io.err << "Unrecognized file type extension.\n";
    return kExitUsage;
  }
  ExportTarget target;
  target.format = ExportFormatOf(format);
  target.folder = output.parent_path();
  Format ignored;
  // PATH's own extension names a format, not part of the base.
  target.base = !extension.empty() && FormatOf(extension, ignored)
                    ? fileName.substr(0, fileName.size() - extension.size())
                    : fileName;
  // An output such as "out/" has an empty file name.
  if (target.base.empty()) return Usage(io, "--output needs a file name, not only a folder");

  int panelWidth = kCliPanelWidth;
  if (parsed.width) {
    int width = 0;
    const std::string& w = *parsed.width;
    // The whole string must parse and fall within 100 to 10000. A sign or trailing text is
    // rejected by the range or end-pointer check. For "600" the panel is 630.
    const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
    if (ec != std::errc() || ptr != w.data() + w.size() || width < 100 || width > 10000) {
      return Usage(io, "--width takes a whole number of pixels from 100 to 10000");
    }
    panelWidth = width + 30;  // the bitmap is the panel less its 30-pixel border
  }

  if (parsed.wordList) return ExportWordList(parsed, format, target, panelWidth, io);

  // These formats draw no pages, so no Drawing is made. Prepare must succeed before Build.
  if (format == Format::Txt || format == Format::Json || format == Format::Html ||
      format == Format::MoodleXml || format == Format::Gift) {
    ActivityRun run;
    if (!run.Prepare(parsed, true, io, code)) return code;
    if (!run.Build(io, code)) return code;
    Session& s = run.session();
    // ExportActivity handles every format here except Json, which this function writes itself.
    if (format != Format::Json) {
      const ExportOutcome out = s.ExportActivity(target);
      if (!out.ok) return Failure(io, out.message);
      for (const auto& file : out.files) io.out << file.string() << '\n';
      return kExitOk;
    }
    // The JSON file takes the text export's name for this base, activity, form and activity file
    // name, plus ".json".
    const std::string name = TextExportName(target.base, s.activity.ActivityType,
                                            s.settings.WhichForm, s.settings.ActFileName);
    const std::filesystem::path file = target.folder / (name + ".json");
    const FileOutcome written =
        WriteFileAtomically(file, ActivityJson(s, run.Seed()).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
    if (!written.ok) return Failure(io, written.error);
    io.out << file.string() << '\n';
    return kExitOk;
  }

  // drawing is declared before run, so it is destroyed after run. It is attached after Prepare,
  // which supplies the session, and before Build, so the build sees its printer, preview and
  // sinks.
  Drawing drawing;
  ActivityRun run;
  if (!run.Prepare(parsed, true, io, code)) return code;
  drawing.Attach(run.session(), panelWidth, parsed.seed.has_value());
  if (!run.Build(io, code)) return code;
  const ExportOutcome out = run.session().ExportActivity(target);
  // Messages are flushed before the ok check, so they are printed on failure too.
  run.FlushMessages(io);
  if (!out.ok) return Failure(io, out.message);
  for (const auto& file : out.files) io.out << file.string() << '\n';
  return kExitOk;
}

}  // namespace lexi::cli
