// The QPainter surface and the measuring surface: where text and lines land,
// colours, font sizes by resolution, and metrics that match the drawing.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "render/preview.h"
#include "render/qt_surface.h"
#include "render_test_util.h"

namespace lexi {
namespace {

using testing::FindInk;
using testing::IsDark;
using testing::IsNotWhite;
using testing::IsRed;

// Builds a page bitmap with the same resolution on both axes; width and height are in pixels.
QImage Blank(int width, int height, int dpi) { return MakePageBitmap(width, height, dpi, dpi); }

TEST(FontPixelSize, IsPointsTimesDpiOver72RoundedAsWindowsDoes) {
  struct Case {
    int points, dpi, pixels;
  };
  // Worked values: 12 pt at 600 dpi is 12 × 600 / 72 = 100, and 10 pt at 96 dpi is 13.33, which
  // rounds to 13. 3 pt at 36 dpi is exactly 1.5 and rounds up to 2. 1 pt at 1 dpi (0.014) and 0 pt
  // both give 1, so a font is never under one pixel.
  for (const Case c : {Case{12, 600, 100}, Case{10, 96, 13}, Case{7, 96, 9}, Case{9, 96, 12},
                       Case{3, 36, 2} /* 1.5: halves away from zero */, Case{1, 1, 1},
                       Case{0, 96, 1}, Case{72, 1200, 1200}}) {
    EXPECT_EQ(FontPixelSize(c.points, c.dpi), c.pixels) << c.points << " pt at " << c.dpi;
  }
}

TEST(QtSurface, SizesFontsByTheDeviceOrByTheGivenScreenResolution) {
  QImage printerPage = Blank(200, 200, 600);
  QtSurface printer(printerPage);
  printer.SetFont("Arial", false, 12);
  EXPECT_EQ(printer.FontDpi(), 600);
  EXPECT_EQ(printer.CurrentFont().pixelSize, 100);

  // A 64-ppi preview bitmap sizes its fonts by the screen, as the page
  // canvas's scaling of point sizes expects.
  QImage preview = Blank(546, 707, 64);
  // The same 10 pt font on a 64-ppi bitmap is sized by the 96-ppi screen here (13 pixels), but by
  // the bitmap's own resolution below: 10 × 64 / 72 = 8.89, which rounds to 9.
  QtSurface screen(preview, 96);
  screen.SetFont("Arial", false, 10);
  EXPECT_EQ(screen.CurrentFont().pixelSize, 13);
  QImage preview2 = Blank(546, 707, 64);
  QtSurface own(preview2);
  own.SetFont("Arial", false, 10);
  EXPECT_EQ(own.CurrentFont().pixelSize, 9);
}

TEST(QtSurface, DrawsTextWithTheTopOfItsCellAtY) {
  QImage image = Blank(600, 300, 96);
  {
    QtSurface surface(image, 96);
    surface.SetFont("Arial", false, 36);
    ASSERT_TRUE(surface.IsActive());
    const int height = surface.TextHeight("HEMI");
    const int ascent = surface.CurrentFont().ascent;
    // The y passed to DrawText is the top of the text cell, not the baseline, so ink must start at
    // or below 100 and within one cell height.
    surface.DrawText(20, 100, "HEMI");
    const auto ink = FindInk(image, IsDark);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.top, 100);
    EXPECT_LT(ink.top, 100 + height);
    // Capitals stand on the baseline, ascent below the cell's top.
    EXPECT_NEAR(ink.bottom, 100 + ascent - 1, 1);
    EXPECT_GE(ink.left, 20);
    EXPECT_LT(ink.left, 20 + 10);
    // The advance width and the ink's right edge differ by the glyphs' side bearings, so up to 8
    // pixels of difference is allowed.
    EXPECT_NEAR(ink.right, 20 + surface.TextWidth("HEMI"), 8);
  }
}

TEST(QtSurface, LinesTakeThePenWidthAndColourAndClearWhitens) {
  QImage image = Blank(400, 300, 96);
  QtSurface surface(image, 96);
  surface.SetPenWidth(3);
  surface.SetColour(Colour::Red);
  surface.DrawLine(50, 100, 350, 100);
  surface.SetColour(Colour::Black);
  surface.SetPenWidth(1);
  surface.DrawLine(50, 200, 350, 200);

  const auto red = FindInk(image, IsRed);
  // A 3-pixel pen centred on row 100 covers rows 99 to 101; the 1-pixel black line below covers
  // row 200 only.
  EXPECT_EQ(red.top, 99);
  EXPECT_EQ(red.bottom, 101);
  // The middle of the thick line must be pure red, with no blending.
  EXPECT_EQ(image.pixel(200, 100), qRgb(255, 0, 0));
  const auto black = FindInk(image, [](QRgb c) { return c == qRgb(0, 0, 0); });
  EXPECT_EQ(black.top, 200);
  EXPECT_EQ(black.bottom, 200);

  surface.Clear();
  EXPECT_TRUE(FindInk(image, IsNotWhite).Empty());
  EXPECT_EQ(surface.Width(), 400);
  EXPECT_EQ(surface.Height(), 300);
}

TEST(QtSurface, RedTextIsRedAndTheColourStaysUntilChanged) {
  QImage image = Blank(400, 200, 96);
  QtSurface surface(image, 96);
  surface.SetFont("Arial", true, 24);
  surface.SetColour(Colour::Red);
  surface.DrawText(10, 10, "KEY");
  surface.SetColour(Colour::Black);
  surface.DrawText(10, 100, "KEY");
  const auto red = FindInk(image, IsRed);
  ASSERT_FALSE(red.Empty());
  // The colour set before each DrawText applies to it: the red word ends above y = 100 and the
  // black one starts at or below it.
  EXPECT_LT(red.bottom, 100);
  // The threshold of 40 leaves out the red word, since pure red has a qGray of 87.
  const auto black = FindInk(image, [](QRgb c) { return qGray(c) < 40; });
  ASSERT_FALSE(black.Empty());
  EXPECT_GE(black.top, 100);
}

TEST(QtSurface, MeasuresWithTheMetricsOfTheFontItDraws) {
  QImage image = Blank(100, 100, 600);
  QtSurface surface(image);
  struct Case {
    const char* name;
    bool bold;
    int points;
    const char* text;
  };
  for (const Case c : {Case{"Arial", false, 12, "The quick brown fox"},
                       Case{"Arial", true, 20, "Magnetism"},
                       Case{"Times New Roman", false, 9, "caf\u00E9 \u20AC 5"},
                       Case{"Courier New", false, 16, "iiiii"}}) {
    surface.SetFont(c.name, c.bold, c.points);
    // Metrics are taken from the surface's own font on the same 600-dpi image, so any difference
    // comes from how the surface measures.
    const QFontMetrics fm(surface.CurrentFont().font, &image);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(surface.TextWidth(c.text), fm.horizontalAdvance(text)) << c.name << " " << c.text;
    // TextHeight is the font's full cell height and does not depend on which letters are in the
    // text.
    EXPECT_EQ(surface.TextHeight(c.text), fm.height()) << c.name;
    EXPECT_EQ(surface.TextHeight("M"), fm.ascent() + fm.descent()) << c.name;
  }
  // Empty text has zero width.
  EXPECT_EQ(surface.TextWidth(""), 0);
}

TEST(RenderFonts, WindowsNamesResolveToMetricCompatibleFaces) {
  struct Case {
    const char* name;
    const char* family;
    // At 12 pt and 600 dpi the font is 100 pixels. Ten Arial M's are 1000 × 1706 / 2048 = 833,
    // Times gives 889.2, so 889, and Courier gives 600.1, so 600.
    int tenCharacters;  // width of ten "M" at 100 pixels, from Windows' metrics
  };
  // Arial's "M" advances 1706/2048 em, Times New Roman's 1821/2048, Courier
  // New's every character 1229/2048.
  for (const Case c : {Case{"Arial", "Liberation Sans", 833},
                       Case{"Times New Roman", "Liberation Serif", 889},
                       Case{"Courier New", "Liberation Mono", 600}}) {
    QtMeasureSurface surface(4800, 6300, 600);
    surface.SetFont(c.name, false, 12);
    QFont font(QString::fromLatin1(c.name));
    // A plain QFont with the Windows family name must resolve to the named Liberation family
    // through the system's font matching.
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family));
    EXPECT_NEAR(surface.TextWidth("MMMMMMMMMM"), c.tenCharacters, 1) << c.name;
  }
}

TEST(RenderFonts, TextsAreMeasuredWithoutKerningOrLigatures) {
  // Windows adds up the characters' advances; so must the surface, or a
  // word's width would depend on its neighbours.
  QtMeasureSurface surface(4800, 6300, 600);
  surface.SetFont("Arial", false, 12);
  // "AV" is a classic kerning pair; with kerning off, the string is the sum of its letters, within
  // 2 pixels of rounding.
  EXPECT_NEAR(surface.TextWidth("AVAVAVAV"), 4 * (surface.TextWidth("A") + surface.TextWidth("V")),
              2);
  const int f = surface.TextWidth("f"), i = surface.TextWidth("i"), l = surface.TextWidth("l");
  // "fi" and "fl" are common ligatures; each letter must still count separately.
  EXPECT_NEAR(surface.TextWidth("fifl"), 2 * f + i + l, 2);
}

TEST(RenderFonts, Utf8BecomesAQStringAtTheEdge) {
  EXPECT_EQ(Utf8ToQString("caf\u00E9 \u20AC \u201Cok\u201D"), QString::fromUtf8("café € “ok”"));
  // One converter is used for texts of different lengths, including texts shorter than the one
  // before and a character outside the Basic Multilingual Plane. Each result must match exactly,
  // so nothing may carry over from an earlier text.
  TextConverter converter;
  EXPECT_EQ(converter.Convert("longer text"), QStringLiteral("longer text"));
  EXPECT_EQ(converter.Convert("ab"), QStringLiteral("ab"));
  EXPECT_EQ(converter.Convert("\u03A9\U0001F600"), QString::fromUtf8("\u03A9\U0001F600"));
  EXPECT_EQ(converter.Convert("a"), QStringLiteral("a"));
}

TEST(QtMeasureSurface, MeasuresAsAPageOfTheSameResolutionDraws) {
  // 4800 × 6300 pixels at 600 dpi is an 8 × 10.5 inch page.
  QtMeasureSurface measure(4800, 6300, 600);
  QImage page = Blank(100, 100, 600);
  QtSurface drawn(page);
  for (int points : {8, 12, 24}) {
    measure.SetFont("Arial", false, points);
    drawn.SetFont("Arial", false, points);
    EXPECT_EQ(measure.TextHeight("M"), drawn.TextHeight("M")) << points;
    EXPECT_EQ(measure.TextWidth("Volcano"), drawn.TextWidth("Volcano")) << points;
  }
  EXPECT_EQ(measure.Dpi(), 600);
  EXPECT_EQ(measure.Width(), 4800);
  EXPECT_EQ(measure.Height(), 6300);
  // 12 points at 600 dpi: a 100-pixel font, whose cell is taller.
  measure.SetFont("Arial", false, 12);
  // The cell of a 100-pixel font includes its ascent and descent, so it is at least 100 pixels;
  // 120 bounds how much larger it may be.
  EXPECT_GE(measure.TextHeight("M"), 100);
  EXPECT_LE(measure.TextHeight("M"), 120);
}

TEST(PreviewBitmap, IsWhiteRgb32WithItsPageScale) {
  PreviewSurface preview;
  preview.BitmapWidth = 546;
  preview.BitmapHeight = 707;
  preview.PixelsPerInchX = 64;
  preview.PixelsPerInchY = 64;
  const QImage image = MakePreviewBitmap(preview);
  EXPECT_EQ(image.size(), QSize(546, 707));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_EQ(image.logicalDpiX(), 64);
  EXPECT_EQ(image.logicalDpiY(), 64);
  EXPECT_TRUE(FindInk(image, IsNotWhite).Empty());
  // A zero or negative size is raised to a 1 × 1 bitmap instead of failing.
  EXPECT_EQ(MakePageBitmap(0, -5, 64, 64).size(), QSize(1, 1));
  // The screen's resolution is read from the system and must be positive for the preview's font
  // sizing.
  EXPECT_GT(ScreenPixelsPerInch(), 0);
}

}  // namespace
}  // namespace lexi
