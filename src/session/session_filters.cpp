// The file choosers' filters and titles in the program's language. Only the
// descriptions are translated: the patterns are what the chooser matches and
// what picks the written format.
#include <array>
#include <initializer_list>
#include <string>

#include "session/session.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

struct FilterEntry {
  const char* description;  // marked for translation in context "Session"
  const char* patterns;     // with its separator, as the filter has always read
};

void AppendFilter(std::string& filter, const FilterEntry& e) {
  if (!filter.empty()) filter += ";;";
  filter += Translate("Session", e.description) + e.patterns;
}

std::string JoinFilters(std::initializer_list<FilterEntry> entries) {
  std::string filter;
  for (const FilterEntry& e : entries) AppendFilter(filter, e);
  return filter;
}

constexpr FilterEntry kWordListFiles{QT_TRANSLATE_NOOP("Session", "Word List Files"),
                                     " (*.wlc *.wl *.WL)"};
constexpr FilterEntry kCsvFiles{QT_TRANSLATE_NOOP("Session", "Comma Separated Values"), " (*.csv)"};
constexpr FilterEntry kSudokuFiles{QT_TRANSLATE_NOOP("Session", "Sudoku Files"), " (*.sud)"};

// One kind of export: its filter entry and the chooser's title once chosen.
struct ExportKind {
  FilterEntry filter;
  const char* title;
};

constexpr std::array<ExportKind, 8> kExportKinds = {{
    {{QT_TRANSLATE_NOOP("Session", "PDF files"), " (*.pdf)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as PDF file")},
    {{QT_TRANSLATE_NOOP("Session", "BMP files"), " (*.bmp)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as BMP file")},
    {{QT_TRANSLATE_NOOP("Session", "JPG files"), " (*.jpg)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as JPG file")},
    {{QT_TRANSLATE_NOOP("Session", "Text files"), " (*.txt)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as Text file")},
    {{QT_TRANSLATE_NOOP("Session", "Moodle XML quiz"), " (*.xml)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as Moodle XML quiz file")},
    {{QT_TRANSLATE_NOOP("Session", "GIFT quiz"), " (*.gift.txt)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as GIFT quiz file")},
    {{QT_TRANSLATE_NOOP("Session", "Web page (HTML)"), " (*.html)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity as Web page file")},
    {{QT_TRANSLATE_NOOP("Session", "All files"), " (*)"},
     QT_TRANSLATE_NOOP("Session", "Save Activity")},
}};

// The patterns of one filter entry: "(*.jpg)" of "JPG files (*.jpg)".
std::string PatternsOf(const std::string& filter) {
  const size_t open = filter.rfind('(');
  return open == std::string::npos ? std::string() : filter.substr(open);
}

}  // namespace

std::string OpenWordListFilter() {
  return JoinFilters({kWordListFiles, kCsvFiles, kSudokuFiles});
}

std::string SaveWordListFilter() {
  return JoinFilters({kWordListFiles,
                      kCsvFiles,
                      {QT_TRANSLATE_NOOP("Session", "HTML Word List"), " (*.htm)"},
                      kSudokuFiles});
}

std::string ImportWordListFilter() {
  return JoinFilters({kCsvFiles,
                      {QT_TRANSLATE_NOOP("Session", "Text Files"), "(*.txt)"},
                      {QT_TRANSLATE_NOOP("Session", "All Files"), " (*)"}});
}

std::string ExportActivityFilter() {
  std::string filter;
  for (const ExportKind& kind : kExportKinds) AppendFilter(filter, kind.filter);
  return filter;
}

std::string ExportDialogTitleFor(const std::string& filter) {
  const std::string patterns = PatternsOf(filter);
  for (const ExportKind& kind : kExportKinds) {
    if (!patterns.empty() && std::string(kind.filter.patterns).ends_with(patterns))
      return Translate("Session", kind.title);
  }
  // A filter of no known kind: named after its own description.
  std::string name = filter.substr(0, filter.find(" ("));
  for (const char* plural : {" files", " file"}) {
    const std::string tail(plural);
    if (name.size() > tail.size() &&
        name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
      name.erase(name.size() - tail.size());
      break;
    }
  }
  if (name.empty() || AsciiLowerCase(name) == "all") return Translate("Session", "Save Activity");
  return Arg(Translate("Session", "Save Activity as %1 file"), name);
}

}  // namespace lexi
