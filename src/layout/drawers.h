// The page drawers, one per activity family, called by DrawActivityPage.
// Each lays out from page 1, emits only ShowPage, and stores PageCount at
// the end of a dmCount pass (bingo excepted).
#pragma once

#include "layout/layout_context.h"

namespace lexi {

// Word search: what the grid drawer worked out.
struct SearchGridMetrics {
  double GridLeft = 0;
  double GridTop = 0;
  double CellWidth = 0;
  double LetterWidth = 0;
  double RowPitch = 0;    // the grid font's LineHeight
  int GridFontSize = 0;   // after shrinking to fit
};
// Heading, directions, the letter grid, the answer key lines and the frame.
SearchGridMetrics DrawSearchGrid(LayoutContext& ctx);
// The clue list in columns below the grid, continuing on a second page.
void DrawSearchClues(LayoutContext& ctx);

// Bingo: what the card drawer worked out.
struct BingoMetrics {
  double RowHeight = 0;
  double ColumnWidth = 0;
  double CardTop[2] = {0, 0};
};
// One page of one or two bingo cards; never changes PageCount.
BingoMetrics DrawBingoPage(LayoutContext& ctx);

// Crypto list, fill-in-the-blank, juggle letters, magic squares, matching
// quiz and multiple choice (draw_list.cpp).
void DrawListActivity(LayoutContext& ctx);

// Flash cards (draw_flash.cpp).
void DrawFlashCards(LayoutContext& ctx);

}  // namespace lexi
