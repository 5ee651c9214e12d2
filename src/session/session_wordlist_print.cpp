// The word list print page: entering it, its preview (counted and drawn on
// a page state of its own, so the activity preview is never disturbed), its
// page buttons, font controls and the print job.
#include <algorithm>

#include "layout/print_object.h"
#include "session/session.h"

namespace lexi {
namespace {

// Bounds for the list font size. WLFontSizeChange clamps to them, so 30 becomes 24 and 4 becomes
// 8.
constexpr int kSmallestListFont = 8;
constexpr int kLargestListFont = 24;

}  // namespace

WordListPageInputs Session::WordListInputs() {
  return WordListPageInputs{list, settings, geometry, printObject, previewInputs};
}

Surface* Session::WordListTarget() {
  // Without a word list view there is nothing to draw on, and every caller then skips drawing.
  if (!wordListView_) return nullptr;
  const PreviewSurface& preview = geometry.WordListPreview;
  // The surface is asked for at the bitmap's size. The repaint below uses the paint box size
  // instead.
  return wordListView_->PreviewSurface(preview.BitmapWidth, preview.BitmapHeight);
}

void Session::RepaintWordListPreview() {
  if (!wordListView_) return;
  wordListView_->PreviewChanged(geometry.WordListPreview.PaintBoxWidth,
                                geometry.WordListPreview.PaintBoxHeight);
}

void Session::WLPrintPgEnter() {
  CommitGridEdits();
  // An empty list first offers the Open dialogue. The check is repeated below because the user may
  // cancel.
  if (list.WordCount == 0) OpenWordList();
  if (wordListView_) {
    wordListView_->FontChanged(settings.WLFontName, settings.WLFontSize);
  }
  if (list.WordCount == 0) {
    // A list closed since the last visit must not stay on show.
    wordListPage.WLPageCount = 0;
    wordListPage.WLShowPage = 0;
    // The surface is cleared only when the page metrics could be set up.
    if (SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) {
      if (Surface* surface = WordListTarget()) surface->Clear();
    }
    if (wordListView_) wordListView_->PageButtonsEnabled(false);
    RepaintWordListPreview();
    return;
  }
  // A non-empty list is drawn in screen mode, which also decides whether the page buttons are
  // enabled.
  wordListPage.WLDrawMode = dmScreen;
  RedrawWordListPreview();
}

void Session::CountWordListPages() {
  wordListPage.WLDrawMode = dmCount;
  wordListPage.WLShowPage = 0;
  wordListPage.WLPageCount = 0;
  // If the metrics fail, the count stays 0 and the buttons are left as they were. If there is no
  // surface, the buttons are disabled.
  if (!SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) return;
  bool paging = false;
  if (Surface* surface = WordListTarget()) {
    paging = lexi::CountWordListPages(wordListPage, WordListInputs(), *surface).PageButtonsEnabled;
  }
  if (wordListView_) wordListView_->PageButtonsEnabled(paging);
}

void Session::RedrawWordListPreview() {
  if (!SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) return;
  Surface* surface = WordListTarget();
  if (!surface) return;
  const WordListCount out = lexi::RedrawWordListPreview(wordListPage, WordListInputs(), *surface);
  if (wordListView_) wordListView_->PageButtonsEnabled(out.PageButtonsEnabled);
  RepaintWordListPreview();
}

void Session::ShowWordListPage(int page) {
  // The page is stored before the metrics check, so it is kept even when nothing can be drawn.
  wordListPage.WLShowPage = page;
  wordListPage.WLDrawMode = dmScreen;
  if (!SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) return;
  if (Surface* surface = WordListTarget()) {
    const PreviewSurface& preview = geometry.WordListPreview;
    DrawWordListPage(wordListPage, WordListInputs(), *surface, preview.PixelsPerInchX,
                     preview.PixelsPerInchY);
  }
  RepaintWordListPreview();
}

void Session::WLPrevPageBtnClick() {
  // Page 1, or 0 when nothing is shown, has no previous page.
  if (wordListPage.WLShowPage < 2) {
    prompts_.Beep();
    return;
  }
  ShowWordListPage(wordListPage.WLShowPage - 1);
}

void Session::WLNextPageBtnClick() {
  // This also beeps when the count is 0.
  if (wordListPage.WLShowPage >= wordListPage.WLPageCount) {
    prompts_.Beep();
    return;
  }
  ShowWordListPage(wordListPage.WLShowPage + 1);
}

void Session::WLPreviewBtnClick() {
  PreviewSurface& preview = geometry.WordListPreview;
  // The button toggles between actual size and fit to panel.
  preview.SizeMode =
      preview.SizeMode == kPreviewActualSize ? kPreviewFitToPanel : kPreviewActualSize;
  wordListPage.WLDrawMode = dmScreen;
  // The result is ignored here; RedrawWordListPreview checks the metrics again and stops if they
  // fail.
  SetUpPageMetrics(printObject, settings, geometry, previewInputs);
  RepaintWordListPreview();
  RedrawWordListPreview();
}

void Session::ListFontNameChange(const std::string& name) {
  // An empty name leaves both the list font and the panel's font unchanged.
  if (name.empty()) return;
  settings.WLFontName = name;
  // The activity page's font box shows the same name.
  panel.ProgFontName = name;
  NotifyPanel();
  // The preview is redrawn only when there is a list to show.
  if (list.WordCount > 0) RedrawWordListPreview();
}

void Session::WLFontSizeChange(int value) {
  settings.WLFontSize = std::clamp(value, kSmallestListFont, kLargestListFont);
  if (list.WordCount > 0) RedrawWordListPreview();
}

LoopOutcome Session::PrintWordListTo(PageSink& printer) {
  using Status = LoopOutcome::Status;
  LoopOutcome out;
  if (list.WordCount == 0) {
    out.status = Status::Failed;
    out.message = Translate("Session", kNoWordListMessage);
    return out;
  }
  // The pages of the last preview count; a list never previewed is counted now.
  if (wordListPage.WLPageCount < 1) CountWordListPages();
  // The request is told the page count, so the printer dialogue can offer a page range.
  BeginPrintRequest(Translate("Session", "Print - Word List"), std::string(),
                    wordListPage.WLPageCount);
  // A false result counts as the user cancelling, not as a failure.
  if (!ReviewPrinterSetup()) {
    EndPrintRequest();
    out.status = Status::Cancelled;
    return out;
  }
  // The range is read only after the review, where it may have been chosen.
  const PageRange range = printRange_;
  // The abort flag is cleared here so that an abort left from an earlier job does not stop this
  // one.
  PrintAbortRequested = false;
  if (!SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) {
    out.status = Status::Failed;
    out.message = Translate("Session", "The printer's page size could not be read.");
    return out;
  }
  if (!printer.Begin()) {
    out.status = Status::Failed;
    out.message = printer.LastError();
  } else {
    // The pages are counted on the printer, where they are drawn, and a
    // word that still does not fit them gets a further page.
    int pages = 0;
    // Without a measuring surface, the page count of the screen preview is used.
    if (Surface* measure = printer.MeasureSurface()) {
      pages = CountWordListPagesOn(WordListInputs(), *measure, dmPrinter, printer.PixelsPerInchX(),
                                   printer.PixelsPerInchY());
    } else {
      if (wordListPage.WLPageCount < 1) CountWordListPages();
      pages = wordListPage.WLPageCount;
    }
    constexpr int kMostPages = 1000;
    // The counted pages are always tried. After them, further pages are drawn while the canvas
    // reports PageDone, up to 1000 pages.
    for (int i = 1; i <= pages || (i > 1 && i <= kMostPages && wordListPage.Canvas.PageDone); ++i) {
      if (!range.Contains(i)) {
        // Past the counted pages, a page outside the range ends the loop instead of skipping it.
        if (i > pages) break;
        continue;
      }
      // Pending events are processed so that an abort request can set PrintAbortRequested between
      // pages.
      prompts_.ProcessPendingEvents();
      if (PrintAbortRequested) {
        out.status = Status::Aborted;
        break;
      }
      Surface* surface = printer.StartPage({});
      if (!surface) {
        out.status = Status::Failed;
        out.message = printer.LastError();
        break;
      }
      wordListPage.WLDrawMode = dmPrinter;
      wordListPage.WLShowPage = i;
      const LayoutOutcome drawn =
          DrawWordListPage(wordListPage, WordListInputs(), *surface, printer.PixelsPerInchX(),
                           printer.PixelsPerInchY());
      // The page surface belongs to the sink and goes with its page.
      wordListPage.Canvas.Target = nullptr;
      // The page is ended before the drawing result is checked, so a started page is always
      // closed.
      if (!printer.EndPage()) {
        out.status = Status::Failed;
        out.message = printer.LastError();
        break;
      }
      if (!drawn.ok) {
        out.status = Status::Failed;
        out.message = drawn.message;
        break;
      }
      ++out.pages;
    }
    // The job is ended whatever happened to its pages.
    if (!printer.End() && out.status != Status::Failed) {
      out.status = Status::Failed;
      out.message = printer.LastError();
    }
    // Any failure without a message of its own gets the general message.
    if (out.status == Status::Failed && out.message.empty()) {
      out.message = Translate("Session", "The word list could not be printed.");
    }
  }
  PrintAbortRequested = false;
  EndPrintRequest();
  // ShowWordListPage switches back to screen mode, so the preview is not left in printer mode at
  // the last printed page.
  ShowWordListPage(1);
  return out;
}

void Session::WLPrintBtnClick() {
  if (list.WordCount == 0) {
    prompts_.Error(Translate("Session", kNoWordListMessage));
    return;
  }
  // Without sinks the click does nothing.
  if (!sinks_) return;
  const std::string title = wordListView_ ? wordListView_->WindowCaption() : std::string();
  const std::unique_ptr<PageSink> printer = sinks_->PrinterSink(title);
  const LoopOutcome out = PrintWordListTo(*printer);
  // Only failures are reported; a cancelled or aborted job ends silently.
  if (out.status == LoopOutcome::Status::Failed) prompts_.Error(out.message);
}

}  // namespace lexi
