// Set-up for the list, flash card and word list page tests: the virtual
// Letter printer measuring on a fixed-metric surface, default settings and
// texts with half-inch margins, and a recording page at 600 pixels per inch.
// One point of font is 600/72 pixels, a character half of that wide, so a
// 12-point character is 1/12 inch wide and positions are exact.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/drawers.h"
#include "layout/page_frame.h"
#include "layout/test_surfaces.h"

namespace lexi::drawer_testing {

struct DrawerRig {
  FixedMetricSurface printerSurface{4800, 6300, 600};
  FixedPrinter printerPort{LetterPrinterReadings(), printerSurface};
  TPrintObject printer{printerPort};
  Settings settings;
  InstructionTexts texts = DefaultInstructionTexts();
  WordList list;
  ActivityState state;
  PageGeometry geometry;
  PageCanvas canvas;
  RecordingSurface page{5100, 6600, 600};
  LayoutContext ctx{state, settings, texts, list, geometry, canvas, printer};

  DrawerRig() {
    settings.TopMargin = settings.BottomMargin = 0.5;
    settings.LeftMargin = settings.RightMargin = 0.5;
    settings.Gutter = 0.2;
    list.Topic = "Rocks";
    PreviewInputs inputs;
    inputs.ActivityPanelWidth = 576;
    inputs.WordListPanelWidth = 576;
    SetUpPageMetrics(printer, settings, geometry, inputs);
  }

  // One pass of DrawActivityPage at 600 pixels per inch.
  LayoutOutcome Draw(DrawMode mode, int showPage) {
    canvas.Mode = mode;
    canvas.ShowPage = showPage;
    if (mode == dmCount) canvas.PageCount = 0;
    page.Reset();
    return DrawActivityPage(ctx, page, 600, 600, kMarginGuideNever);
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

  // Device pixels of an inch position.
  static int Px(double inches) { return RoundToInt(600 * inches); }
};

// LineHeight of a font size measured on the 600 dpi printer surface.
inline double LineHeightOf(int points) {
  return RoundToInt(points * 600 / 72.0) / 600.0 + 0.02;
}
// Width in inches of n characters of a font size on the fixed-metric surface.
inline double CharsWide(int n, int points) {
  return RoundToInt(n * 0.5 * points * 600 / 72.0) / 600.0;
}

inline const DrawCall* FindText(const std::vector<DrawCall>& calls, std::string_view text) {
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text && c.text == text) return &c;
  return nullptr;
}

inline std::vector<DrawCall> LinesOf(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Line) out.push_back(c);
  return out;
}

inline bool AnyRed(const std::vector<DrawCall>& calls) {
  for (const auto& c : calls)
    if (c.kind != DrawCall::Clear && c.colour == Colour::Red) return true;
  return false;
}

// A 1-based list: an empty entry 0, then the items.
inline std::vector<std::string> Items(std::initializer_list<std::string> items) {
  std::vector<std::string> out{""};
  out.insert(out.end(), items);
  return out;
}

}  // namespace lexi::drawer_testing
