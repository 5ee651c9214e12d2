#include "layout/page_geometry.h"

#include <algorithm>
#include <cmath>

#include "layout/page_canvas.h"

namespace lexi {
namespace {

// A margin below the printer's edge is raised to it, and so is the least
// value its spin box accepts; neither is ever lowered here.
void ClampMargin(double& margin, double& minimum, float edge) {
  if (margin < edge) {
    margin = edge;
    minimum = std::max(minimum, static_cast<double>(edge));
  }
}

}  // namespace

int LeastPreviewPixelsPerInch(int screenPixelsPerInch) {
  constexpr int kSmallestActivityFont = 8;
  const int screen = screenPixelsPerInch > 0 ? screenPixelsPerInch : 96;
  // round(ppi / screen x 8) must exceed 4.5, which rounds (to even) down to 4.
  return static_cast<int>(std::floor((kMinimumFontSize - 0.5) * screen / kSmallestActivityFont)) +
         1;
}

void SizePreviewSurface(PreviewSurface& preview, float pageWidth, float pageHeight,
                        int panelWidth, int screenPixelsPerInch, int panelHeight) {
  if (preview.SizeMode == kPreviewWholePage && panelHeight > 0 && pageWidth > 0 &&
      pageHeight > 0) {
    // The paper's proportions inside the panel, less the room the fitted
    // width leaves for a frame and a scroll bar.
    const double room = 30;
    // An overview: its fonts shrink with it (the canvas's LeastFontSize),
    // so it needs no least scale.
    const double width = std::min(static_cast<double>(panelWidth) - room,
                                  (panelHeight - room) * static_cast<double>(pageWidth) / pageHeight);
    preview.BitmapWidth = RoundToInt(width);
    preview.BitmapHeight = RoundToInt(width * pageHeight / pageWidth);
    preview.PaintBoxWidth = preview.BitmapWidth;
    preview.PaintBoxHeight = preview.BitmapHeight;
  } else if (preview.SizeMode == kPreviewActualSize) {
    preview.PaintBoxWidth = RoundToInt(static_cast<double>(screenPixelsPerInch) * pageWidth);
    preview.PaintBoxHeight = RoundToInt(static_cast<double>(screenPixelsPerInch) * pageHeight);
    preview.BitmapWidth = preview.PaintBoxWidth;
    preview.BitmapHeight = preview.PaintBoxHeight;
  } else {
    // The paint box keeps Letter proportions; the bitmap keeps the paper's.
    int width = RoundToInt(static_cast<double>(panelWidth) - 30);
    if (pageWidth > 0) {
      width = std::max(
          width,
          static_cast<int>(std::ceil(LeastPreviewPixelsPerInch(screenPixelsPerInch) * pageWidth)));
    }
    preview.PaintBoxWidth = width;
    preview.PaintBoxHeight = RoundToInt(static_cast<double>(width) * 11.0 / 8.5);
    preview.BitmapWidth = width;
    preview.BitmapHeight =
        pageWidth > 0 ? RoundToInt(static_cast<double>(pageHeight) / pageWidth * width) : 0;
  }
  // A panel too narrow (or a screen scale of 0) must still give a bitmap
  // and a scale that later divisions can use.
  preview.PaintBoxWidth = std::max(preview.PaintBoxWidth, 1);
  preview.PaintBoxHeight = std::max(preview.PaintBoxHeight, 1);
  preview.BitmapWidth = std::max(preview.BitmapWidth, 1);
  preview.BitmapHeight = std::max(preview.BitmapHeight, 1);
  preview.PixelsPerInchX =
      pageWidth > 0 ? RoundToInt(static_cast<double>(preview.BitmapWidth) / pageWidth) : 1;
  preview.PixelsPerInchY =
      pageHeight > 0 ? RoundToInt(static_cast<double>(preview.BitmapHeight) / pageHeight) : 1;
  preview.PixelsPerInchX = std::max(preview.PixelsPerInchX, 1);
  preview.PixelsPerInchY = std::max(preview.PixelsPerInchY, 1);
}

LayoutOutcome SetUpPageMetrics(TPrintObject& printer, Settings& settings, PageGeometry& geometry,
                               const PreviewInputs& inputs) {
  LayoutOutcome outcome = printer.ReadPrinterMetrics();
  if (!outcome.ok) return outcome;

  ClampMargin(settings.TopMargin, geometry.TopMarginMin, printer.TopOffsetInches());
  ClampMargin(settings.BottomMargin, geometry.BottomMarginMin, printer.BottomOffsetInches());
  ClampMargin(settings.LeftMargin, geometry.LeftMarginMin, printer.LeftOffsetInches());
  ClampMargin(settings.RightMargin, geometry.RightMarginMin, printer.RightOffsetInches());

  geometry.PageWidth = printer.PageWidthInches();
  geometry.PageHeight = printer.PageHeightInches();
  geometry.PrinterPixelsPerInchX = printer.PixelsPerInchX;
  geometry.PrinterPixelsPerInchY = printer.PixelsPerInchY;
  geometry.ScreenPixelsPerInch = inputs.ScreenPixelsPerInch > 0 ? inputs.ScreenPixelsPerInch : 96;

  SizePreviewSurface(geometry.ActivityPreview, geometry.PageWidth, geometry.PageHeight,
                     inputs.ActivityPanelWidth, geometry.ScreenPixelsPerInch,
                     inputs.ActivityPanelHeight);
  SizePreviewSurface(geometry.WordListPreview, geometry.PageWidth, geometry.PageHeight,
                     inputs.WordListPanelWidth, geometry.ScreenPixelsPerInch,
                     inputs.WordListPanelHeight);
  return outcome;
}

}  // namespace lexi
