// The word search page: grid font, cell width, answer key, frame, clue
// columns and the second page.
#include <gtest/gtest.h>

#include <string>

#include "drawer_rig.h"
#include "text/text.h"

namespace lexi {
namespace {

using testing::LayoutRig;
using testing::LineHeightOf;

// A 10 by 10 search whose key grid is all "K" and whose student grid is all "S", so counting texts
// shows which grid a form draws. It has five clues in one column with a 0.2-inch gutter.
class SearchPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ActivityState& s = rig.state;
    s.ActivityType = kSearchWords;
    s.BuildStatus = kBuildReady;
    for (auto& col : s.KeyGrid) col.fill("K");
    for (auto& col : s.StudentGrid) col.fill("S");
    SetClues(5);
    rig.settings.WSTotalCols = 10;
    rig.settings.WSTotalRows = 10;
    rig.settings.CWPClueCol = 1;
    rig.settings.Gutter = 0.2;
  }
  // Leaves index 0 empty and stores stem plus number at indexes 1 to n, so each clue's text ends
  // with its own number.
  void SetClues(int n, const std::string& stem = "Clue ") {
    rig.state.WordsUsed = n;
    rig.state.ActivityExtra = {""};
    for (int i = 1; i <= n; ++i) rig.state.ActivityExtra.push_back(stem + std::to_string(i));
  }
  // Starts a printer pass with the pen at WSLine and draws only the grid, returning its metrics.
  SearchGridMetrics Grid() {
    rig.BeginPrinterPass();
    rig.canvas.LineWidth = rig.settings.WSLine;
    return DrawSearchGrid(rig.ctx);
  }
  static int Px(double inches) { return LayoutRig::Px(inches); }

  LayoutRig rig;
};

TEST_F(SearchPage, GridFontShrinksOnePointAtATimeDownToEight) {
  rig.settings.WSTotalRows = 17;
  // With gridTop taken once, BottomMargin = 11 - gridTop - available leaves exactly `available`
  // inches below the grid on an 11-inch page. At 10 points, one thousandth of an inch more than
  // need10 keeps the size at 10, and one thousandth less drops it to 9.
  const double gridTop = Grid().GridTop;
  const double need10 = 17 * LineHeightOf(10) * 2;
  struct Case {
    int start;
    double available;
    int expected;
  };
  // With no room, starts of 12 and 9 both end at 8, while a start of 8 still steps down once, to
  // 7.
  for (Case c : {Case{10, need10 + 0.001, 10}, Case{10, need10 - 0.001, 9}, Case{12, 0.1, 8},
                 Case{9, 0.1, 8}, Case{8, 0.1, 7}}) {
    rig.settings.WSFontSize = c.start;
    rig.settings.BottomMargin = 11 - gridTop - c.available;
    const SearchGridMetrics m = Grid();
    EXPECT_EQ(m.GridFontSize, c.expected) << c.start << " " << c.available;
    EXPECT_DOUBLE_EQ(m.RowPitch, LineHeightOf(c.expected));
    EXPECT_EQ(rig.settings.WSFontSize, c.start);  // the option stays
  }
}

TEST_F(SearchPage, NarrowGridsAreCentredWithCellsOfTwoLinesLessAMargin) {
  rig.settings.WSFontSize = 12;
  const double lh = LineHeightOf(12);
  SearchGridMetrics m = Grid();
  // At 12 points a cell is two line heights less 0.08 inch, and the ten cells are centred in 7.2
  // inches beginning at the 0.5-inch margin. Each letter is 50 pixels wide at 600 dpi.
  EXPECT_DOUBLE_EQ(m.CellWidth, 2 * lh - 0.08);
  EXPECT_DOUBLE_EQ(m.GridLeft, (7.2 - 10 * m.CellWidth) / 2 + 0.5);
  EXPECT_DOUBLE_EQ(m.LetterWidth, 50 / 600.0);
  const DrawCall* first = rig.page.FindText("S");  // student copy: StudentGrid
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->x, Px(m.GridLeft - 0.04 + m.LetterWidth));
  EXPECT_EQ(first->y, Px(m.GridTop + lh / 2));
  // 100 is the number of cells in the 10 by 10 grid. After drawing, CurY ends half a line below
  // the grid's 11 row heights.
  EXPECT_EQ(rig.page.CountText("S"), 100);
  EXPECT_DOUBLE_EQ(rig.canvas.CurY, m.GridTop + 11 * lh + lh / 2);

  // Thirty-six columns no longer fit at two lines each, so the cells shrink to share 7.18 inches
  // and the grid starts at the left margin.
  rig.settings.WSTotalCols = 36;
  m = Grid();
  EXPECT_DOUBLE_EQ(m.CellWidth, (7.2 - 0.02) / 36);
  EXPECT_DOUBLE_EQ(m.GridLeft, 0.5);
}

TEST_F(SearchPage, AnswerKeyLinesOnlyOnTheTeachersCopy) {
  rig.state.Placements = {
      {'H', 2, 3, 5, 3}, {'X', 1, 1, 2, 2}, {'V', 1, 1, 1, 4}, {0, 0, 0, 0, 0}, {'U', 1, 1, 3, 3}};
  struct Case {
    int form;
    int removeLines;
    size_t lines;
  };
  // The frame is four lines. Answer lines add two more only on forms 2 and 3 with WSRemLines at 0,
  // so of the five placement entries only two make a line.
  for (Case c : {Case{1, 0, 4}, Case{2, 1, 4}, Case{2, 0, 6}, Case{3, 0, 6}}) {
    rig.settings.WhichForm = c.form;
    rig.settings.WSRemLines = c.removeLines;
    Grid();
    EXPECT_EQ(rig.page.Lines().size(), c.lines) << c.form << " " << c.removeLines;
    EXPECT_EQ(rig.page.CountText(c.form == 1 ? "S" : "K"), 100);
  }

  rig.settings.WhichForm = 2;
  rig.settings.WSRemLines = 0;
  rig.settings.TeachUseRed = 1;
  const SearchGridMetrics m = Grid();
  const auto lines = rig.page.Lines();
  const double w = m.LetterWidth, cw = m.CellWidth, l = m.RowPitch;
  // Answer lines come before the frame. The first runs across at three row heights, from just
  // inside column 2 to short of column 5's end. The second runs down from half a row above the
  // second row height to half a row above the fifth.
  EXPECT_EQ(lines[0].x, Px(m.GridLeft + cw + w / 2));
  EXPECT_EQ(lines[0].y, Px(m.GridTop + 3 * l));
  EXPECT_EQ(lines[0].x2, Px(m.GridLeft + 5 * cw - w / 8));
  EXPECT_EQ(lines[0].y2, Px(m.GridTop + 3 * l));
  EXPECT_EQ(lines[1].x, Px(m.GridLeft + w + w / 4));
  EXPECT_EQ(lines[1].y, Px(m.GridTop + l - l / 2));
  EXPECT_EQ(lines[1].y2, Px(m.GridTop + 5 * l - l / 2));
  EXPECT_EQ(lines[0].colour, Colour::Red);
  EXPECT_EQ(lines[1].colour, Colour::Red);

  // The frame, black, around columns x (cell + 0.01) and rows + 1 lines.
  const double xR = m.GridLeft + 10 * (cw + 0.01);
  const double yB = m.GridTop + 11 * l;
  EXPECT_EQ(lines[2].colour, Colour::Black);
  EXPECT_EQ(lines[2].x2, Px(xR));
  EXPECT_EQ(lines[3].y, Px(yB));
  EXPECT_EQ(lines[5].x, Px(xR));
  EXPECT_EQ(lines[5].y2, Px(yB));
}

// Seven clues in two columns take ceil(7/2) = 4 rows, so clue i stands beside clue i + 4. Each
// column is (7.5 - 0.2) / 2 = 3.65 inches wide, so the right column starts at 0.5 + 3.65 + 0.2 =
// 4.35 inches.
TEST_F(SearchPage, SevenCluesInTwoColumnsMakeFourRows) {
  SetClues(7);
  rig.settings.CWPClueCol = 2;
  rig.Draw(dmPrinter, 1);
  const double column = (7.5 - 0.2) / 2;
  for (int i = 1; i <= 4; ++i) {
    const DrawCall* left = rig.page.FindText("Clue " + std::to_string(i));
    ASSERT_NE(left, nullptr) << i;
    EXPECT_EQ(left->x, Px(0.5));
    if (i == 4) continue;  // beside it only the padding line
    const DrawCall* right = rig.page.FindText("Clue " + std::to_string(i + 4));
    ASSERT_NE(right, nullptr) << i;
    EXPECT_EQ(right->y, left->y);
    EXPECT_EQ(right->x, Px(0.5 + column + 0.2));
  }
  const DrawCall* c1 = rig.page.FindText("Clue 1");
  const DrawCall* c2 = rig.page.FindText("Clue 2");
  EXPECT_EQ(c2->y - c1->y, Px(LineHeightOf(12)));
}

TEST_F(SearchPage, LongCluesContinueIndentedByThreeBlanks) {
  // 12-point characters are 1/12 inch: a 7.5-inch column holds 90.
  const std::string word = "abcdefghi ";
  std::string clue;
  for (int i = 0; i < 12; ++i) clue += word;
  // The clue is 120 characters. The first line takes the first 90, trimmed, and the other 30,
  // followed by the clue number 1, go on a second line that starts with three blanks but is still
  // drawn at the margin.
  SetClues(1, clue);
  rig.Draw(dmPrinter, 1);
  const DrawCall* first = rig.page.FindText(Trim(clue.substr(0, 90)));
  ASSERT_NE(first, nullptr);
  const DrawCall* second = rig.page.FindText("   " + clue.substr(90) + "1");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->x, Px(0.5));
  EXPECT_EQ(second->y - first->y, Px(LineHeightOf(12)));
}

TEST_F(SearchPage, CluesThatDoNotFitContinueOnPageTwo) {
  SetClues(80);
  ASSERT_TRUE(rig.Draw(dmCount, 0).ok);
  EXPECT_EQ(rig.canvas.PageCount, 2);

  rig.Draw(dmPrinter, 1);
  const auto page1 = rig.page.Texts();
  int onPage1 = 0;
  // Counts the texts that begin with "Clue ". Page 1 must hold some but not all of them, and never
  // the last clue.
  for (const DrawCall& t : page1) onPage1 += t.text.rfind("Clue ", 0) == 0;
  EXPECT_GT(onPage1, 10);
  EXPECT_LT(onPage1, 80);
  EXPECT_EQ(rig.page.FindText("Clue 80"), nullptr);

  rig.Draw(dmPrinter, 2);
  const auto page2 = rig.page.Texts();
  // Page 2 holds one text per remaining clue and nothing else, beginning at the top-left margin
  // corner.
  ASSERT_EQ(static_cast<int>(page2.size()), 80 - onPage1);  // no heading, no grid
  EXPECT_EQ(page2[0].text, "Clue " + std::to_string(onPage1 + 1));
  EXPECT_EQ(page2[0].x, Px(0.5));
  EXPECT_EQ(page2[0].y, Px(0.5));  // at the top margin
  EXPECT_TRUE(rig.page.Lines().empty());
}

TEST_F(SearchPage, ALongClueListGoesOnOverAsManyPagesAsItNeeds) {
  // 120 clues of two lines in one column need three pages; the clues fill
  // each page column by column without crossing the margin, and a page
  // ends with a whole clue.
  rig.settings.WSCFontSize = 14;
  // Each clue is long enough to wrap. The test asks for at least three pages with one column and
  // at least two with three columns.
  for (int columns : {1, 3}) {
    rig.settings.CWPClueCol = columns;
    SetClues(120);
    for (int i = 1; i <= 120; ++i)
      rig.state.ActivityExtra[static_cast<size_t>(i)] =
          "Clue " + std::to_string(i) + ": a layered part of a valley carved by slow ice";
    const auto pages = rig.PrintAll();
    EXPECT_GE(pages.size(), columns == 1 ? 3u : 2u) << columns;
    std::vector<int> seen(121, 0);
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_LE(drawer_testing::LowestMark(pages[p]), Px(10.5)) << columns << " page " << p + 1;
      for (const DrawCall& c : pages[p])
        if (c.kind == DrawCall::Text && c.text.rfind("Clue ", 0) == 0)
          ++seen[static_cast<size_t>(std::stoi(c.text.substr(5)))];
      if (p > 0) {
        // A page after the first must open with a clue's first line, so no clue is split across
        // pages and no heading is repeated.
        const DrawCall* first = drawer_testing::FirstText(pages[p]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text.rfind("Clue ", 0), 0u) << columns << " page " << p + 1;
      }
    }
    for (int i = 1; i <= 120; ++i)
      EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << columns << " " << i;
  }
}

TEST_F(SearchPage, ClueFontAbove16IsLoweredAndStored) {
  // Unlike the grid font, a clue font above 16 is written back to the settings as 16. The
  // BottomRight text takes the same size, not bold.
  rig.settings.WSCFontSize = 20;
  rig.Draw(dmPrinter, 1);
  EXPECT_EQ(rig.settings.WSCFontSize, 16);
  EXPECT_EQ(rig.page.FindText("Clue 1")->fontSize, 16);
  EXPECT_EQ(rig.page.FindText(rig.settings.BottomRight)->fontSize, 16);
  EXPECT_FALSE(rig.page.FindText(rig.settings.BottomRight)->bold);
}

TEST_F(SearchPage, FirstLetterCluesLeaveMoreRoomPerRow) {
  // First-letter searches space their clue rows 0.05 inch wider than a 12-point line.
  rig.state.ActivityType = kSearchFirstLetter;
  rig.Draw(dmPrinter, 1);
  const DrawCall* c1 = rig.page.FindText("Clue 1");
  const DrawCall* c2 = rig.page.FindText("Clue 2");
  ASSERT_TRUE(c1 && c2);
  EXPECT_EQ(c2->y - c1->y, Px(LineHeightOf(12) + 0.05));
}

}  // namespace
}  // namespace lexi
