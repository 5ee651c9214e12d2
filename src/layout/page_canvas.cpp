/*
 * Turns layout positions in inches into device pixels and sends only the shown page's text and
 * lines to the target surface. ToDevice rounds half to even; a point outside the 32-bit range or
 * not a number skips its primitive and goes to Report, which keeps only the first message of a
 * pass. BeginPass must come first: it binds the surface and scale and clears mirroring and the
 * error. SetActivityFont sets spacing from the printer's measurement and, on bitmaps, scales the
 * point size to the surface.
 */
#include "layout/page_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "text/text_direction.h"
#include "text/translate.h"

namespace lexi {
namespace {

constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();

// Sizes handed to a surface; a garbage option must not reach it as 0 or less.
int SurfaceFontSize(int size) {
  return std::max(size, 1);
}

}  // namespace

// Non-finite values pass through unchanged. For 2.5, floor 2 is even, giving 2; for 3.5, floor 3
// is odd, giving 4; for -2.5, floor -3 is odd, giving -2.
double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

int RoundToInt(double value) {
  const double r = RoundHalfEven(value);
  // NaN maps to 0, and infinities saturate at the int bounds below.
  if (std::isnan(r)) return 0;
  if (r < kIntMin) return std::numeric_limits<int32_t>::min();
  if (r > kIntMax) return std::numeric_limits<int32_t>::max();
  return static_cast<int>(r);
}

void PageCanvas::BeginPass(Surface& target, int pixelsPerInchX, int pixelsPerInchY) {
  Target = &target;
  PixelsPerInchX = pixelsPerInchX;
  PixelsPerInchY = pixelsPerInchY;
  Mirrored = false;
  ClearError();
}

void PageCanvas::ClearError() {
  RangeError = false;
  ErrorMessage.clear();
}

LayoutOutcome PageCanvas::Outcome() const {
  if (!RangeError) return {};
  return {false, ErrorMessage};
}

void PageCanvas::Report(const char* what) {
  // Later failures in the same pass leave the first message in place, until ClearError or
  // BeginPass.
  if (!RangeError) {
    RangeError = true;
    ErrorMessage = Translate("Layout", "The page could not be drawn completely:") + " " +
                   Translate("Layout", what);
  }
}

bool PageCanvas::ToDevice(double x, double y, int& deviceX, int& deviceY) {
  const double dx = RoundHalfEven(PixelsPerInchX * x);
  const double dy = RoundHalfEven(PixelsPerInchY * y);
  // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
  if (!(dx >= kIntMin && dx <= kIntMax && dy >= kIntMin && dy <= kIntMax)) {
    Report(QT_TRANSLATE_NOOP("Layout", "a position lies outside the drawable range."));
    return false;
  }
  deviceX = static_cast<int>(dx);
  deviceY = static_cast<int>(dy);
  return true;
}

void PageCanvas::SelectTargetFont(const std::string& name, bool bold, int size) {
  FontName = name;
  FontBold = bold;
  FontSize = size;
  if (Target) Target->SetFont(name, bold, SurfaceFontSize(size));
}

void PageCanvas::SetActivityFont(const std::string& name, bool bold, int size) {
  if (Env.LeastPrintSize > 0) size = std::max(size, Env.LeastPrintSize);
  // Line spacing comes from the printer so that every surface paginates alike.
  Surface* measure = Env.PrinterSurface ? Env.PrinterSurface : Target;
  const int measurePpiY = Env.PrinterSurface ? Env.PrinterPixelsPerInchY : PixelsPerInchY;
  double mHeight = 0;
  if (measure) {
    measure->SetFont(name, bold, SurfaceFontSize(size));
    // The measuring pen is ten times LineWidth, widened to 64 bits and clamped so the product
    // cannot overflow int.
    measure->SetPenWidth(static_cast<int>(
        std::clamp<int64_t>(int64_t{LineWidth} * 10, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max())));
    mHeight = measure->TextHeight("M");
  }
  // Example: an "M" 120 pixels tall at 600 ppi with spacing 1.0 gives 0.2 + 0.02 = 0.22 inch. With
  // no usable scale only the 0.02 remains.
  LineHeight = (measurePpiY > 0 ? mHeight / measurePpiY * Env.LineSpacing : 0.0) + 0.02;
  HeadGap = Env.FullHeadSpacing ? LineHeight : LineHeight / 2;
  BodyGap = Env.FullBodySpacing ? LineHeight : LineHeight / 2;

  // On a bitmap a point size is made as tall, relative to the page, as on paper.
  int targetSize = size;
  if (ScalesFonts()) {
    const int screenPpi = Env.ScreenPixelsPerInch > 0 ? Env.ScreenPixelsPerInch : 96;
    // Example: a 48 ppi bitmap with a 96 ppi screen turns size 10 into 5, never below
    // LeastFontSize.
    targetSize = std::max(Env.LeastFontSize,
                          RoundToInt(static_cast<double>(PixelsPerInchY) / screenPpi * size));
  }
  SelectTargetFont(name, bold, targetSize);
  if (Target) {
    Target->SetPenWidth(LineWidth);
    if (PixelsPerInchY > 0)
      CellHeight = static_cast<double>(Target->TextHeight("M")) / PixelsPerInchY;
  }
}

double PageCanvas::TextWidthIn(std::string_view text) {
  if (!Target || PixelsPerInchX <= 0) return 0;
  return static_cast<double>(Target->TextWidth(text)) / PixelsPerInchX;
}

bool PageCanvas::ReadsRightToLeft(std::string_view text) const {
  switch (FirstStrongDirection(text)) {
    case ReadingDirection::RightToLeft:
      return true;
    case ReadingDirection::LeftToRight:
      return false;
    default:
      // Text with no strong character (digits, punctuation) follows the page's mirroring.
      return Mirrored;
  }
}

void PageCanvas::DrawText(std::string_view text, double x, double y) {
  DrawText(text, x, y, ReadsRightToLeft(text));
}

void PageCanvas::DrawText(std::string_view text, double x, double y, bool rightToLeft) {
  // Measuring is only needed where the text is drawn mirrored.
  if (Mirrored && Emitting() && !text.empty()) x = MirrorAxis - x - TextWidthIn(text);
  DrawPiece(text, x, y, rightToLeft);
}

void PageCanvas::DrawPiece(std::string_view text, double x, double y, bool rightToLeft) {
  int dx = 0, dy = 0;
  const bool red = RedNext;
  // RedNext is cleared before any early return, so text that is off-range or not emitted still
  // uses it up.
  RedNext = false;
  if (!ToDevice(x, y, dx, dy)) return;
  if (!Emitting() || text.empty()) return;
  if (red) Target->SetColour(Colour::Red);
  Target->SetRightToLeft(rightToLeft);
  Target->DrawText(dx, dy, text);
  if (red) Target->SetColour(Colour::Black);
}

void PageCanvas::DrawLine(double x1, double y1, double x2, double y2) {
  if (Mirrored) {
    x1 = MirrorAxis - x1;
    x2 = MirrorAxis - x2;
  }
  int dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  if (!ToDevice(x1, y1, dx1, dy1) || !ToDevice(x2, y2, dx2, dy2)) return;
  // Unlike DrawPiece, this returns before RedNext is cleared, so a red request survives a line
  // that is not emitted.
  if (!Emitting()) return;
  const bool red = RedNext;
  RedNext = false;
  if (red) Target->SetColour(Colour::Red);
  Target->DrawLine(dx1, dy1, dx2, dy2);
  if (red) Target->SetColour(Colour::Black);
}

void PageCanvas::ClearPage() {
  // A counting pass leaves the surface untouched.
  if (Target && Mode != dmCount) Target->Clear();
}

}  // namespace lexi
