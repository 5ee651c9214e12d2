// PageGeometry: the page size, the margin limits and the preview surfaces'
// sizes and scales, rewritten by SetUpPageMetrics before every drawing pass.
// The margins and the gutter themselves live in the settings (TopMargin,
// BottomMargin, LeftMargin, RightMargin, Gutter; inches).
#pragma once

#include "layout/layout_outcome.h"
#include "layout/print_object.h"
#include "settings/settings_values.h"

namespace lexi {

// Ranges of the "Margins in Inches" and "Gutter Width" spin boxes.
inline constexpr double kMarginMinimum = 0.3;
inline constexpr double kSideMarginMaximum = 7.0;        // left and right
inline constexpr double kTopBottomMarginMaximum = 9.0;
inline constexpr double kGutterMinimum = 0.1;
inline constexpr double kGutterMaximum = 2.0;

// Preview size modes.
inline constexpr int kPreviewFitToPanel = 0;
inline constexpr int kPreviewActualSize = 1;
// One whole page fitted into the panel, its height as well as its width.
inline constexpr int kPreviewWholePage = 2;

// The least scale of a preview fitted to its panel. Fonts on a bitmap are
// scaled with the page but never set below 5 points, while the line spacing
// keeps following the page; below this scale the smallest activity font (8
// points) would be held at 5 points and its lines would overlap. A narrower
// panel scrolls the preview instead.
int LeastPreviewPixelsPerInch(int screenPixelsPerInch);

// One preview: its paint box, its off-screen bitmap and the bitmap's scale.
struct PreviewSurface {
  int SizeMode = kPreviewFitToPanel;
  int PaintBoxWidth = 0, PaintBoxHeight = 0;
  int BitmapWidth = 0, BitmapHeight = 0;
  int PixelsPerInchX = 0, PixelsPerInchY = 0;
};

struct PageGeometry {
  // Physical paper size in inches (single precision, as read from the printer).
  float PageWidth = 8.5f;
  float PageHeight = 11.0f;
  // Least values the margin spin boxes accept: 0.3, raised to the printer's
  // unprintable edge when a margin had to be raised to it; never lowered.
  double TopMarginMin = kMarginMinimum;
  double BottomMarginMin = kMarginMinimum;
  double LeftMarginMin = kMarginMinimum;
  double RightMarginMin = kMarginMinimum;
  int PrinterPixelsPerInchX = 600;
  int PrinterPixelsPerInchY = 600;
  // The main window's pixels per inch (fonts on bitmaps are scaled by it).
  int ScreenPixelsPerInch = 96;
  PreviewSurface ActivityPreview;
  PreviewSurface WordListPreview;
};

// What SetUpPageMetrics needs from the window: the widths of the panels that
// hold the two previews and the screen's pixels per inch.
struct PreviewInputs {
  int ActivityPanelWidth = 0;
  int WordListPanelWidth = 0;
  int ScreenPixelsPerInch = 96;
  // Heights of the two panels, for the whole-page size; 0: not known, and a
  // whole page is then fitted to the width alone.
  int ActivityPanelHeight = 0;
  int WordListPanelHeight = 0;
};

// Reads the printer, raises margins below the unprintable edges (and the
// spin box minima with them), and sizes both previews. On a failed printer
// reading nothing changes and the outcome carries the message.
LayoutOutcome SetUpPageMetrics(TPrintObject& printer, Settings& settings, PageGeometry& geometry,
                               const PreviewInputs& inputs);

// Sizes one preview for the page size and the preview's size mode.
void SizePreviewSurface(PreviewSurface& preview, float pageWidth, float pageHeight,
                        int panelWidth, int screenPixelsPerInch, int panelHeight = 0);

}  // namespace lexi
