#include "layout/page_items.h"

#include <algorithm>

namespace lexi {
namespace {

// Positions are sums of the same doubles in every pass; the tolerance only
// keeps an item that ends exactly on the margin from depending on rounding.
constexpr double kTolerance = 1e-9;

bool Fits(double y, double depth, double pageBottom) {
  return y + depth <= pageBottom + kTolerance;
}
bool AtTop(double y, double topMargin) {
  return y <= topMargin + kTolerance;
}

}  // namespace

int AppendParagraph(PageCanvas& canvas, PageItem& item, std::string_view text, double x,
                    const ParagraphStyle& style) {
  const bool rightToLeft =
      canvas.ReadsRightToLeft(style.DirectionOf.empty() ? text : style.DirectionOf);
  const bool against = rightToLeft != canvas.Mirrored;
  const double columnEnd = x + canvas.WrapWidth;
  return LayoutParagraph(canvas, text, [&](const std::string& line, int) {
    // As DrawParagraph: a broken superscript line is lowered 0.04 inch and a
    // subscript line leaves 0.04 more below it; drawing a superscript-marked
    // line clears the shift first.
    const double shift = canvas.ScriptShift;
    const double drawnShift = IsSuperscriptMarked(line) ? 0.0 : shift;
    ItemLine out;
    out.text = line;
    out.x = against ? std::max(x, columnEnd - canvas.MarkedTextWidthIn(line)) : x;
    out.rightToLeft = rightToLeft;
    out.before = style.HonourScriptShift && shift < 0 ? kScriptShift : 0.0;
    out.advance =
        canvas.LineHeight + style.ExtraAdvance + (style.HonourScriptShift ? drawnShift : 0.0);
    item.lines.push_back(std::move(out));
  });
}

double LineDepth(const PageCanvas& canvas, std::string_view line) {
  // Scripts are a point smaller than the line, so their cell ends no lower
  // than the line's own cell would at their offset.
  return canvas.CellHeight + (IsSubscriptMarked(line) ? kSubscriptOffset : 0.0);
}

double ItemDepth(const PageCanvas& canvas, const PageItem& item) {
  double depth = item.headDepth;
  double y = item.headAdvance;
  for (const ItemLine& line : item.lines) {
    y += line.before;
    depth = std::max(depth, y + LineDepth(canvas, line.text));
    y += line.advance;
  }
  return depth;
}

double FirstPartDepth(const PageCanvas& canvas, const PageItem& item) {
  if (item.lines.empty()) return item.headDepth;
  const ItemLine& first = item.lines.front();
  return std::max(item.headDepth, item.headAdvance + first.before + LineDepth(canvas, first.text));
}

void StartNextPage(PageCanvas& canvas, double topMargin) {
  switch (canvas.Mode) {
    case dmCount:
      canvas.CurY = topMargin;
      canvas.LayoutPage += 1;
      break;
    case dmScreen:
      if (canvas.ShowPage == canvas.LayoutPage) {
        canvas.LayoutPage += 1;
        canvas.PageDone = true;
      } else {
        canvas.CurY = topMargin;
        canvas.LayoutPage += 1;
      }
      break;
    case dmPrinter:
    default:
      if (canvas.ShowPage == canvas.LayoutPage) {
        canvas.PageDone = true;
      } else {
        canvas.CurY = topMargin;
        canvas.LayoutPage += 1;
      }
      break;
  }
}

bool BreakPageIfNeeded(PageCanvas& canvas, double pageBottom, double topMargin, double depth,
                       double firstDepth) {
  const bool tallerThanAPage = !Fits(topMargin, depth, pageBottom);
  const double needed = tallerThanAPage ? firstDepth : depth;
  // At the top of a page a new page would not give more room.
  if (Fits(canvas.CurY, needed, pageBottom) || AtTop(canvas.CurY, topMargin)) return true;
  StartNextPage(canvas, topMargin);
  return !canvas.PageDone;
}

bool PlaceItem(PageCanvas& canvas, const PageItem& item, double pageBottom, double topMargin) {
  return BreakPageIfNeeded(canvas, pageBottom, topMargin, ItemDepth(canvas, item),
                           FirstPartDepth(canvas, item));
}

bool DrawItemLines(PageCanvas& canvas, const PageItem& item, double pageBottom, double topMargin) {
  canvas.CurY += item.headAdvance;
  for (const ItemLine& line : item.lines) {
    if (!Fits(canvas.CurY, line.before + LineDepth(canvas, line.text), pageBottom) &&
        !AtTop(canvas.CurY, topMargin)) {
      StartNextPage(canvas, topMargin);
      if (canvas.PageDone) return false;
    }
    canvas.CurY += line.before;
    canvas.DrawMarkedText(line.text, line.x, canvas.CurY, line.rightToLeft);
    canvas.CurY += line.advance;
  }
  return true;
}

// ---- column tables ----

namespace {

class TableFlow {
 public:
  TableFlow(PageCanvas& canvas, const ColumnTable& table)
      : canvas_(canvas), table_(table), k_(std::max(table.columns, 1)) {
    const size_t n = table.lines.size();
    depth_.resize(n);
    superscript_.resize(n);
    for (size_t i = 0; i < n; ++i) {
      depth_[i] = LineDepth(canvas, table.lines[i]);
      superscript_[i] = IsSuperscriptMarked(table.lines[i]);
    }
  }

  int Columns() const { return k_; }
  int LineCount() const { return static_cast<int>(table_.lines.size()); }
  // Rows that `count` lines take: the columns filled evenly, the last one
  // shorter.
  int RowsOf(int count) const { return (count + k_ - 1) / k_; }

  // The lines base .. base + count - 1 in `rows` rows from y, column after
  // column, drawn when `draw` is set; ScriptShift runs on as drawing would
  // leave it. Returns the lowest mark and leaves y after the last row.
  double Rows(int base, int count, int rows, double& y, double& shift, bool draw) {
    const double cellDepth = canvas_.CellHeight;
    double lowest = y;
    for (int j = 0; j < rows; ++j) {
      if (!table_.shiftPerLine && shift < 0) y += kScriptShift;
      for (int m = 0; m < k_; ++m) {
        if (table_.shiftPerLine && shift < 0) y += kScriptShift;
        const int offset = m * rows + j;
        const bool real = offset < count;
        const size_t i = static_cast<size_t>(base + offset);
        lowest = std::max(lowest, y + (real ? depth_[i] : cellDepth));
        if (draw) {
          canvas_.DrawMarkedText(real ? std::string_view(table_.lines[i]) : std::string_view(),
                                 table_.left + m * table_.pitch, y);
        }
        if (real && superscript_[i]) shift = 0;
      }
      y += canvas_.LineHeight + shift + table_.rowExtra;
    }
    return lowest;
  }

  bool Fit(int base, int count, int rows, double pageBottom) {
    double y = canvas_.CurY;
    double shift = canvas_.ScriptShift;
    return Fits(Rows(base, count, rows, y, shift, false), 0, pageBottom);
  }

  // The end of the last whole item within lines base .. end - 1, or 0.
  int LastItemEnd(int base, int end) const {
    if (table_.itemEnds.empty()) return end;
    int last = 0;
    for (const int e : table_.itemEnds) {
      if (e > base && e <= end) last = e;
    }
    return last;
  }

 private:
  PageCanvas& canvas_;
  const ColumnTable& table_;
  const int k_;
  std::vector<double> depth_;
  std::vector<bool> superscript_;
};

}  // namespace

bool DrawColumnTable(PageCanvas& canvas, const ColumnTable& table, double pageBottom,
                     double topMargin) {
  TableFlow flow(canvas, table);
  const int k = flow.Columns();
  int base = 0;
  while (base < flow.LineCount()) {
    int count = flow.LineCount() - base;
    int rows = flow.RowsOf(count);
    if (!flow.Fit(base, count, rows, pageBottom)) {
      // As many full rows as fit; the page's share ends with a whole item
      // where one ends within it.
      int fitting = 0;
      while (fitting + 1 < rows && flow.Fit(base, k * (fitting + 1), fitting + 1, pageBottom)) {
        ++fitting;
      }
      if (fitting == 0) {
        if (!AtTop(canvas.CurY, topMargin)) {
          StartNextPage(canvas, topMargin);
          if (canvas.PageDone) return false;
          continue;
        }
        fitting = 1;  // not even one row fits a whole page: it goes on regardless
      }
      count = k * fitting;
      rows = fitting;
      const int whole = flow.LastItemEnd(base, base + count) - base;
      if (whole > 0 && whole < count && flow.Fit(base, whole, flow.RowsOf(whole), pageBottom)) {
        count = whole;
        rows = flow.RowsOf(whole);
      }
    }
    double y = canvas.CurY;
    double shift = canvas.ScriptShift;
    flow.Rows(base, count, rows, y, shift, true);
    canvas.CurY = y;
    canvas.ScriptShift = shift;
    base += count;
    if (base >= flow.LineCount()) break;
    StartNextPage(canvas, topMargin);
    if (canvas.PageDone) return false;
  }
  return true;
}

}  // namespace lexi
