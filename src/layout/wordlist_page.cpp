/*
 * Lays out the word list page by page on a PageCanvas. Each DrawWordListPage call runs one pass:
 * it lays out rows from the top, or from a saved resume point, until the rows run out or the
 * canvas reports that the shown page has ended. A dmCount pass runs through every row and leaves
 * the final layout page in WLPageCount. Screen and print passes emit only the page named by
 * WLShowPage, and they leave a WordListResume so that the next page can start where this one
 * stopped. CountWordListPages and RedrawWordListPreview run these passes on the preview bitmap.
 * CountWordListPagesOn runs one on a throwaway state.
 */
#include "layout/wordlist_page.h"

#include <algorithm>
#include <string>

#include "layout/layout_context.h"
#include "layout/page_frame.h"
#include "layout/page_items.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

// Rows 1..WordCount that the lists really hold.
int RowCount(const WordList& list) {
  // Words is indexed from 1, so it holds size - 1 rows. Example: WordCount 30 with 21 entries
  // gives 20 rows. An empty Words gives max(0, -1) = 0, which keeps the clamp's upper bound at or
  // above zero.
  return std::clamp(list.WordCount, 0, std::max(0, static_cast<int>(list.Words.size()) - 1));
}

const std::string& ClueOf(const WordList& list, int i) {
  // Out-of-range rows, including row 0, get this static empty string so that the returned
  // reference stays valid.
  static const std::string empty;
  if (i < 1 || static_cast<size_t>(i) >= list.Clues.size()) return empty;
  return list.Clues[static_cast<size_t>(i)];
}

// The first problem met wins; a later success does not hide it.
void Keep(LayoutOutcome& kept, const LayoutOutcome& next) {
  if (kept.ok && !next.ok) kept = next;
}

}  // namespace

LayoutOutcome DrawWordListPage(WordListPageState& page, const WordListPageInputs& in,
                               Surface& surface, int pixelsPerInchX, int pixelsPerInchY) {
  PageCanvas& canvas = page.Canvas;
  const Settings& s = in.settings;
  // The canvas is connected, given its mode and shown page, and begun before the early returns, so
  // even an empty list leaves it set up for this surface.
  ConnectCanvas(canvas, in.printer, in.geometry, s);
  canvas.Mode = page.WLDrawMode;
  canvas.ShowPage = page.WLShowPage;
  canvas.BeginPass(surface, pixelsPerInchX, pixelsPerInchY);
  // Reset on every call so that values left by an earlier pass on the same canvas do not carry
  // into this one.
  canvas.RedNext = false;
  canvas.PageDone = false;
  surface.SetColour(Colour::Black);

  const int n = RowCount(in.list);
  // This return comes before ClearPage, so a list without rows is neither cleared nor drawn on; an
  // empty list also succeeds even when the scale is unusable.
  if (n < 1) return {};
  if (pixelsPerInchX <= 0 || pixelsPerInchY <= 0) {
    return {false, Translate("Layout",
                             "The word list could not be drawn: the surface has no usable scale.")};
  }
  canvas.ClearPage();

  const double pageWidth = in.geometry.PageWidth;
  // In inches. Example: an 11 inch page with a 0.5 inch bottom margin lets rows go down to 10.5.
  const double pageBottom = in.geometry.PageHeight - s.BottomMargin;
  canvas.LayoutPage = 1;
  canvas.SetActivityFont(s.WLFontName, false, s.WLFontSize);

  // Every input that changes measurements or row order is part of the key, including the rows'
  // storage address. A change to any of them makes the saved resume point unusable.
  const WordListResume::Key key{&in.list,        n,
                                in.list.Words.data(),
                                canvas.Mode,
                                pixelsPerInchX,   pixelsPerInchY,
                                s.WLFontName,     s.WLFontSize,
                                pageWidth,        in.geometry.PageHeight,
                                s.TopMargin,      s.BottomMargin,
                                s.LeftMargin,     s.RightMargin};
  WordListResume& resume = page.Resume;
  // Counting passes never resume, and page 1 always starts from the heading. Example: after page 2
  // is drawn, resume.page is 3. Drawing page 3 or page 5 next resumes from page 3's first row, and
  // page 5 is laid out onward from there. Drawing page 2 again starts from the top because 3 > 2.
  const bool resuming = canvas.Mode != dmCount && resume.page > 1 &&
                        resume.page <= canvas.ShowPage && resume.key == key;
  int first = 1;
  if (resuming) {
    first = resume.row;
    // The widest word of the whole list is restored rather than measured again, so the clue column
    // keeps its place on every page.
    canvas.MaxWordWidth = resume.widest;
    canvas.CurY = resume.curY;
    canvas.LayoutPage = resume.layoutPage;
  } else {
    double widest = 0;
    // Measured over all rows, not just this page's rows, for the same reason.
    for (int i = 1; i <= n; ++i) widest = std::max(widest, canvas.TextWidthIn(in.list.Words[i]));
    canvas.MaxWordWidth = widest;

    // Heading: the topic and the teacher's name, centred.
    const std::string& topic = in.list.Topic;
    canvas.CurY = s.TopMargin;
    // Centred: x = pageWidth / 2 - width / 2. Example: a 3 inch topic on an 8.5 inch page starts
    // at 2.75.
    canvas.DrawMarkedText(topic, pageWidth / 2 - canvas.TextWidthIn(topic) / 2, canvas.CurY);
    canvas.CurY += canvas.LineHeight;
    canvas.DrawText(s.TeacherName, pageWidth / 2 - canvas.TextWidthIn(s.TeacherName) / 2,
                    canvas.CurY);
    canvas.CurY += canvas.LineHeight + canvas.HeadGap;
  }
  // Cleared before the loop, so Resume holds a value only when this pass stops at a page end; a
  // pass that reaches the last row leaves none.
  resume = {};

  // The number column width comes from the label for 99, not from the row count.
  canvas.NumberWidth = canvas.TextWidthIn(NumberLabel(99));
  // Example: left margin 0.75, number width 0.3, widest word 1.5 and a 0.2 inch gap put the clue
  // column at 2.75; with a 0.75 right margin on 8.5 inch paper it is 5.0 wide.
  const double clueLeft = s.LeftMargin + canvas.NumberWidth + canvas.MaxWordWidth + 0.2;
  const double clueWidth = pageWidth - clueLeft - s.RightMargin;
  for (int i = first; i <= n; ++i) {
    // Captured before the row is placed, so pageEnded saves the state from which the next page
    // lays this same row out again.
    const double rowY = canvas.CurY;
    const int rowPage = canvas.LayoutPage;
    // The shown page ended at this row: the next page is laid out from here.
    const auto pageEnded = [&] {
      resume = {key, canvas.ShowPage + 1, i, rowY, rowPage, canvas.MaxWordWidth};
    };
    // The clue wrapped first, so that the page break sees all its lines.
    // Continuation lines are indented under the clue's first line.
    PageItem item;
    item.headDepth = canvas.CellHeight;
    // Reset for each row because the indentation below narrows them within a row.
    page.ClueLeft = clueLeft;
    page.ClueWidth = clueWidth;
    canvas.RemainingText = Trim(ClueOf(in.list, i));
    canvas.LineText.clear();
    // A do-while, so an empty clue still gives one (empty) line and each row has at least one
    // line.
    do {
      // Runs once, just before the second line. Example: the column moves from 2.75 to 2.95 and
      // shrinks from 5.0 to 4.8 for every line after the first.
      if (item.lines.size() == 1) {
        page.ClueLeft += 0.2;
        page.ClueWidth -= 0.2;
      }
      canvas.WrapWidth = page.ClueWidth;
      canvas.WrapLine();
      item.lines.push_back({canvas.LineText, page.ClueLeft, 0.0, canvas.LineHeight});
    } while (!canvas.RemainingText.empty());

    // A false result here or from DrawItemLines ends the pass at this row; the number and word are
    // drawn only after PlaceItem has set CurY for the row.
    if (!PlaceItem(canvas, item, pageBottom, s.TopMargin)) {
      pageEnded();
      break;
    }
    // The word as typed: tags in a word are shown, not interpreted.
    canvas.DrawText(NumberLabel(i), s.LeftMargin, canvas.CurY);
    canvas.DrawText(in.list.Words[i], s.LeftMargin + canvas.NumberWidth, canvas.CurY);
    if (!DrawItemLines(canvas, item, pageBottom, s.TopMargin)) {
      pageEnded();
      break;
    }
    // Only single-line rows get this extra BodyGap plus 0.06 inch after them.
    if (item.lines.size() == 1) canvas.CurY += canvas.BodyGap + 0.06;
  }

  // After a counting pass that reached the last row, LayoutPage is the number of pages.
  page.WLLayoutPage = canvas.LayoutPage;
  if (canvas.Mode == dmCount) {
    page.WLPageCount = page.WLLayoutPage;
    canvas.PageCount = page.WLPageCount;
  }
  return canvas.Outcome();
}

// The counting pass: it sets the mode to dmCount, shows page 0 so nothing is emitted, and zeroes
// the count so that a pass stopping early leaves 0. Page metrics are set up before drawing, and
// the first failing outcome of the two steps is kept.
WordListCount CountWordListPages(WordListPageState& page, const WordListPageInputs& in,
                                 Surface& previewBitmap) {
  WordListCount out;
  page.WLDrawMode = dmCount;
  page.WLShowPage = 0;
  page.WLPageCount = 0;
  Keep(out.Outcome, SetUpPageMetrics(in.printer, in.settings, in.geometry, in.preview));
  const PreviewSurface& preview = in.geometry.WordListPreview;
  Keep(out.Outcome,
       DrawWordListPage(page, in, previewBitmap, preview.PixelsPerInchX, preview.PixelsPerInchY));
  out.PageButtonsEnabled = page.WLPageCount >= 2;
  return out;
}

int CountWordListPagesOn(const WordListPageInputs& in, Surface& surface, DrawMode mode,
                         int pixelsPerInchX, int pixelsPerInchY) {
  // A fresh local state, so the caller's page state, resume point and preview count stay as they
  // were. An empty list or an unusable scale returns 0, and the pass's outcome is dropped.
  WordListPageState counting;
  counting.WLDrawMode = dmCount;
  counting.Canvas.CountFor = mode;
  DrawWordListPage(counting, in, surface, pixelsPerInchX, pixelsPerInchY);
  return counting.WLPageCount;
}

WordListCount RedrawWordListPreview(WordListPageState& page, const WordListPageInputs& in,
                                    Surface& previewBitmap) {
  // Counting first makes WLPageCount current before the shown page is drawn; the first failure
  // from either pass is the one returned.
  WordListCount out = CountWordListPages(page, in, previewBitmap);
  page.WLDrawMode = dmScreen;
  Keep(out.Outcome, SetUpPageMetrics(in.printer, in.settings, in.geometry, in.preview));
  // CountWordListPages has just set WLShowPage to 0, so the preview is drawn from page 1.
  if (page.WLShowPage == 0) page.WLShowPage = 1;
  const PreviewSurface& preview = in.geometry.WordListPreview;
  Keep(out.Outcome,
       DrawWordListPage(page, in, previewBitmap, preview.PixelsPerInchX, preview.PixelsPerInchY));
  return out;
}

}  // namespace lexi
