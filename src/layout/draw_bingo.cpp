// The bingo card drawer: one or two 5 x 5 cards per page.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/drawers.h"
#include "layout/marked_text.h"
#include "layout/page_frame.h"

namespace lexi {
namespace {

// A WhichHeading value of 0 centres the topic alone. Any other value puts TopLeft at the left and
// the topic at the right edge.
constexpr int kSchoolHeading = 0;
// Cells are numbered 5 * row + column from 1 to 25, so 13 (row 2, column 3) is the middle of the
// card.
constexpr size_t kCentreCell = 13;

// Gives an empty cell for an index outside the card, e.g. when the card has fewer than 26 entries.
std::string Cell(const std::vector<std::string>& card, int i) {
  return i >= 0 && static_cast<size_t>(i) < card.size() ? card[static_cast<size_t>(i)]
                                                        : std::string();
}

// Puts a text into the centre cell of a card that has one.
void SetCentre(std::vector<std::string>& card, const std::string& text) {
  // The centre is set only on a card with at least 14 entries. A shorter one is left as it is.
  if (card.size() > kCentreCell) card[kCentreCell] = text;
}

}  // namespace

// Changes the state's word lists by writing the centre cells, and returns the row height, the
// column width and the top of each card drawn.
BingoMetrics DrawBingoPage(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const Settings& s = ctx.settings;
  ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  BingoMetrics m;

  canvas.LayoutPage = 1;
  canvas.PageDone = false;
  canvas.SetActivityFont(s.WLFontName, s.WLFontBold == 1, s.BingoFontSize);
  const double lh = canvas.LineHeight;
  canvas.CurY = box.Top;
  canvas.TextLeft = box.Left;

  // Two cards are drawn only when BingoPage is 2. Any other value draws one.
  const int cards = s.BingoPage == 2 ? 2 : 1;
  // The row height is the box height less 0.6, the top and bottom margins and two lines, divided
  // over 5 rows (or 10 for two cards). With Height 11, Top and Bottom 0.5 and lh 0.25 this gives
  // 8.9 / 5 = 1.78, or 0.89 for two cards.
  m.RowHeight = (box.Height - 0.6 - box.Bottom - box.Top - 2 * lh) / (cards == 2 ? 10 : 5);
  // The column width never drops below 1.0, even when the margins leave less.
  m.ColumnWidth = std::max((box.Width - box.Left - box.Right) / 5, 1.0);
  canvas.WrapWidth = m.ColumnWidth - 0.05;
  // 24 words (25 entries with entry 0) always have the free space.
  const bool freeSpace = s.BingoFree == 1 || state.ActivityWords.size() == 25;
  const std::string& topic = ctx.list.Topic;

  for (int k = 1; k <= cards; ++k) {
    // The second card starts at half the box's bottom limit, plus the top margin.
    canvas.CurY = box.BottomLimit() / 2 * (k - 1) + box.Top;
    if (s.WhichHeading == kSchoolHeading) {
      canvas.DrawMarkedText(topic, box.Width / 2 - canvas.TextWidthIn(topic) / 2, canvas.CurY);
    } else {
      canvas.DrawMarkedText(s.TopLeft, box.Left, canvas.CurY - 0.03);
      canvas.DrawMarkedText(topic, 5 * m.ColumnWidth + box.Left - canvas.TextWidthIn(topic),
                            canvas.CurY - 0.03);
    }
    canvas.CurY += lh + 0.06;
    const double top = canvas.CurY;
    // The card's top is recorded in the returned metrics and is reused below for the grid lines
    // and cell positions.
    m.CardTop[k - 1] = top;

    // The first line sits at the middle of the first row. When three lines exceed a row, it moves
    // up 0.04.
    canvas.CurY = top + m.RowHeight / 2 - lh / 2;
    if (3 * lh > m.RowHeight) canvas.CurY -= 0.04;

    // The centre is rewritten on every pass, so both cards' lists hold it before either is drawn.
    if (freeSpace) {
      const std::string freeText = ctx.texts[2] + " " + ctx.texts[3];
      SetCentre(state.ActivityWords, freeText);
      SetCentre(state.ActivityExtra, freeText);
    } else {
      SetCentre(state.ActivityWords, state.BingoCentreWord1);
      SetCentre(state.ActivityExtra, state.BingoCentreWord2);
    }
    // The first card reads ActivityWords and the second ActivityExtra.
    const std::vector<std::string>& card = k == 1 ? state.ActivityWords : state.ActivityExtra;

    for (int r = 0; r <= 4; ++r) {
      const double rowY = canvas.CurY;
      for (int c = 1; c <= 5; ++c) {
        const std::string text = Cell(card, 5 * r + c);
        // The centre of column c, shifted 0.02 right of its middle.
        const double centre = (c - 1) * m.ColumnWidth + box.Left + 0.02 + m.ColumnWidth / 2;
        const double width = canvas.MarkedTextWidthIn(text);
        // Text narrower than a cell is drawn on one line, centred.
        if (width < canvas.WrapWidth) {
          DrawMarkedWord(canvas, text, centre - width / 2, canvas.CurY);
        } else {
          // Text that does not fit starts half a line higher, so that two lines straddle the row's
          // middle.
          canvas.CurY -= lh / 2;
          if (text.find(' ') != std::string::npos) {
            // A phrase with more lines than its cell holds (a large font, an
            // over-long entry) is set smaller and centred in the cell, so it
            // never runs into the row below.
            const double rowTop = top + r * m.RowHeight;
            // The paragraph is laid out with a no-op callback, which counts the lines at the
            // current font without drawing.
            const auto lineCount = [&] {
              return LayoutParagraph(canvas, text, [](const std::string&, int) {});
            };
            int size = s.BingoFontSize;
            // The check is whether the last line, with its cell height, would pass the row's
            // bottom less 0.02.
            const auto overflows = [&] {
              return canvas.CurY + (lineCount() - 1) * canvas.LineHeight + canvas.CellHeight >
                     rowTop + m.RowHeight - 0.02;
            };
            if (overflows()) {
              // The font shrinks one size at a time until the lines fit the row less 0.04, or the
              // minimum size is reached. The block is then centred vertically in the row.
              while (size > kMinimumFontSize && lineCount() * canvas.LineHeight > m.RowHeight - 0.04)
                canvas.SetActivityFont(s.WLFontName, s.WLFontBold == 1, --size);
              canvas.CurY = rowTop + (m.RowHeight - lineCount() * canvas.LineHeight) / 2;
            }
            const double step = canvas.LineHeight;
            LayoutParagraph(canvas, text, [&](const std::string& line, int) {
              canvas.DrawMarkedText(line, centre - canvas.MarkedTextWidthIn(line) / 2,
                                    canvas.CurY);
              canvas.CurY += step;
            });
            // The bingo size is restored so the next cell starts from it.
            if (size != s.BingoFontSize) canvas.SetActivityFont(s.WLFontName, s.WLFontBold == 1, s.BingoFontSize);
          } else {
            // One long word: split after half its characters.
            const size_t split = HalfwaySplit(text);
            const std::string first = text.substr(0, split);
            const std::string rest = text.substr(split);
            // A half still wider than the cell (an over-long word) is drawn
            // smaller, so that it keeps inside the cell's lines.
            const auto drawCentred = [&](const std::string& piece) {
              // Centring uses a width clamped to the wrap width, the same limit DrawFittedWord
              // keeps.
              const double w = std::min(canvas.MarkedTextWidthIn(piece), canvas.WrapWidth);
              DrawFittedWord(canvas, piece, centre - w / 2, canvas.CurY, canvas.WrapWidth);
            };
            drawCentred(first);
            canvas.CurY += lh;
            drawCentred(rest);
          }
        }
        // Each cell in a row starts from the row's own y, whatever the previous cell moved.
        canvas.CurY = rowY;
      }
      canvas.CurY += m.RowHeight;
    }

    // Six horizontal and six vertical lines bound the 5 by 5 cells.
    for (int i = 0; i <= 5; ++i) {
      const double y = top + i * m.RowHeight;
      canvas.DrawLine(box.Left, y, box.Left + 5 * m.ColumnWidth, y);
    }
    for (int j = 0; j <= 5; ++j) {
      const double x = box.Left + j * m.ColumnWidth;
      canvas.DrawLine(x, top, x, top + 5 * m.RowHeight);
    }

    // The form number is drawn just below the grid's bottom line, allowing for the line's width.
    canvas.CurY = top + 5 * m.RowHeight + canvas.LineWidth * 0.01 + 0.02;
    // The sum is done in 64 bits so that the second card's number, FormNumber + 1, cannot overflow
    // an int.
    const int64_t number = int64_t{state.FormNumber} + (k - 1);
    canvas.DrawText(ctx.texts[4] + " " + std::to_string(number), box.Left, canvas.CurY);
  }
  return m;
}

}  // namespace lexi
