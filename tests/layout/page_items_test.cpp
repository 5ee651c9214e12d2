// Items planned before they are drawn: their whole height, items taller
// than a page broken between their lines, and tables of columns flowing
// over pages. Nothing is lost and nothing crosses the bottom margin.
#include "layout/page_items.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "layout/test_surfaces.h"

namespace lexi {
namespace {

// A 72-dpi page: one point is one pixel, a 10-point character 5 pixels wide
// and 10 pixels tall; line spacing 0.2 inch.
struct ItemRig {
  RecordingSurface page{612, 792, 72};
  PageCanvas canvas;

  ItemRig() {
    canvas.Mode = dmPrinter;
    canvas.BeginPass(page, 72, 72);
    canvas.SetActivityFont("Arial", false, 10);
    canvas.LineHeight = 0.2;
  }

  // Lays out with `layout` once to count, then once per page as printed;
  // returns every page's texts.
  std::vector<std::vector<DrawCall>> Pages(const std::function<void()>& layout) {
    canvas.Mode = dmCount;
    canvas.ShowPage = 0;
    canvas.LayoutPage = 1;
    canvas.PageDone = false;
    layout();
    const int count = canvas.LayoutPage;
    std::vector<std::vector<DrawCall>> pages;
    for (int p = 1; p <= count; ++p) {
      page.Reset();
      canvas.Mode = dmPrinter;
      canvas.ShowPage = p;
      canvas.LayoutPage = 1;
      canvas.PageDone = false;
      layout();
      pages.push_back(page.Texts());
    }
    return pages;
  }
};

constexpr double kTop = 0.5;
constexpr double kBottom = 3.0;  // a short page: 2.5 inches, twelve lines

TEST(PageItem, DepthCoversEveryLineWithItsScriptsAndTheFirstLineMarks) {
  struct Case {
    const char* text;
    double headDepth;
    double depth;
  };
  // WrapWidth of 20 characters; a cell is 10/72 inch.
  const double cell = 10 / 72.0;
  for (const Case& c : {
           Case{"one line", 0, cell}, Case{"one line", 0.5, 0.5},  // the answer line is lower
           Case{"aaaa bbbb cccc dddd eeee ffff", 0, 0.2 + cell},   // two lines
           Case{"H<sub>2</sub>O", 0, cell + kSubscriptOffset},     // the 2 hangs below
           Case{"x<sup>2</sup> aaaa bbbb cccc dddd eeee", 0, kScriptShift + 0.2 + cell},  // lowered
       }) {
    ItemRig rig;
    rig.canvas.WrapWidth = 20 * 5 / 72.0;
    PageItem item;
    item.headDepth = c.headDepth;
    ParagraphStyle style;
    style.HonourScriptShift = true;
    AppendParagraph(rig.canvas, item, c.text, 1.0, style);
    EXPECT_NEAR(ItemDepth(rig.canvas, item), c.depth, 1e-9) << c.text;
    EXPECT_NEAR(
        FirstPartDepth(rig.canvas, item),
        std::max(c.headDepth, item.lines[0].before + LineDepth(rig.canvas, item.lines[0].text)),
        1e-9)
        << c.text;
  }
}

TEST(PageItem, ItemsMoveWholeAndAnItemTallerThanAPageIsBrokenBetweenItsLines) {
  // Items of 3, 25 and 9 lines on pages of twelve: the first fits, the
  // second starts on the same page and is broken twice, the third moves.
  const std::vector<int> sizes = {3, 25, 9};
  ItemRig rig;
  const auto layout = [&] {
    rig.canvas.CurY = kTop;
    for (size_t i = 0; i < sizes.size(); ++i) {
      PageItem item;
      item.headDepth = rig.canvas.CellHeight;
      for (int l = 0; l < sizes[i]; ++l) {
        item.lines.push_back({"item" + std::to_string(i) + " line" + std::to_string(l), 1.0, 0,
                              rig.canvas.LineHeight});
      }
      if (!PlaceItem(rig.canvas, item, kBottom, kTop)) return;
      rig.canvas.DrawText("#" + std::to_string(i), 0.5, rig.canvas.CurY);
      if (!DrawItemLines(rig.canvas, item, kBottom, kTop)) return;
      rig.canvas.CurY += 0.1;  // a gap between items
    }
  };
  const auto pages = rig.Pages(layout);
  ASSERT_EQ(pages.size(), 4u);

  std::map<std::string, int> seen;
  std::map<std::string, int> pageOf;
  for (size_t p = 0; p < pages.size(); ++p) {
    for (const DrawCall& c : pages[p]) {
      ++seen[c.text];
      pageOf[c.text] = static_cast<int>(p) + 1;
      EXPECT_LE(c.y + 10, 72 * kBottom) << c.text << " on page " << p + 1;
    }
  }
  EXPECT_EQ(seen.size(), 3u + 3 + 25 + 9);
  for (const auto& [text, count] : seen) EXPECT_EQ(count, 1) << text;
  EXPECT_EQ(pageOf["#1"], 1) << "an item taller than a page starts where its first line fits";
  EXPECT_EQ(pageOf["item1 line8"], 1);
  EXPECT_EQ(pageOf["item1 line9"], 2);
  EXPECT_EQ(pageOf["item1 line24"], 3);
  EXPECT_EQ(pageOf["#2"], 4) << "a shorter item moves whole";
  EXPECT_EQ(pageOf["item2 line8"], 4);
}

TEST(ColumnTable, RowsFlowOverPagesEachPageFilledColumnByColumn) {
  struct Case {
    int lines, columns;
    std::vector<std::vector<std::vector<int>>> pages;  // page, column, line numbers
    std::vector<int> itemEnds = {};
  };
  // Four rows fit between the table's start and the bottom margin, eight on
  // a fresh page.
  for (const Case& c : {
           Case{7, 2, {{{0, 1, 2, 3}, {4, 5, 6}}}},
           Case{14, 1, {{{0, 1, 2, 3}}, {{4, 5, 6, 7, 8, 9, 10, 11}}, {{12, 13}}}},
           Case{24,
                2,
                {{{0, 1, 2, 3}, {4, 5, 6, 7}},
                 {{8, 9, 10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21, 22, 23}}}},
           // A page ends with a whole item (lines 2 to 4 are one), unless
           // no item ends within its share.
           Case{7, 1, {{{0, 1}}, {{2, 3, 4, 5, 6}}}, {2, 5, 7}},
           Case{7, 1, {{{0, 1, 2, 3}}, {{4, 5, 6}}}, {6, 7}},
       }) {
    ItemRig rig;
    ColumnTable table;
    for (int i = 0; i < c.lines; ++i) table.lines.push_back("L" + std::to_string(i));
    table.columns = c.columns;
    table.itemEnds = c.itemEnds;
    table.left = 0.5;
    table.pitch = 2.0;
    const auto pages = rig.Pages([&] {
      rig.canvas.CurY = 1.3;
      rig.canvas.ScriptShift = 0;
      DrawColumnTable(rig.canvas, table, kBottom - 0.2 * 4, kTop);
    });
    ASSERT_EQ(pages.size(), c.pages.size()) << c.lines << " in " << c.columns;
    for (size_t p = 0; p < pages.size(); ++p) {
      std::vector<std::vector<int>> columns(static_cast<size_t>(c.columns));
      for (const DrawCall& call : pages[p]) {
        const int column = (call.x - 36) / 144;
        columns[static_cast<size_t>(column)].push_back(std::stoi(call.text.substr(1)));
        EXPECT_LE(call.y + 10, 72 * (kBottom - 0.8));
      }
      EXPECT_EQ(columns, c.pages[p]) << c.lines << " in " << c.columns << ", page " << p + 1;
    }
  }
}

}  // namespace
}  // namespace lexi
