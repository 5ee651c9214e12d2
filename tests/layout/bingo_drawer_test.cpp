// The bingo card page: sizes, one or two cards, free space, numbers, long words.
#include <gtest/gtest.h>

#include <string>

#include "layout_rig.h"

namespace lexi {
namespace {

using testing::LayoutRig;
using testing::LineHeightOf;

// Each test draws a ready bingo activity. The activity has 25 words W1 to W25 and extras X1 to
// X25, stored behind an empty entry 0 so that word i sits at index i. It uses card number 7, a
// 12-point font, no free space and one card per page.
class BingoPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ActivityState& s = rig.state;
    s.ActivityType = kBingo;
    s.BuildStatus = kBuildReady;
    s.WordsUsed = 25;
    s.ActivityWords = {""};
    s.ActivityExtra = {""};
    for (int i = 1; i <= 25; ++i) {
      s.ActivityWords.push_back("W" + std::to_string(i));
      s.ActivityExtra.push_back("X" + std::to_string(i));
    }
    // Entry 13 is the middle of the 25 cells. The free-space test checks that the drawer puts this
    // pair back once the free space is turned off.
    s.BingoCentreWord1 = "W13";
    s.BingoCentreWord2 = "X13";
    s.FormNumber = 7;
    rig.settings.BingoFontSize = 12;
    rig.settings.BingoFree = 0;
    rig.settings.BingoPage = 1;
  }
  // Each call starts a new printer pass, so a second Draw in one test records a fresh page. The
  // free-space test relies on this when it finds no "FREE SPACE" after redrawing.
  BingoMetrics Draw() {
    rig.BeginPrinterPass();
    rig.canvas.LineWidth = rig.settings.BingoLine;
    return DrawBingoPage(rig.ctx);
  }
  static int Px(double inches) { return LayoutRig::Px(inches); }

  LayoutRig rig;
  // This is the line height of the 12-point font set in SetUp. The card top and row height below
  // are derived from it.
  const double lh = LineHeightOf(12);
};

// The column width is 7.5 / 5 = 1.5, the width between the 0.5 margins split over five columns.
TEST_F(BingoPage, OneCardFillsThePageBetweenTheMargins) {
  const BingoMetrics m = Draw();
  EXPECT_DOUBLE_EQ(m.ColumnWidth, 1.5);
  EXPECT_DOUBLE_EQ(m.RowHeight, (11 - 0.6 - 1 - 2 * lh) / 5);
  EXPECT_DOUBLE_EQ(m.CardTop[0], 0.5 + lh + 0.06);

  const auto lines = rig.page.Lines();
  // The first six lines are the horizontal row borders, running to 8.0. The next six are the
  // column borders, running down to the card's bottom.
  ASSERT_EQ(lines.size(), 12u);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(lines[i].y, Px(m.CardTop[0] + i * m.RowHeight)) << i;
    EXPECT_EQ(lines[i].x2, Px(0.5 + 7.5));
    EXPECT_EQ(lines[6 + i].x, Px(0.5 + i * 1.5)) << i;
    EXPECT_EQ(lines[6 + i].y2, Px(m.CardTop[0] + 5 * m.RowHeight));
  }

  // Cell 1 centred in its column, first row text a half line above the middle.
  const DrawCall* w1 = rig.page.FindText("W1");
  ASSERT_NE(w1, nullptr);
  // A 12-point character is 1/12 inch wide here, so the two-character "W1" starts 1/12 left of its
  // column's centre: 0.5 + 0.02 + 0.75 - 1/12.
  EXPECT_EQ(w1->x, Px(0.5 + 0.02 + 0.75 - 2 / 12.0 / 2));
  EXPECT_EQ(w1->y, Px(m.CardTop[0] + m.RowHeight / 2 - lh / 2));
  const DrawCall* w25 = rig.page.FindText("W25");
  ASSERT_NE(w25, nullptr);
  EXPECT_EQ(w25->y, Px(m.CardTop[0] + 4 * m.RowHeight + m.RowHeight / 2 - lh / 2));

  // 4.25 is the middle of the 8.5-inch page, and the five letters of "Rocks" span 5/12 inch.
  const DrawCall* topic = rig.page.FindText("Rocks");  // School heading: centred topic
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->x, Px(4.25 - 5 / 12.0 / 2));
  const DrawCall* number = rig.page.FindText("CARD NO: 7");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->y, Px(m.CardTop[0] + 5 * m.RowHeight + 0.01 + 0.02));
  // A single card draws no extras; the two-card test finds X1.
  EXPECT_EQ(rig.page.FindText("X1"), nullptr);
  EXPECT_EQ(rig.canvas.PageCount, 0);
}

// With 2-inch margins, 4.5 / 5 = 0.9 inch per column. That is raised to 1.0, so the card ends at
// 7.0, past the right margin at 6.5.
TEST_F(BingoPage, NarrowPagesKeepColumnsOfOneInch) {
  rig.settings.LeftMargin = rig.settings.RightMargin = 2;
  EXPECT_DOUBLE_EQ(Draw().ColumnWidth, 1.0);
  EXPECT_EQ(rig.page.Lines()[0].x2, Px(2 + 5.0));  // past the right margin
}

TEST_F(BingoPage, TwoCardsStackWithConsecutiveNumbers) {
  rig.settings.BingoPage = 2;
  const BingoMetrics m = Draw();
  EXPECT_DOUBLE_EQ(m.RowHeight, (11 - 0.6 - 1 - 2 * lh) / 10);
  EXPECT_DOUBLE_EQ(m.CardTop[1], 10.5 / 2 + 0.5 + lh + 0.06);
  EXPECT_EQ(rig.page.Lines().size(), 24u);
  EXPECT_EQ(rig.page.CountText("Rocks"), 2);
  const DrawCall* second = rig.page.FindText("CARD NO: 8");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->y, Px(m.CardTop[1] + 5 * m.RowHeight + 0.03));
  EXPECT_NE(rig.page.FindText("CARD NO: 7"), nullptr);
  EXPECT_NE(rig.page.FindText("X1"), nullptr);
}

// Turning the free space off and drawing again brings back W13 on one card and X13 on the other.
TEST_F(BingoPage, FreeSpaceTakesTheCentreOfBothCardsAndGivesItBack) {
  rig.settings.BingoPage = 2;
  rig.settings.BingoFree = 1;
  Draw();
  EXPECT_EQ(rig.page.CountText("FREE SPACE"), 2);
  EXPECT_EQ(rig.page.CountText("W13"), 0);
  EXPECT_EQ(rig.state.ActivityWords[13], "FREE SPACE");

  rig.settings.BingoFree = 0;
  Draw();
  EXPECT_EQ(rig.page.CountText("FREE SPACE"), 0);
  EXPECT_EQ(rig.page.CountText("W13"), 1);
  EXPECT_EQ(rig.page.CountText("X13"), 1);

  // 24 words (25 entries with entry 0) always show the free space.
  rig.state.ActivityWords.resize(25);
  Draw();
  EXPECT_EQ(rig.page.CountText("FREE SPACE"), 2);
}

// The topic ends at the card's right edge, 5 × 1.5 + 0.5 = 8.0, so it starts its 5/12-inch width
// before that.
TEST_F(BingoPage, GeneralHeadingPutsTheTopicAtTheCardsRightEdge) {
  rig.settings.WhichHeading = 1;
  const BingoMetrics m = Draw();
  const DrawCall* left = rig.page.FindText("Science");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->y, Px(0.47));
  const DrawCall* topic = rig.page.FindText("Rocks");
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->x, Px(5 * m.ColumnWidth + 0.5 - 5 / 12.0));
}

// At 24 points a character is 1/6 inch. "ABCDEFG" is 7/6 inch, too wide for a 1-inch column, so it
// splits into 3 and 4 letters. The phrase wraps one word per line.
TEST_F(BingoPage, LongWordsSplitInHalfAndPhrasesWrapCentred) {
  rig.settings.LeftMargin = rig.settings.RightMargin = 2;  // 1-inch columns
  rig.settings.BingoFontSize = 24;                          // 1/6 inch per character
  rig.state.ActivityWords[1] = "ABCDEFG";
  rig.state.ActivityWords[2] = "ALPHA BETA GAMMA";
  const BingoMetrics m = Draw();
  const double lh24 = LineHeightOf(24);
  // When three 24-point lines are taller than a row, the row's text line moves up by 0.04. In both
  // cases the split word and the phrase start half a line above it.
  const double rowY = m.CardTop[0] + m.RowHeight / 2 - lh24 / 2 - (3 * lh24 > m.RowHeight ? 0.04 : 0);

  const DrawCall* first = rig.page.FindText("ABC");
  const DrawCall* rest = rig.page.FindText("DEFG");
  ASSERT_TRUE(first && rest);
  // This is the first cell's centre: the 2-inch margin, the 0.02 offset and half of a 1-inch
  // column.
  const double centre1 = 2 + 0.02 + 0.5;
  EXPECT_EQ(first->x, Px(centre1 - 3 / 6.0 / 2));
  EXPECT_EQ(first->y, Px(rowY - lh24 / 2));
  EXPECT_EQ(rest->x, Px(centre1 - 4 / 6.0 / 2));
  EXPECT_EQ(rest->y, Px(rowY - lh24 / 2 + lh24));

  const double centre2 = centre1 + 1;
  const char* phrase[] = {"ALPHA", "BETA", "GAMMA"};
  for (int i = 0; i < 3; ++i) {
    const DrawCall* line = rig.page.FindText(phrase[i]);
    ASSERT_NE(line, nullptr) << phrase[i];
    EXPECT_EQ(line->x, Px(centre2 - std::string(phrase[i]).size() / 6.0 / 2));
    EXPECT_EQ(line->y, Px(rowY - lh24 / 2 + i * lh24));
  }
  // The next cell of the row is back on the row's line.
  EXPECT_EQ(rig.page.FindText("W3")->y, Px(rowY));
}

// Only W1 to W4 and no extras are left. Both cards still draw their full grid of 24 lines, and the
// remaining cells stay empty.
TEST_F(BingoPage, ShortCardListsDrawEmptyCells) {
  rig.state.ActivityWords.resize(5);
  rig.state.ActivityExtra.clear();
  rig.settings.BingoPage = 2;
  Draw();
  EXPECT_NE(rig.page.FindText("W4"), nullptr);
  EXPECT_EQ(rig.page.Lines().size(), 24u);
}

}  // namespace
}  // namespace lexi
