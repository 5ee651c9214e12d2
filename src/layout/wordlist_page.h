// The printed word list: numbered words with their clues wrapped in a
// column to the right. It has its own page state, so the word list preview
// and the activity preview never disturb each other.
#pragma once

#include "layout/layout_outcome.h"
#include "layout/page_canvas.h"
#include "layout/page_geometry.h"
#include "layout/print_object.h"
#include "layout/surface.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi {

// Where the layout of the page after the last one drawn begins, so that
// pages drawn in order (printing, export) each lay out only their own rows
// rather than every row from the first. It holds only for a pass of the
// same kind over the same list and page set-up (`Key`).
struct WordListResume {
  struct Key {
    const WordList* list = nullptr;
    int rows = 0;
    const std::string* words = nullptr;  // the rows' storage
    DrawMode mode = dmScreen;
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    std::string fontName;
    int fontSize = 0;
    double pageWidth = 0, pageHeight = 0;
    double top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const Key&) const = default;
  };
  Key key;
  int page = 0;    // the page it leads to; 0: none
  int row = 0;     // the row being laid out when the page before ended
  double curY = 0; // and the layout's place and page before that row
  int layoutPage = 1;
  double widest = 0;  // MaxWordWidth of the pass
};

struct WordListPageState {
  DrawMode WLDrawMode = dmScreen;
  int WLShowPage = 0;    // page whose drawing is emitted; 0 emits nothing
  int WLLayoutPage = 1;  // page the layout has reached
  int WLPageCount = 0;   // from the last counting pass
  // The clue column of the word being drawn, inches.
  double ClueLeft = 0;
  double ClueWidth = 0;
  // The drawing state of the page (CurY, LineHeight, the gaps, ScriptShift,
  // PageDone, NumberWidth, MaxWordWidth and the wrapping state);
  // a second canvas, independent of the activity's.
  PageCanvas Canvas;
  WordListResume Resume;
};

// What the word list page reads, and the values SetUpPageMetrics needs.
struct WordListPageInputs {
  const WordList& list;
  Settings& settings;  // margins may be raised to the printer's edges
  PageGeometry& geometry;
  TPrintObject& printer;
  PreviewInputs preview;
};

// Draws WLShowPage of the word list in WLDrawMode at the given scale. A list
// without words leaves the surface untouched. After a dmCount pass
// WLPageCount holds the number of pages. A page after the one drawn last
// with the same state starts where that one ended.
LayoutOutcome DrawWordListPage(WordListPageState& page, const WordListPageInputs& in,
                               Surface& surface, int pixelsPerInchX, int pixelsPerInchY);

// The counting pass on the word list preview bitmap, after SetUpPageMetrics.
// Returns whether the page buttons are enabled (two pages or more).
struct WordListCount {
  bool PageButtonsEnabled = false;
  LayoutOutcome Outcome;
};
WordListCount CountWordListPages(WordListPageState& page, const WordListPageInputs& in,
                                 Surface& previewBitmap);

// The pages the word list takes where it is printed or exported: a
// counting pass on that surface (or one that measures as it does) at its
// scale, fonts sized as a `mode` pass sizes them. Neither the page state nor
// the preview's count is touched.
int CountWordListPagesOn(const WordListPageInputs& in, Surface& surface, DrawMode mode,
                         int pixelsPerInchX, int pixelsPerInchY);

// Recounts, then draws the shown page (page 1 after a count that found none
// shown) on the word list preview bitmap in dmScreen; the caller repaints.
WordListCount RedrawWordListPreview(WordListPageState& page, const WordListPageInputs& in,
                                    Surface& previewBitmap);

}  // namespace lexi
