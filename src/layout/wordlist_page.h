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
// WLPageCount holds the number of pages.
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
