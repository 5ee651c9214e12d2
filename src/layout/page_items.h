// Items of a page laid out before they are drawn: a numbered row with its
// wrapped text, a row of a table, a caption with its table. Knowing an
// item's whole height lets the page break keep every item above the bottom
// margin, and the same plan is then drawn, so counting and drawing agree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/marked_text.h"
#include "layout/page_canvas.h"

namespace lexi {

// One line of an item's text.
struct ItemLine {
  std::string text;  // drawn with DrawMarkedText
  double x = 0;
  double before = 0;   // CurY moves down by this before the line (a broken superscript)
  double advance = 0;  // and by this after it
  bool rightToLeft = false;  // reads as its paragraph does
};

struct PageItem {
  // How far below the item's top its first-line marks reach (the answer in
  // the left column, its line, the number...); the caller draws them.
  double headDepth = 0;
  // CurY moves down by this after those marks, before the lines.
  double headAdvance = 0;
  std::vector<ItemLine> lines;
};

// Wraps a text (paragraph layout: WrapLine until nothing remains) into
// lines of the item at x. Returns the number of lines added (at least one).
// A paragraph that reads against the page (a Hebrew clue on a Latin page, a
// Latin one on a mirrored page) has its lines aligned to the other end of
// the WrapWidth column, where its reader starts.
int AppendParagraph(PageCanvas& canvas, PageItem& item, std::string_view text, double x,
                    const ParagraphStyle& style = {});

// How far below the position a line is drawn at its letters reach: the
// text cell, and the subscripts of a subscript-marked line below it.
double LineDepth(const PageCanvas& canvas, std::string_view line);
// How far below the item's top its lowest mark reaches.
double ItemDepth(const PageCanvas& canvas, const PageItem& item);
// The same for the first-line marks and the first line alone: what must fit
// where an item taller than a page starts.
double FirstPartDepth(const PageCanvas& canvas, const PageItem& item);

// Moves the layout to the top of the next page. Outside a counting pass the
// page left may be the one shown, which is then complete (PageDone).
void StartNextPage(PageCanvas& canvas, double topMargin);

// The page-break rule before an item whose marks reach `depth` below CurY:
// an item that would cross the bottom margin starts a new page. An item
// taller than a whole page stays where its first part (`firstDepth`) fits,
// to be broken between its lines. Returns false when the page shown is
// complete: the drawer stops.
bool BreakPageIfNeeded(PageCanvas& canvas, double pageBottom, double topMargin, double depth,
                       double firstDepth);
// The same for a planned item.
bool PlaceItem(PageCanvas& canvas, const PageItem& item, double pageBottom, double topMargin);

// Draws the item's lines after its first-line marks: CurY moves past the
// head, then line by line. A line that would cross the bottom margin (only
// in an item taller than a page) continues at the top of the next page.
// Returns false when the page shown is complete.
bool DrawItemLines(PageCanvas& canvas, const PageItem& item, double pageBottom, double topMargin);

// Lines shown in `columns` columns, filled top to bottom, column after
// column, the way the clue lists below a word search and beside a magic
// square are printed.
struct ColumnTable {
  std::vector<std::string> lines;
  // Where each item (a clue and its continuation lines) ends: the index
  // after its last line. A page ends with a whole item where it can. Empty:
  // every line is an item of its own.
  std::vector<int> itemEnds;
  int columns = 1;
  double left = 0;      // x of the first column
  double pitch = 0;     // from one column to the next
  double rowExtra = 0;  // added to every row's advance
  // A broken superscript line (ScriptShift negative) moves the row down
  // 0.04 inch once per line drawn rather than once per row.
  bool shiftPerLine = false;
};

// Draws the table from CurY with as many rows on each page as fit above the
// bottom margin; each page's share of the lines, ending with a whole item
// where one ends within it, is filled column by column and the rest
// continues at the top of the next page. Returns false when the page shown
// is complete.
bool DrawColumnTable(PageCanvas& canvas, const ColumnTable& table, double pageBottom,
                     double topMargin);

}  // namespace lexi
