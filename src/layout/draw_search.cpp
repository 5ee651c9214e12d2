// The word search drawer: grid, answer key, frame and clue columns.
#include <algorithm>
#include <string>
#include <vector>

#include "layout/drawers.h"
#include "layout/marked_text.h"
#include "layout/page_frame.h"
#include "text/text.h"

namespace lexi {
namespace {

constexpr int kStudentForm = 1;
constexpr int kMaxClueFontSize = 16;
constexpr int kSmallestShrunkGridFont = 8;

// Grid size within the letter arrays, whatever the settings hold.
int GridColumns(const Settings& s) {
  return std::clamp(s.WSTotalCols, 0, kGridCols - 1);
}
int GridRows(const Settings& s) {
  return std::clamp(s.WSTotalRows, 0, kGridRows - 1);
}

// Clue columns within the control's range 1 to 4.
int ClueColumns(const Settings& s) {
  return std::clamp(s.CWPClueCol, 1, 4);
}

}  // namespace

SearchGridMetrics DrawSearchGrid(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  Settings& s = ctx.settings;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  SearchGridMetrics m;

  canvas.LayoutPage = 1;
  canvas.PageDone = false;
  canvas.TextLeft = box.Left;
  canvas.WrapWidth = box.Width - box.Left - box.Right - 0.3;
  if (s.WSCFontSize > kMaxClueFontSize) s.WSCFontSize = kMaxClueFontSize;

  DrawHeadingBlock(ctx);
  if (s.WSRemDir != 1) DrawDirections(ctx);

  // The grid font shrinks until two line heights per row fit below the
  // directions, but not past 8 points; the option itself stays.
  const int cols = GridColumns(s);
  const int rows = GridRows(s);
  const double available = box.Height - box.Bottom - canvas.CurY;
  int size = s.WSFontSize;
  canvas.SetActivityFont(s.WLFontName, false, size);
  if (rows * canvas.LineHeight * 2 > available) {
    do {
      --size;
      canvas.SetActivityFont(s.WLFontName, false, size);
    } while (size > kSmallestShrunkGridFont && rows * canvas.LineHeight * 2 > available);
  }
  m.GridFontSize = size;

  const double lh = canvas.LineHeight;
  m.RowPitch = lh;
  m.LetterWidth = canvas.TextWidthIn("W");
  m.GridLeft = box.Left;
  m.CellWidth = cols > 0 ? (canvas.WrapWidth - 0.02) / cols : 0;
  if (2 * lh < m.CellWidth) {
    // Cells no wider than two rows are tall; the grid is centred instead.
    m.CellWidth = 2 * lh - 0.08;
    m.GridLeft = (canvas.WrapWidth - cols * m.CellWidth) / 2 + box.Left;
  }
  m.GridTop = canvas.CurY;
  canvas.CurY += lh / 2;

  const LetterGrid& grid = s.WhichForm == kStudentForm ? state.StudentGrid : state.KeyGrid;
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      // One letter per cell, as the builder wrote it (one grapheme cluster).
      const GridCell& letter = grid[static_cast<size_t>(c)][static_cast<size_t>(r)];
      canvas.DrawText(letter.str(),
                      m.GridLeft - 0.04 + m.LetterWidth + (c - 1) * m.CellWidth, canvas.CurY);
    }
    canvas.CurY += lh;
  }

  if (s.WSRemLines != 1 && s.WhichForm != kStudentForm) {
    const double w = m.LetterWidth;
    const double cw = m.CellWidth;
    for (const Placement& p : state.Placements) {
      if (p.Code == 0) break;
      const double c1 = p.StartCol, r1 = p.StartRow, c2 = p.EndCol, r2 = p.EndRow;
      double x1, y1, x2, y2;
      switch (p.Code) {
        case 'H':
          x1 = (c1 - 1) * cw + w / 2, y1 = r1 * lh, x2 = c2 * cw - w / 8, y2 = r2 * lh;
          break;
        case 'V':
          x1 = (c1 - 1) * cw + w + w / 4, y1 = r1 * lh - lh / 2;
          x2 = (c2 - 1) * cw + w + w / 4, y2 = (r2 + 1) * lh - lh / 2;
          break;
        case 'U':
          x1 = (c1 - 1) * cw + w / 2, y1 = r1 * lh - lh / 2;
          x2 = c2 * cw - w / 8, y2 = (r2 + 1) * lh - lh / 2;
          break;
        case 'B':
          x1 = (c1 - 1) * cw + w / 2, y1 = r1 * lh + lh / 4;
          x2 = c2 * cw - w / 8, y2 = r2 * lh - lh / 2;
          break;
        default:
          continue;
      }
      canvas.RedNext = s.TeachUseRed == 1;
      canvas.DrawLine(m.GridLeft + x1, m.GridTop + y1, m.GridLeft + x2, m.GridTop + y2);
    }
    // A line that was not emitted leaves RedNext set; it must not colour
    // the frame.
    canvas.RedNext = false;
  }

  const double xR = m.GridLeft + cols * (m.CellWidth + 0.01);
  const double yB = m.GridTop + (rows + 1) * lh;
  canvas.DrawLine(m.GridLeft, m.GridTop, xR, m.GridTop);
  canvas.DrawLine(m.GridLeft, yB, xR, yB);
  canvas.DrawLine(m.GridLeft, m.GridTop, m.GridLeft, yB);
  canvas.DrawLine(xR, m.GridTop, xR, yB);
  canvas.CurY = yB + lh / 2;
  return m;
}

void DrawSearchClues(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const Settings& s = ctx.settings;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  const bool firstLetters = state.ActivityType == kSearchFirstLetter;
  const double rowExtra = firstLetters ? 0.05 : 0.0;

  canvas.SetActivityFont(s.WLFontName, false, s.WSCFontSize);

  const int k = ClueColumns(s);
  canvas.WrapWidth = (box.Width - box.Left - box.Right - (k - 1) * box.Gutter) / k;

  // Every clue wrapped to the column; continuation lines indented three
  // blanks. The list goes on over as many pages as it needs.
  ColumnTable table;
  for (int i = 1; i <= state.WordsUsed; ++i) {
    if (static_cast<size_t>(i) >= state.ActivityExtra.size()) break;
    WrapIntoLines(canvas, Trim(state.ActivityExtra[static_cast<size_t>(i)]), "   ", table.lines);
    table.itemEnds.push_back(static_cast<int>(table.lines.size()));
  }
  table.columns = k;
  table.left = box.Left;
  table.pitch = canvas.WrapWidth + box.Gutter;
  table.rowExtra = rowExtra;
  DrawColumnTable(canvas, table, box.BottomLimit(), box.Top);

  if (canvas.Mode == dmCount) canvas.PageCount = canvas.LayoutPage;
}

}  // namespace lexi
