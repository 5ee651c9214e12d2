// Page metrics, the inch-to-pixel conversion, font scaling and the page filter.
#include <gtest/gtest.h>

#include <limits>

#include "layout_rig.h"

namespace lexi {
namespace {

using testing::LayoutRig;
using testing::LineHeightOf;

// Exact halves go to the even neighbour, and anything off a half goes to the nearer integer, so
// 706.588 gives 707.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  };
  for (Case c : {Case{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {2.4999, 2},
                 {2.5001, 3},
                 {706.588, 707}}) {
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  }
  // RoundToInt clamps values beyond int's range to its limit and turns NaN into 0 instead of
  // returning an undefined result.
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The pass runs at 2 pixels per inch, so 1.25 and 1.75 inches become 2.5 and 3.5 pixels. These
// round to 2 and 4.
TEST(PageCanvas, ConvertsInchesWithHalvesToEvenAndReportsOutOfRange) {
  RecordingSurface page(100, 100, 72);
  PageCanvas canvas;
  canvas.BeginPass(page, 2, 2);
  canvas.ShowPage = 1;
  canvas.DrawText("a", 1.25, 1.75);  // 2.5 -> 2, 3.5 -> 4
  ASSERT_EQ(page.Texts().size(), 1u);
  EXPECT_EQ(page.Texts()[0].x, 2);
  EXPECT_EQ(page.Texts()[0].y, 4);
  EXPECT_FALSE(canvas.RangeError);

  // 2e9 inches is 4e9 pixels, beyond int, and infinity has no pixel at all. Both draws are
  // dropped, and the range error shows up in the outcome with a message.
  canvas.DrawText("far", 2e9, 0);
  canvas.DrawLine(0, 0, 0, std::numeric_limits<double>::infinity());
  EXPECT_EQ(page.Calls().size(), 1u);  // both skipped
  EXPECT_TRUE(canvas.RangeError);
  EXPECT_FALSE(canvas.Outcome().ok);
  EXPECT_FALSE(canvas.Outcome().message.empty());
}

// The readings put the top edge at 252 pixels (0.42 inch) and the bottom edge at 150 (0.25 inch).
// So only the 0.3 top margin is raised.
TEST(SetUpPageMetrics, RaisesMarginsToThePrinterEdgesAndNeverLowersThem) {
  LayoutRig rig;
  rig.settings.TopMargin = rig.settings.BottomMargin = 0.3;
  rig.settings.LeftMargin = rig.settings.RightMargin = 0.3;
  PrinterReadings wide = LetterPrinterReadings();
  wide.OffsetY = 252;  // 0.42 inch at the top
  wide.PrintableHeight = 6600 - 252 - 150;
  rig.printerPort.SetReadings(wide);
  ASSERT_TRUE(SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {576, 576, 96}).ok);
  EXPECT_FLOAT_EQ(rig.settings.TopMargin, 0.42f);
  EXPECT_FLOAT_EQ(rig.geometry.TopMarginMin, 0.42f);
  EXPECT_DOUBLE_EQ(rig.settings.BottomMargin, 0.3);  // 0.25 edge: untouched
  EXPECT_DOUBLE_EQ(rig.geometry.BottomMarginMin, 0.3);

  // Back on 0.25-inch edges, the top margin and its minimum both keep 0.42. A later reading never
  // lowers a margin that was raised.
  rig.printerPort.SetReadings(LetterPrinterReadings());  // 0.25 edges
  ASSERT_TRUE(SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {576, 576, 96}).ok);
  EXPECT_FLOAT_EQ(rig.settings.TopMargin, 0.42f);
  EXPECT_FLOAT_EQ(rig.geometry.TopMarginMin, 0.42f);
}

// In fit mode the preview is 546 × 707 at 64 pixels per inch, about 546 / 8.5. In actual size it
// is the letter page at screen resolution: 8.5 × 96 = 816 and 11 × 96 = 1056.
TEST(SetUpPageMetrics, SizesThePreviewsInBothModes) {
  LayoutRig rig;
  const PreviewSurface& fit = rig.geometry.ActivityPreview;
  EXPECT_EQ(fit.BitmapWidth, 546);
  EXPECT_EQ(fit.BitmapHeight, 707);
  EXPECT_EQ(fit.PaintBoxWidth, 546);
  EXPECT_EQ(fit.PaintBoxHeight, 707);
  EXPECT_EQ(fit.PixelsPerInchX, 64);
  EXPECT_EQ(fit.PixelsPerInchY, 64);

  rig.geometry.WordListPreview.SizeMode = kPreviewActualSize;
  ASSERT_TRUE(SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {576, 576, 96}).ok);
  const PreviewSurface& actual = rig.geometry.WordListPreview;
  EXPECT_EQ(actual.BitmapWidth, 816);
  EXPECT_EQ(actual.BitmapHeight, 1056);
  EXPECT_EQ(actual.PixelsPerInchX, 96);
  EXPECT_EQ(actual.PixelsPerInchY, 96);
  EXPECT_EQ(rig.geometry.ActivityPreview.BitmapWidth, 546);  // each preview has its own mode
}

// The A4 bitmap keeps the fit width of 546 and takes its height from the page's proportion. The
// scale follows the width: 546 / 8.2667 = 66.05, which gives 66.
TEST(SetUpPageMetrics, A4BitmapKeepsItsProportionAndThePaintBoxKeepsLetters) {
  LayoutRig rig;
  rig.printerPort.SetReadings(A4PrinterReadings());
  ASSERT_TRUE(SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {576, 576, 96}).ok);
  const PreviewSurface& p = rig.geometry.ActivityPreview;
  EXPECT_NEAR(rig.geometry.PageWidth, 8.2667, 1e-3);
  EXPECT_NEAR(rig.geometry.PageHeight, 11.6933, 1e-3);
  EXPECT_EQ(p.PaintBoxHeight, 707);
  EXPECT_EQ(p.BitmapWidth, 546);
  EXPECT_EQ(p.BitmapHeight, 772);  // 11.6933 / 8.2667 x 546 = 772.3
  EXPECT_EQ(p.PixelsPerInchX, 66);
  EXPECT_EQ(p.PixelsPerInchY, 66);
}

// A 576 panel gives a 546 preview at 64 ppi. Narrower panels stop at 468 pixels and 55 ppi on a
// 96-dpi screen, and at 578 and 68 on a 120-dpi screen. At 55 ppi, 55 × 8 / 96 = 4.58 still rounds
// up to 5.
TEST(SetUpPageMetrics, ANarrowPanelKeepsThePreviewWhereItsFontsStillScale) {
  struct Case {
    int panel, screen, width, ppi;
  };
  for (Case c : {Case{576, 96, 546, 64}, Case{498, 96, 468, 55}, Case{200, 96, 468, 55},
                 Case{10, 96, 468, 55}, Case{200, 120, 578, 68}}) {
    LayoutRig rig;
    ASSERT_TRUE(
        SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {c.panel, c.panel, c.screen}).ok);
    for (const PreviewSurface* p : {&rig.geometry.ActivityPreview, &rig.geometry.WordListPreview}) {
      EXPECT_EQ(p->BitmapWidth, c.width) << c.panel;
      EXPECT_EQ(p->PaintBoxWidth, c.width) << c.panel;
      EXPECT_EQ(p->PixelsPerInchX, c.ppi) << c.panel;
      EXPECT_EQ(p->PixelsPerInchY, c.ppi) << c.panel;
    }
    // The smallest activity font scales to the least size instead of being
    // held there: one scale point less and it would be.
    EXPECT_GE(RoundToInt(c.ppi * 8.0 / c.screen), 5);
    EXPECT_LT(RoundToInt((LeastPreviewPixelsPerInch(c.screen) - 1) * 8.0 / c.screen), 5);
  }
}

// A tiny panel, a negative height and a zero screen resolution are all still accepted, with every
// scale kept at 1 or more.
TEST(SetUpPageMetrics, UnusableInputsNeverLeaveAZeroScale) {
  LayoutRig rig;
  ASSERT_TRUE(SetUpPageMetrics(rig.printer, rig.settings, rig.geometry,
                               {10, std::numeric_limits<int>::min(), 0})
                  .ok);
  EXPECT_GE(rig.geometry.ActivityPreview.BitmapWidth, 1);
  EXPECT_GE(rig.geometry.ActivityPreview.PixelsPerInchX, 1);
  EXPECT_GE(rig.geometry.WordListPreview.PixelsPerInchY, 1);
  EXPECT_GT(rig.geometry.ScreenPixelsPerInch, 0);

  // A printer reporting zero vertical resolution makes the setup fail with a message and leaves
  // the previous previews as they were.
  PrinterReadings broken = LetterPrinterReadings();
  broken.ResolutionY = 0;
  rig.printerPort.SetReadings(broken);
  const PageGeometry before = rig.geometry;
  const LayoutOutcome outcome =
      SetUpPageMetrics(rig.printer, rig.settings, rig.geometry, {576, 576, 96});
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(rig.geometry.ActivityPreview.BitmapHeight, before.ActivityPreview.BitmapHeight);

  broken = LetterPrinterReadings();
  broken.OffsetX = std::numeric_limits<int>::min();
  rig.printerPort.SetReadings(broken);
  EXPECT_FALSE(rig.printer.ReadPrinterMetrics().ok);  // edge arithmetic would overflow
}

// The letter readings' printable area of 4800 × 6300 pixels is spread over the whole 8.5 × 11-inch
// paper.
TEST(PrinterPageScale, MapsThePaperOntoThePrintableArea) {
  LayoutRig rig;
  const PrinterScale scale = PrinterPageScale(rig.printer);
  EXPECT_EQ(scale.PixelsPerInchX, 565);  // 4800 / 8.5 = 564.7
  EXPECT_EQ(scale.PixelsPerInchY, 573);  // 6300 / 11 = 572.7
}

TEST(SetActivityFont, ScalesBitmapFontsButNotPrinterFontsAndKeepsLineHeight) {
  // A counting pass sizes fonts as the surface it counts for.
  struct Case {
    DrawMode mode;
    DrawMode countFor;
    int ppi;
    int size;
    int expected;
  };
  // At 64 ppi a 10-point font becomes 10 × 64 / 96 = 6.67, which gives 7. A 6-point font gives 4
  // but is held at 5. Printer passes and counts for the printer keep the requested size.
  for (Case c : {Case{dmScreen, dmScreen, 64, 10, 7},
                 {dmScreen, dmScreen, 64, 6, 5},
                 {dmCount, dmScreen, 64, 10, 7},
                 {dmCount, dmPrinter, 600, 10, 10},
                 {dmScreen, dmScreen, 96, 10, 10},
                 {dmPrinter, dmScreen, 600, 10, 10}}) {
    LayoutRig rig;
    RecordingSurface surface(100, 100, 96);
    rig.canvas.Mode = c.mode;
    rig.canvas.CountFor = c.countFor;
    rig.canvas.BeginPass(surface, c.ppi, c.ppi);
    rig.canvas.SetActivityFont("Arial", false, c.size);
    EXPECT_EQ(rig.canvas.FontSize, c.expected) << c.ppi << " " << c.size;
    EXPECT_EQ(surface.FontSize(), c.expected);
    // The line height comes from the requested size, so the layout does not shift when a screen
    // font is scaled.
    EXPECT_DOUBLE_EQ(rig.canvas.LineHeight, LineHeightOf(c.size));
    // The cell of the font as drawn: its pixel size at 96 dpi, in the page's inches.
    EXPECT_DOUBLE_EQ(rig.canvas.CellHeight, RoundToInt(c.expected * 96 / 72.0) / double(c.ppi));
  }
}

TEST(SetActivityFont, GapsFollowTheSpacingOptionsAndThePenTheLineWidth) {
  LayoutRig rig;
  RecordingSurface surface(100, 100, 96);
  rig.canvas.BeginPass(surface, 96, 96);
  rig.canvas.LineWidth = 3;
  rig.canvas.Env.FullHeadSpacing = false;
  rig.canvas.Env.FullBodySpacing = true;
  rig.canvas.SetActivityFont("Arial", true, 12);
  // Without full head spacing, the head gap is half a line. With full body spacing, the body gap
  // is a whole line.
  EXPECT_DOUBLE_EQ(rig.canvas.HeadGap, rig.canvas.LineHeight / 2);
  EXPECT_DOUBLE_EQ(rig.canvas.BodyGap, rig.canvas.LineHeight);
  EXPECT_EQ(surface.PenWidth(), 3);
  // The same line width reaches the rig's printer surface as a pen ten times wider.
  EXPECT_EQ(rig.printerSurface.PenWidth(), 30);
  EXPECT_TRUE(surface.FontBold());
}

// While the laid-out page differs from the shown page, nothing is drawn. A skipped line leaves
// RedNext set, but a skipped text clears it.
TEST(PageCanvas, EmitsOnlyTheShownPageAndRedNextColoursOnePrimitive) {
  RecordingSurface page(1000, 1000, 72);
  PageCanvas canvas;
  canvas.BeginPass(page, 72, 72);
  canvas.ShowPage = 2;
  canvas.LayoutPage = 1;
  canvas.RedNext = true;
  canvas.DrawLine(0, 0, 1, 1);  // not emitted: RedNext stays
  EXPECT_TRUE(canvas.RedNext);
  canvas.DrawText("page one", 0, 0);  // not emitted, but clears RedNext
  EXPECT_FALSE(canvas.RedNext);
  EXPECT_TRUE(page.Calls().empty());

  canvas.LayoutPage = 2;
  canvas.RedNext = true;
  canvas.DrawLine(0, 0, 1, 1);
  canvas.DrawLine(1, 1, 2, 2);
  canvas.RedNext = true;
  canvas.DrawText("two", 1, 1);
  canvas.DrawText("black", 1, 2);
  const auto& calls = page.Calls();
  // Each time, RedNext colours just one primitive red, and the call after it is black again. x = 1
  // inch is 72 pixels at 72 ppi.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].colour, Colour::Red);
  EXPECT_EQ(calls[1].colour, Colour::Black);
  EXPECT_EQ(calls[2].colour, Colour::Red);
  EXPECT_EQ(calls[3].colour, Colour::Black);
  EXPECT_EQ(calls[2].x, 72);

  canvas.ShowPage = 0;  // a counting pass emits nothing on any page
  canvas.LayoutPage = 0;
  canvas.DrawText("none", 0, 0);
  EXPECT_EQ(page.Calls().size(), 4u);
}

}  // namespace
}  // namespace lexi
