// The form, copy and page loops of printing and export, written once
// against a PageSink: "Print Page", "Multiple Forms", the PDF document and
// the image files. The program's state and the operations the loops run
// between forms (a new activity, new consonants, a refreshed preview, the
// fitting of a word search) come through OutputDriver, which the session
// implements; tests drive the loops with a scripted driver.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activities/activity_state.h"
#include "layout/layout_outcome.h"
#include "layout/page_canvas.h"
#include "layout/surface.h"
#include "output/export_names.h"
#include "output/page_sink.h"
#include "settings/settings_values.h"

namespace lexi {

// The pages of each copy a print job takes (the print dialogue's range):
// spans of first and last page; none means every page.
struct PageRange {
  std::vector<std::pair<int, int>> spans;
  bool Contains(int page) const {
    if (spans.empty()) return true;
    for (const auto& [first, last] : spans) {
      if (page >= first && page <= last) return true;
    }
    return false;
  }
};

class OutputDriver {
 public:
  virtual ~OutputDriver() = default;

  // The current activity and the options the loops read and write
  // (WhichForm, BingoForms, BingoPage, WSForms, PrnCheck, PrnAlways).
  virtual ActivityState& State() = 0;
  virtual Settings& Options() = 0;

  // PageCount of the last counting pass, and the page the preview shows.
  virtual int PageCount() = 0;
  virtual int ShownPage() = 0;

  // The printer set-up (print) dialogue; false when the user cancelled it.
  virtual bool PrinterSetupDialog() = 0;
  // The pages of each copy "Print Page" prints, as chosen in that dialogue.
  virtual PageRange PrintRange() { return {}; }
  // Lets pending window events run, so that "Abort Printing" can be clicked.
  virtual void ProcessPendingEvents() = 0;
  // PrintAbortRequested.
  virtual bool& AbortRequested() = 0;

  virtual void SetUpPageMetrics() = 0;
  // Back to the screen: DrawMode dmScreen, SetUpPageMetrics and the
  // activity font (not bold, the type's size) on the preview.
  virtual void ResetPreviewFont() = 0;
  virtual void NewActivity() = 0;
  virtual void FillEmptyCells() = 0;
  virtual void BuildSearchClueList() = 0;
  virtual void RedrawActivityPreview() = 0;
  virtual void FitSearchToOnePage() = 0;
  virtual void ShowFittedSearchValues() = 0;
  // ShowPage := page; SetUpPageMetrics; the page is drawn on the preview
  // bitmap in dmScreen and the window repainted.
  virtual void ShowPreviewPage(int page) = 0;

  // Draws one page of the current activity on a sink's page surface.
  virtual LayoutOutcome DrawPage(Surface& surface, int page, DrawMode mode, int pixelsPerInchX,
                                 int pixelsPerInchY, int marginGuide) = 0;
  // After DrawPage: the layout went on past the page drawn.
  virtual bool PageContinues() = 0;

  // The pages of the current activity as a sink gives them: a counting pass
  // on its measuring surface at its scale, fonts sized as a `mode` pass
  // sizes them. The preview's PageCount stays as it is.
  virtual int CountPages(Surface& measure, DrawMode mode, int pixelsPerInchX,
                         int pixelsPerInchY) = 0;
};

struct LoopOutcome {
  enum class Status {
    Done,       // every page written
    Cancelled,  // the printer set-up was cancelled; no job was begun
    Aborted,    // "Abort Printing": the pages so far were written, the job ended
    Failed,     // the sink or the drawing failed; message says why
  };
  Status status = Status::Done;
  std::string message;
  int pages = 0;                        // pages written
  std::vector<std::string> pageNames;   // names handed to StartPage (image files)

  bool ok() const { return status == Status::Done || status == Status::Aborted; }
};

// The set-up gate of every print: shows the printer set-up dialogue when
// PrnCheck is 0 or PrnAlways is 1 (setting PrnCheck to 1); false when the
// user cancelled it.
bool ReviewPrinterSetup(OutputDriver& driver);

// Every loop counts the pages of a form on the surface it draws them on (a
// printer, a PDF page, an image the size of the preview), not on the
// preview, whose text wraps a little differently; should the layout still
// go on past the counted pages, further pages follow, so no item is lost.
// The preview shows each page on the way, or its own last page.

// "Print Page": every page of the current activity in the selected form or
// forms (a word search gets new consonants for each copy), in one job; the
// preview shows page 1 afterwards. Flash cards print all their pages from
// the ordering on screen, as the PDF export does.
LoopOutcome PrintActivity(OutputDriver& driver, PageSink& printer);

// "Multiple Forms": BingoForms pages of bingo cards (the cards on screen,
// then new ones) or WSForms word search forms (each a new grid when more
// than one), both copies where chosen, in one job. Other activities have no
// forms: no job is begun.
LoopOutcome PrintActivityForms(OutputDriver& driver, PageSink& printer);

// The PDF export: the pages of every form and copy in one document, drawn
// as for the printer at the sink's scale without the margin guide.
LoopOutcome ExportActivityPdf(OutputDriver& driver, PageSink& pdf);

// The BMP/JPEG export: one image per page, drawn as on the preview (with
// the margin guide when it is on) at the sink's scale, each named by
// ImageExportName in target's folder.
LoopOutcome ExportActivityImages(OutputDriver& driver, PageSink& images,
                                 const ExportTarget& target);

}  // namespace lexi
