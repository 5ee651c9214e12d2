// The page frame: heading, directions, numbering, page breaks, dispatch.
#include <gtest/gtest.h>

#include <limits>

#include "layout_rig.h"

namespace lexi {
namespace {

using testing::LayoutRig;
using testing::LineHeightOf;

// A built word search whose clues need `clues` lines in one column.
void MakeWordSearch(LayoutRig& rig, int clues, int cols = 10, int rows = 10) {
  ActivityState& s = rig.state;
  s.ActivityType = kSearchWords;
  s.BuildStatus = kBuildReady;
  s.WordsUsed = clues;
  // Entry 0 of ActivityExtra is left blank so that clue i lands at index i, matching the 1-based
  // loop below.
  s.ActivityExtra = {""};
  for (int i = 1; i <= clues; ++i) s.ActivityExtra.push_back("Clue " + std::to_string(i));
  // Key cells read K and student cells read S, so a drawn cell shows which grid it came from.
  for (auto& col : s.KeyGrid) col.fill("K");
  for (auto& col : s.StudentGrid) col.fill("S");
  rig.settings.WSTotalCols = cols;
  rig.settings.WSTotalRows = rows;
  // A single clue column makes the clues run down one column; the tests below rely on 80 of them
  // filling two pages.
  rig.settings.CWPClueCol = 1;
}

TEST(NumberLabel, PadsToTwoCharactersAndEndsWithAFullStopAndBlank) {
  // Single digits get a leading blank to reach two characters; 123 is already wider and is kept
  // whole.
  EXPECT_EQ(NumberLabel(7), " 7. ");
  EXPECT_EQ(NumberLabel(12), "12. ");
  EXPECT_EQ(NumberLabel(123), "123. ");
}

TEST(BreakPageIfNeeded, AnItemMovesWhenItsWholeHeightWouldCrossTheBottomMargin) {
  struct Case {
    double curY;
    double depth;       // the item's lowest mark below CurY
    double firstDepth;  // its first part
    DrawMode mode;
    int showPage;
    bool goOn;       // the drawer carries on
    int layoutPage;  // after
    double curYAfter;
  };
  // Bottom margin at 10, top margin at 0.5: a page holds 9.5 inches.
  for (const Case& c : {
           // Worked cases: 9.5 + 0.5 = 10 lands exactly on the margin, so nothing moves, while 9.0
           // + 1.2 = 10.2 crosses it. An item taller than the 9.5-inch page starts where it is if
           // its first part fits (5.0 + 0.4 ≤ 10), moves if that part would cross (9.8 + 0.4 =
           // 10.2), and stays put when even a fresh page could not hold that part (0.5 + 11 > 10).
           Case{9.5, 0.5, 0.2, dmCount, 0, true, 1, 9.5},    // ends exactly on the margin
           Case{9.0, 1.2, 0.2, dmCount, 0, true, 2, 0.5},    // its last line would cross
           Case{9.0, 1.2, 0.2, dmScreen, 1, false, 2, 9.0},  // the page shown is complete
           Case{9.0, 1.2, 0.2, dmScreen, 2, true, 2, 0.5},   // an earlier page
           Case{9.0, 1.2, 0.2, dmPrinter, 1, false, 1, 9.0},
           Case{9.0, 1.2, 0.2, dmPrinter, 2, true, 2, 0.5},
           Case{5.0, 12.0, 0.4, dmCount, 0, true, 1, 5.0},   // taller than a page: starts here
           Case{9.8, 12.0, 0.4, dmCount, 0, true, 2, 0.5},   // ...unless its first line cannot
           Case{0.5, 12.0, 11.0, dmCount, 0, true, 1, 0.5},  // a new page would not help
       }) {
    // A fresh canvas for each case keeps PageDone, LayoutPage and CurY from one case out of the
    // next.
    PageCanvas canvas;
    canvas.Mode = c.mode;
    canvas.ShowPage = c.showPage;
    canvas.LayoutPage = 1;
    canvas.CurY = c.curY;
    const std::string what = std::to_string(c.curY) + " " + std::to_string(c.depth) + " mode " +
                             std::to_string(c.mode) + " page " + std::to_string(c.showPage);
    // The arguments are the bottom margin 10, the top margin 0.5, then the item's full depth and
    // the depth of its first part.
    EXPECT_EQ(BreakPageIfNeeded(canvas, 10, 0.5, c.depth, c.firstDepth), c.goOn) << what;
    EXPECT_EQ(canvas.PageDone, !c.goOn) << what;
    EXPECT_EQ(canvas.LayoutPage, c.layoutPage) << what;
    EXPECT_DOUBLE_EQ(canvas.CurY, c.curYAfter) << what;
  }
}

// Sets up a matching quiz with a 12-point font; Draw runs a printer pass of the heading and
// returns the left heading, which joins TopLeft and the activity name.
class Heading : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.state.ActivityType = kMatching;
    rig.settings.TopLeft = "Earth Science";
    rig.settings.TeacherName = "Mrs. Lee";
    rig.settings.MatchFontSize = 12;
  }
  const DrawCall* Draw() {
    rig.BeginPrinterPass();
    DrawHeadingBlock(rig.ctx);
    return rig.page.FindText("Earth Science - Matching Quiz");
  }
  LayoutRig rig;
  const double lh = LineHeightOf(12);
};

TEST_F(Heading, SchoolHeadingOnTheStudentCopy) {
  rig.settings.WhichForm = 1;
  const DrawCall* left = Draw();
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->x, LayoutRig::Px(0.5));
  EXPECT_EQ(left->y, LayoutRig::Px(0.47));
  const DrawCall* right = rig.page.FindText(rig.settings.TopRight);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->x, LayoutRig::Px(8.0 - 2.5));  // 30 characters of 1/12 inch
  EXPECT_EQ(right->colour, Colour::Black);
  const DrawCall* topic = rig.page.FindText("Rocks");
  ASSERT_NE(topic, nullptr);
  // The second heading line sits one line height plus a 0.03-inch gap below the 0.5-inch top
  // margin.
  EXPECT_EQ(topic->y, LayoutRig::Px(0.5 + lh + 0.03));
  const DrawCall* period = rig.page.FindText(rig.settings.BottomRight);
  ASSERT_NE(period, nullptr);
  EXPECT_EQ(period->y, topic->y);
  // Form 1 is the student copy, so the teacher's name is never drawn on it.
  EXPECT_EQ(rig.page.CountText("Mrs. Lee"), 0);
  EXPECT_DOUBLE_EQ(rig.canvas.CurY, 0.5 + lh + 0.03 + lh + rig.canvas.HeadGap);
}

TEST_F(Heading, TeacherCopyShowsTheTeachersNameInRedWhenAsked) {
  struct Case {
    int form;
    int red;
    const char* expected;
    Colour colour;
  };
  for (Case c : {Case{2, 1, "Mrs. Lee", Colour::Red}, Case{2, 0, "Mrs. Lee", Colour::Black},
                 Case{3, 1, "______________________________", Colour::Black}}) {
    rig.settings.WhichForm = c.form;
    rig.settings.TeachUseRed = c.red;
    Draw();
    const DrawCall* right = rig.page.FindText(c.expected);
    ASSERT_NE(right, nullptr) << c.form;
    EXPECT_EQ(right->colour, c.colour) << c.form << " " << c.red;
  }
}

TEST_F(Heading, TeacherCopyWithoutANameLeavesTheRightSideEmpty) {
  rig.settings.WhichForm = 2;
  rig.settings.TeacherName.clear();
  Draw();
  EXPECT_EQ(rig.page.CountText(rig.settings.TopRight), 0);
  // Only three texts are left once the right side is dropped, one fewer than on the student copy.
  EXPECT_EQ(rig.page.Texts().size(), 3u);
}

TEST_F(Heading, WithoutTheActivityNameTheLeftSideStandsAlone) {
  rig.settings.HeadActName = 0;
  Draw();
  EXPECT_NE(rig.page.FindText("Earth Science"), nullptr);
}

TEST_F(Heading, GeneralHeadingCentresTopicAndTeacherName) {
  rig.settings.WhichHeading = 1;
  rig.settings.TeacherName.clear();
  Draw();
  const DrawCall* topic = rig.page.FindText("Rocks");
  ASSERT_NE(topic, nullptr);
  // The topic "Rocks" is five characters of 1/12 inch, so it is centred on 4.25: x = 4.25 - 5/24,
  // about 4.04 inches.
  EXPECT_EQ(topic->x, LayoutRig::Px(4.25 - 5 / 12.0 / 2));
  EXPECT_EQ(topic->y, LayoutRig::Px(0.5));
  EXPECT_EQ(rig.page.Texts().size(), 1u);  // the empty name line draws nothing
  // This heading has no 0.03-inch gap: CurY is just two lines plus HeadGap.
  EXPECT_DOUBLE_EQ(rig.canvas.CurY, 0.5 + 2 * lh + rig.canvas.HeadGap);
}

TEST(DrawActivityPage, CountingPassDrawsNothingAndCountsPages) {
  LayoutRig rig;
  MakeWordSearch(rig, 80);
  // A counting pass only measures: 80 clues need two pages and nothing reaches the surface.
  ASSERT_TRUE(rig.Draw(dmCount, 0).ok);
  EXPECT_TRUE(rig.page.Calls().empty());
  EXPECT_EQ(rig.canvas.PageCount, 2);
}

TEST(DrawActivityPage, AnActivityNotBuiltLeavesTheSurfaceAlone) {
  LayoutRig rig;
  MakeWordSearch(rig, 5);
  // An activity that was not built draws nothing even in a screen pass; a built one with no words
  // used also draws nothing and leaves PageCount at 4.
  rig.state.BuildStatus = kBuildNotEnoughWords;
  rig.canvas.PageCount = 4;
  EXPECT_TRUE(rig.Draw(dmScreen, 1).ok);
  EXPECT_TRUE(rig.page.Calls().empty());
  rig.state.BuildStatus = kBuildReady;
  rig.state.WordsUsed = 0;
  rig.canvas.Mode = dmCount;
  rig.canvas.ShowPage = 0;
  DrawActivityPage(rig.ctx, rig.page, 600, 600, kMarginGuideAllowed);
  EXPECT_TRUE(rig.page.Calls().empty());
  EXPECT_EQ(rig.canvas.PageCount, 4);
}

TEST(DrawActivityPage, MarginGuideOnEveryPreviewedPageButNeverOnPrintedOnes) {
  LayoutRig rig;
  MakeWordSearch(rig, 80);
  rig.settings.Margins = 1;
  rig.settings.TeachUseRed = 1;
  for (int page : {1, 2}) {
    rig.Draw(dmScreen, page);
    const auto lines = rig.page.Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(rig.page.Calls()[0].kind, DrawCall::Clear);
    // The margin guide sits 0.06 inch outside the 0.5-inch margins: 0.44, 8.06 and 10.56.
    EXPECT_EQ(lines[0].x, LayoutRig::Px(0.44));
    EXPECT_EQ(lines[0].y, LayoutRig::Px(0.44));
    EXPECT_EQ(lines[0].x2, LayoutRig::Px(8.06));
    EXPECT_EQ(lines[1].y, LayoutRig::Px(10.56));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i].colour, Colour::Red) << page;
  }
  rig.canvas.Mode = dmPrinter;
  rig.canvas.ShowPage = 2;
  rig.page.Reset();
  // Printing with kMarginGuideNever draws no guide, and the clue-only second page has no grid
  // lines either.
  DrawActivityPage(rig.ctx, rig.page, 600, 600, kMarginGuideNever);
  EXPECT_TRUE(rig.page.Lines().empty());  // page 2 holds only clues
}

// Every page of a set of forms says which form it is, below the bottom
// margin; outside a set (or in a set of one) the page is as it always was.
TEST(DrawActivityPage, EveryPageOfASetOfFormsSaysFormNOfM) {
  for (int type : {kSearchWords, kBingo}) {
    LayoutRig rig;
    MakeWordSearch(rig, 80);
    if (type == kBingo) {
      rig.state.ActivityType = kBingo;
      rig.state.WordsUsed = 25;
      rig.state.ActivityWords.assign(26, "word");
      rig.state.ActivityExtra.assign(26, "other");
    }
    // A bingo card fits on one page; the word search with 80 clues takes two.
    const int pages = type == kBingo ? 1 : 2;
    std::vector<std::vector<DrawCall>> plain;
    for (int page = 1; page <= pages; ++page) {
      rig.Draw(dmPrinter, page);
      plain.push_back(rig.page.Calls());
      EXPECT_EQ(rig.page.CountText("Form 1 of 1"), 0);
    }
    rig.state.FormInSet = 2;
    rig.state.FormsInSet = 3;
    // Changing the form numbers only appends one label; the counted pages are checked here before
    // the drawn pages are compared call by call.
    EXPECT_EQ(rig.CountPages(), type == kBingo ? 0 : 2);
    EXPECT_TRUE(rig.page.Calls().empty());
    for (int page = 1; page <= pages; ++page) {
      rig.Draw(dmPrinter, page);
      std::vector<DrawCall> calls = rig.page.Calls();
      ASSERT_EQ(calls.size(), plain[static_cast<size_t>(page - 1)].size() + 1) << type;
      const DrawCall label = calls.back();
      EXPECT_EQ(label.text, "Form 2 of 3");
      EXPECT_GE(label.y, LayoutRig::Px(10.5));
      // The label's height is its point size converted to 600-dpi pixels, so the whole label lies
      // between 10.5 and 10.75 inches.
      EXPECT_LE(label.y + RoundToInt(label.fontSize * 600 / 72.0), LayoutRig::Px(10.75));
      calls.pop_back();
      for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].text, plain[static_cast<size_t>(page - 1)][i].text);
        EXPECT_EQ(calls[i].y, plain[static_cast<size_t>(page - 1)][i].y);
      }
    }
  }
}

TEST(DrawActivityPage, RemoveDirectionsStartsTheBodyBelowTheHeading) {
  LayoutRig rig;
  MakeWordSearch(rig, 5);
  rig.BeginPrinterPass();
  const double withDirections = DrawSearchGrid(rig.ctx).GridTop;
  rig.settings.WSRemDir = 1;
  rig.BeginPrinterPass();
  const double lh = LineHeightOf(12);
  const double without = DrawSearchGrid(rig.ctx).GridTop;
  // Without directions the grid starts one blank line below the two heading lines, each line being
  // lh and the first followed by the 0.03-inch gap.
  EXPECT_DOUBLE_EQ(without, 0.5 + lh + 0.03 + lh + lh);
  // The directions take two lines plus one line of gap.
  EXPECT_NEAR(withDirections - without, 2 * lh + lh, 1e-12);  // two lines and the gap
  // No drawn text may contain "maze", showing that no directions were drawn.
  for (const DrawCall& text : rig.page.Texts())
    EXPECT_EQ(text.text.find("maze"), std::string::npos) << text.text;
}

TEST(DrawActivityPage, GarbageSettingsAreReportedOrHarmless) {
  LayoutRig rig;
  MakeWordSearch(rig, 12);
  rig.settings.WSTotalCols = 1000;
  rig.settings.WSTotalRows = -3;
  rig.settings.CWPClueCol = 0;
  rig.settings.WSFontSize = -20;
  rig.settings.Gutter = -5;
  rig.settings.WSLine = std::numeric_limits<int>::max();
  // A placement with a length of 100000, together with the out-of-range sizes above, must neither
  // fail the pass nor stop it.
  rig.state.Placements = {{'H', 1, 1, 100000, 1}};
  rig.settings.WhichForm = 2;
  EXPECT_TRUE(rig.Draw(dmCount, 0).ok);
  EXPECT_TRUE(rig.Draw(dmScreen, 1).ok);

  // A left margin of 1e10 leaves no room for anything, so the pass reports a failure with a
  // message.
  rig.settings.LeftMargin = 1e10;
  const LayoutOutcome outcome = rig.Draw(dmScreen, 1);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.empty());

  rig.settings.LeftMargin = 0.5;
  // Passing 0 as both scale arguments also makes the call report a failure.
  EXPECT_FALSE(DrawActivityPage(rig.ctx, rig.page, 0, 0, 1).ok);  // no scale
}

}  // namespace
}  // namespace lexi
