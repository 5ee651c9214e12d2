/*
 * Fills the canvas's font environment from the printer's measuring surface, the page geometry and
 * the spacing settings, and builds a page box from the geometry's page size and the margin
 * settings.
 */
#include "layout/layout_context.h"

namespace lexi {

void ConnectCanvas(PageCanvas& canvas, TPrintObject& printer, const PageGeometry& geometry,
                   const Settings& settings) {
  canvas.Env.PrinterSurface = printer.MeasureSurface();
  canvas.Env.PrinterPixelsPerInchY = geometry.PrinterPixelsPerInchY;
  canvas.Env.ScreenPixelsPerInch = geometry.ScreenPixelsPerInch;
  canvas.Env.FullHeadSpacing = settings.HeadSpacing == 1;
  canvas.Env.FullBodySpacing = settings.BodySpacing == 1;
  // In a whole-page preview fonts may shrink to 1 point; in any other size mode the least size is
  // kMinimumFontSize.
  canvas.Env.LeastFontSize =
      geometry.ActivityPreview.SizeMode == kPreviewWholePage ? 1 : kMinimumFontSize;
}

PageBox PageBoxOf(const LayoutContext& ctx) {
  PageBox box;
  box.Width = ctx.geometry.PageWidth;
  box.Height = ctx.geometry.PageHeight;
  box.Left = ctx.settings.LeftMargin;
  box.Right = ctx.settings.RightMargin;
  box.Top = ctx.settings.TopMargin;
  box.Bottom = ctx.settings.BottomMargin;
  box.Gutter = ctx.settings.Gutter;
  return box;
}

}  // namespace lexi
