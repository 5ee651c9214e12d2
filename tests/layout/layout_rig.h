// A complete layout set-up for tests: the virtual Letter printer measuring
// on a fixed-metric surface, default settings and texts, and a recording
// page surface.
#pragma once

#include <memory>
#include <vector>

#include "layout/drawers.h"
#include "layout/page_frame.h"
#include "layout/test_surfaces.h"

namespace lexi::testing {

struct LayoutRig {
  FixedMetricSurface printerSurface{4800, 6300, 600};
  FixedPrinter printerPort{LetterPrinterReadings(), printerSurface};
  TPrintObject printer{printerPort};
  Settings settings;
  InstructionTexts texts = DefaultInstructionTexts();
  WordList list;
  ActivityState state;
  PageGeometry geometry;
  PageCanvas canvas;
  // A page drawn at the printer's resolution: font sizes are used as they
  // are and one point is 600/72 pixels, so positions are exact.
  RecordingSurface page{5100, 6600, 600};
  LayoutContext ctx{state, settings, texts, list, geometry, canvas, printer};
  // Whether Draw lets a bitmap pass draw the margin guide.
  int marginGuide = kMarginGuideAllowed;

  LayoutRig() {
    settings.TopMargin = settings.BottomMargin = 0.5;
    settings.LeftMargin = settings.RightMargin = 0.5;
    list.Topic = "Rocks";
    PreviewInputs inputs;
    inputs.ActivityPanelWidth = 576;
    inputs.WordListPanelWidth = 576;
    SetUpPageMetrics(printer, settings, geometry, inputs);
    ConnectCanvas(canvas, printer, geometry, settings);
  }

  // One pass of DrawActivityPage on the page surface at 600 pixels per inch.
  // The screen is taken to have 600 pixels per inch too, so that bitmap
  // passes use the font sizes unscaled and all passes lay out alike.
  LayoutOutcome Draw(DrawMode mode, int showPage) {
    geometry.ScreenPixelsPerInch = 600;
    canvas.Mode = mode;
    canvas.ShowPage = showPage;
    if (mode == dmCount) canvas.PageCount = 0;
    page.Reset();
    return DrawActivityPage(ctx, page, 600, 600, marginGuide);
  }

  // Prepares the canvas for calling a helper or drawer directly.
  void BeginPrinterPass(int showPage = 1) {
    ConnectCanvas(canvas, printer, geometry, settings);
    canvas.Mode = dmPrinter;
    canvas.ShowPage = showPage;
    canvas.LayoutPage = 1;
    canvas.BeginPass(page, 600, 600);
    page.Reset();
  }

  int CountPages() {
    Draw(dmCount, 0);
    return canvas.PageCount;
  }

  // Every page of the activity as printed, after a counting pass.
  std::vector<std::vector<DrawCall>> PrintAll() {
    const int pages = CountPages();
    std::vector<std::vector<DrawCall>> out;
    for (int p = 1; p <= pages; ++p) {
      Draw(dmPrinter, p);
      out.push_back(page.Calls());
    }
    return out;
  }

  // Device pixels of an inch position on the page surface.
  static int Px(double inches) { return RoundToInt(600 * inches); }
};

// LineHeight of a font size measured on the 600 dpi printer surface.
inline double LineHeightOf(int points) {
  return RoundToInt(points * 600 / 72.0) / 600.0 + 0.02;
}

}  // namespace lexi::testing
