// The flash card pages: card positions, captions, cutting lines, page
// advance and the mirrored duplex backs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawer_rig.h"

namespace lexi {
namespace {

using drawer_testing::DrawerRig;
using drawer_testing::FindText;
using drawer_testing::LineHeightOf;
using drawer_testing::LinesOf;

// Each row is a sixth of the full 11-inch sheet rather than of the area inside the margins, so the
// cutting lines below fall at 1.833, 3.667 and so on from the paper's top edge.
constexpr double kRowHeight = 11.0 / 6;  // Letter paper, 6 rows
// 12 points is 100 pixels at 600/72 per point, so this is 100/600 + 0.02 = 0.1867 inches.
const double kLh = LineHeightOf(12);

int Px(double inches) {
  return DrawerRig::Px(inches);
}

// A flash card activity of n cards, "word 1" / "clue 1" ...
void FlashCards(DrawerRig& rig, int n, int option, int rows = 6) {
  // Marks the activity as already built, so drawing uses these words and clues without a build
  // step.
  rig.state.ActivityType = kFlashCards;
  rig.state.BuildStatus = kBuildReady;
  rig.state.WordsUsed = n;
  // Entry 0 stays empty so that card i reads index i, as the drawer's 1-based lists expect.
  rig.state.ActivityWords = {""};
  rig.state.ActivityClues = {""};
  for (int i = 1; i <= n; ++i) {
    rig.state.ActivityWords.push_back("word " + std::to_string(i));
    rig.state.ActivityClues.push_back("clue " + std::to_string(i));
  }
  rig.settings.FlashType = option;
  rig.settings.FlashRows = rows;
  // A fixed 12-point size keeps kLh valid for every position checked below.
  rig.settings.FlashFontSize = 12;
}

// One card per row for option 1, two per row for options 2 and 3, and option 4 doubles the pages
// for backs: 13 cards at 6 rows give 3, 2 and 4 pages, and 30 cards at 7 rows give 3 sheets of 14,
// so 6 pages.
TEST(FlashCards, PageCountsFollowTheCardsPerPage) {
  struct Case {
    int option, cards, rows, pages;
  };
  for (const Case& c : {
           Case{1, 6, 6, 1},
           Case{1, 13, 6, 3},
           Case{1, 16, 8, 2},
           Case{2, 12, 6, 1},
           Case{2, 13, 6, 2},
           Case{3, 25, 6, 3},
           Case{3, 10, 5, 1},
           Case{4, 12, 6, 2},
           Case{4, 13, 6, 4},
           Case{4, 1, 6, 2},
           Case{4, 30, 7, 6},
       }) {
    DrawerRig rig;
    FlashCards(rig, c.cards, c.option, c.rows);
    EXPECT_EQ(rig.CountPages(), c.pages) << c.option << " " << c.cards << " " << c.rows;
    // A counting pass records no drawing calls on the page surface.
    EXPECT_TRUE(rig.page.Calls().empty());
  }
}

TEST(FlashCards, CuttingLinesIgnoreTheMargins) {
  struct Case {
    int option;
    double verticalX;
  };
  for (const Case& c : {Case{1, 3.75}, Case{2, 4.25}, Case{3, 4.25}, Case{4, 4.25}}) {
    DrawerRig rig;
    FlashCards(rig, 6, c.option);
    // The grid is placed from the paper edge, so moving the left margin to 1.5 inches must leave
    // every line where it was.
    rig.settings.LeftMargin = 1.5;  // the card grid does not move
    rig.Draw(dmPrinter, 1);
    const auto lines = rig.page.Lines();
    // The five horizontal lines come first, top to bottom, and the single vertical line last.
    ASSERT_EQ(lines.size(), 6u) << c.option;
    for (int a = 1; a <= 5; ++a) {
      const DrawCall& h = lines[static_cast<size_t>(a - 1)];
      EXPECT_EQ(h.y, Px(a * kRowHeight)) << a;  // 1.833, 3.667, 5.5, 7.333, 9.167
      EXPECT_EQ(h.y2, h.y);
      EXPECT_EQ(h.x, Px(0.25));
      // Horizontal lines run a quarter inch in from each side of the 8.5-inch sheet.
      EXPECT_EQ(h.x2, Px(8.25));
    }
    // Option 1 splits the card at 3.75 inches, the other options at the sheet's middle, 4.25.
    EXPECT_EQ(lines[5].x, Px(c.verticalX)) << c.option;
    EXPECT_EQ(lines[5].x2, lines[5].x);
    EXPECT_EQ(lines[5].y, Px(0.25));
    EXPECT_EQ(lines[5].y2, Px(10.75));

    // Setting this to 1 removes every cutting line for all four options.
    rig.settings.WSRemLines = 1;  // "Remove Lines"
    rig.Draw(dmPrinter, 1);
    EXPECT_TRUE(rig.page.Lines().empty()) << c.option;
  }
}

TEST(FlashCards, WordsOnlyPutsTwelveCardsOnAPageOddOnesOnTheLeft) {
  DrawerRig rig;
  FlashCards(rig, 13, 2);
  const auto pages = rig.PrintAll();
  ASSERT_EQ(pages.size(), 2u);
  struct Where {
    int card;
    double x, y;
  };
  // Odd cards go left at 0.5, even cards right at 4.75, each at its row's middle: card 3 sits at
  // 1.5 * 1.833 = 2.75 inches.
  for (const Where& w : {Where{1, 0.5, kRowHeight / 2}, Where{2, 4.75, kRowHeight / 2},
                         Where{3, 0.5, kRowHeight * 1.5}, Where{12, 4.75, kRowHeight * 5.5}}) {
    const DrawCall* word = FindText(pages[0], "word " + std::to_string(w.card));
    ASSERT_NE(word, nullptr) << w.card;
    EXPECT_EQ(word->x, Px(w.x)) << w.card;
    EXPECT_EQ(word->y, Px(w.y)) << w.card;
  }
  EXPECT_EQ(FindText(pages[0], "word 13"), nullptr);
  const DrawCall* last = FindText(pages[1], "word 13");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->x, Px(0.5));
  EXPECT_EQ(last->y, Px(kRowHeight / 2));
  // FindText matches whole texts, so "word 1" does not match "word 13" and the second page starts
  // fresh at card 13.
  EXPECT_EQ(FindText(pages[1], "word 1"), nullptr);
}

TEST(FlashCards, DuplexBacksAreMirroredSoEachClueLandsBehindItsWord) {
  DrawerRig rig;
  FlashCards(rig, 13, 4);
  const auto pages = rig.PrintAll();
  ASSERT_EQ(pages.size(), 4u);
  // 0.9167 - 0.1867 - 0.03 = 0.7 inches, the clue's first line in row 0.
  const double clueY = kRowHeight / 2 - kLh - 0.03;

  const DrawCall* word1 = FindText(pages[0], "word 1");
  ASSERT_NE(word1, nullptr);
  EXPECT_EQ(word1->x, Px(0.5));
  // Words stand one line below the row middle: 0.9167 + 0.1867 = 1.1033 inches.
  EXPECT_EQ(word1->y, Px(kRowHeight / 2 + kLh));
  EXPECT_NE(FindText(pages[0], "word 12"), nullptr);
  EXPECT_EQ(FindText(pages[0], "clue 1"), nullptr);

  const DrawCall* clue1 = FindText(pages[1], "clue 1");
  const DrawCall* clue2 = FindText(pages[1], "clue 2");
  ASSERT_TRUE(clue1 && clue2);
  // The back mirrors the front, so the clue of the left front card 1 lands on the right and card
  // 2's on the left.
  EXPECT_EQ(clue1->x, Px(4.75));  // right of row 0
  EXPECT_EQ(clue1->y, Px(clueY));
  EXPECT_EQ(clue2->x, Px(0.5));
  EXPECT_NE(FindText(pages[1], "clue 12"), nullptr);
  EXPECT_EQ(FindText(pages[1], "word 1"), nullptr);
  // Backs carry the same six cutting lines as fronts.
  EXPECT_EQ(LinesOf(pages[1]).size(), 6u);

  // Card 13 starts a second sheet: front on page 3 and its mirrored back on page 4.
  EXPECT_NE(FindText(pages[2], "word 13"), nullptr);
  EXPECT_EQ(FindText(pages[2], "clue 13"), nullptr);
  EXPECT_EQ(LinesOf(pages[2]).size(), 6u);
  const DrawCall* clue13 = FindText(pages[3], "clue 13");
  ASSERT_NE(clue13, nullptr);
  EXPECT_EQ(clue13->x, Px(4.75));
  EXPECT_EQ(FindText(pages[3], "word 13"), nullptr);
}

TEST(FlashCards, WordsAndCluesSideBySideOneCardPerRow) {
  DrawerRig rig;
  FlashCards(rig, 13, 1);
  const auto pages = rig.PrintAll();
  ASSERT_EQ(pages.size(), 3u);
  const DrawCall* word2 = FindText(pages[0], "word 2");
  ASSERT_NE(word2, nullptr);
  EXPECT_EQ(word2->x, Px(0.5));
  // Row 1 middle 2.75 plus one line height gives 2.9367 inches.
  EXPECT_EQ(word2->y, Px(kRowHeight * 1.5 + kLh));
  const DrawCall* clue2 = FindText(pages[0], "clue 2");
  ASSERT_NE(clue2, nullptr);
  EXPECT_EQ(clue2->x, Px(4.0));
  // Option 1 puts the clue beside the word in the same row at 4.0 inches, 2.75 - 0.1867 - 0.03 =
  // 2.5333 inches down.
  EXPECT_EQ(clue2->y, Px(kRowHeight * 1.5 - kLh - 0.03));
  // The clue caption is drawn at the 0.25-inch top of row 0's clue half.
  const DrawCall* caption = FindText(pages[0], "Clue/Definition 1");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->x, Px(4.0));
  EXPECT_EQ(caption->y, Px(0.25));
  EXPECT_NE(FindText(pages[2], "word 13"), nullptr);
}

TEST(FlashCards, CaptionsUnlessExtraInfoIsRemoved) {
  DrawerRig rig;
  FlashCards(rig, 4, 2);
  rig.Draw(dmPrinter, 1);
  // Each card carries the title at its top left, so four cards give four titles.
  const DrawCall* title = rig.page.FindText("LEXIFORGE");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, Px(0.5));
  EXPECT_EQ(title->y, Px(0.25));
  const DrawCall* word1 = rig.page.FindText("Word 1");
  ASSERT_NE(word1, nullptr);
  EXPECT_EQ(word1->y, Px(0.25 + kLh));
  const DrawCall* word3 = rig.page.FindText("Word 3");  // row 1
  ASSERT_NE(word3, nullptr);
  EXPECT_EQ(word3->x, Px(0.5));
  // Row 1 captions start half a line below the row edge: 1.833 + 0.093 + 0.187 = 2.113 inches.
  EXPECT_EQ(word3->y, Px(kRowHeight + kLh / 2 + kLh));
  EXPECT_EQ(rig.page.CountText("LEXIFORGE"), 4);

  FlashCards(rig, 4, 3);
  rig.Draw(dmPrinter, 1);
  const DrawCall* clueCaption = rig.page.FindText("Clue/Definition 1");
  ASSERT_NE(clueCaption, nullptr);
  // Option 3 puts the clue caption on the right half at 4.75.
  EXPECT_EQ(clueCaption->x, Px(4.75));
  EXPECT_EQ(clueCaption->y, Px(0.25));

  for (int option : {1, 2, 3, 4}) {
    FlashCards(rig, 4, option);
    // With this set to 1, only texts that start with "word " or "clue " remain, for every option.
    rig.settings.FlashClear = 1;  // "Remove Extra Info"
    rig.Draw(dmPrinter, 1);
    for (const DrawCall& c : rig.page.Texts())
      EXPECT_TRUE(c.text.rfind("word ", 0) == 0 || c.text.rfind("clue ", 0) == 0)
          << option << " " << c.text;
    // Guards against the loop above passing with nothing drawn.
    EXPECT_FALSE(rig.page.Texts().empty());
  }
}

TEST(FlashCards, LongClueStartsHalfALineHigher) {
  const std::string longClue =
      "a clue that is longer than three widths of a card, which takes a good many words to "
      "write down here, more words than a teacher would usually put on one card";
  // At 1/12 inch per 12-point character the clue's length in inches exceeds three 3.5-inch widths,
  // so it must wrap into more than three lines.
  ASSERT_GT(longClue.size() / 12.0, 3 * 3.5);
  struct Case {
    int rows;
    std::string clue;
    double shift;  // from CardMiddle - LineHeight - 0.03
  };
  // Long clues move up half a line, and rows beyond six move the clue 0.05 lower; at 7 rows the
  // clue starts at 0.7857 - 0.1867 - 0.03 + 0.05 = 0.619 inches.
  for (const Case& c : {Case{6, "short", 0}, Case{6, longClue, -kLh / 2}, Case{7, "short", 0.05},
                        Case{8, longClue, -kLh / 2 + 0.05}}) {
    DrawerRig rig;
    FlashCards(rig, 1, 3, c.rows);
    rig.state.ActivityClues[1] = c.clue;
    rig.Draw(dmPrinter, 1);
    const std::vector<DrawCall> texts = rig.page.Texts();
    const DrawCall* first = nullptr;
    // The first non-empty drawn text that begins the clue is its first wrapped line.
    for (const DrawCall& t : texts)
      if (c.clue.rfind(t.text, 0) == 0 && !t.text.empty()) {
        first = &t;
        break;
      }
    ASSERT_NE(first, nullptr) << c.rows;
    const double rowHeight = 11.0 / c.rows;
    EXPECT_EQ(first->y, Px(rowHeight / 2 - kLh - 0.03 + c.shift)) << c.rows << " " << c.clue;
    EXPECT_EQ(first->x, Px(4.75));
  }
}

TEST(FlashCards, CardWithoutAWordIsLeftOutButKeepsItsPlace) {
  DrawerRig rig;
  FlashCards(rig, 3, 2);
  // Clearing word 2 makes its card skip drawing, shown by only two titles.
  rig.state.ActivityWords[2].clear();
  rig.Draw(dmPrinter, 1);
  EXPECT_EQ(rig.page.CountText("LEXIFORGE"), 2);
  const DrawCall* third = rig.page.FindText("word 3");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->x, Px(0.5));
  // Card 3 still takes the left slot of row 1, at 1.5 * 1.833 = 2.75 inches.
  EXPECT_EQ(third->y, Px(kRowHeight * 1.5));
}

}  // namespace
}  // namespace lexi
