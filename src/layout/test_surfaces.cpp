/*
 * Implements the two test surfaces declared in test_surfaces.h. FixedMetricSurface derives every
 * size from the current font size, the surface's dots per inch and a width factor, so tests can
 * predict layout exactly. RecordingSurface keeps the base class's measuring and appends one
 * DrawCall for each text, line or clear, in the order received. Each entry copies the font, pen,
 * colour and direction state held by the base class at the moment of the call. The query methods
 * only scan that log; none of them changes it.
 */
#include "layout/test_surfaces.h"

#include "layout/page_canvas.h"
#include "text/unicode_text.h"

namespace lexi {

FixedMetricSurface::FixedMetricSurface(int width, int height, int dotsPerInch,
                                       double charWidthFactor)
    : width_(width), height_(height), dpi_(dotsPerInch), charWidthFactor_(charWidthFactor) {}

void FixedMetricSurface::SetFont(const std::string& name, bool bold, int sizePoints) {
  fontName_ = name;
  fontBold_ = bold;
  fontSize_ = sizePoints;
}

// Example: 12 points on a 600 dpi surface gives 12 x 600 / 72 = 100.0 pixels; the value stays
// unrounded so that widths round only once, after multiplying.
double FixedMetricSurface::PixelSize() const {
  return static_cast<double>(fontSize_) * dpi_ / 72.0;
}

int FixedMetricSurface::TextWidth(std::string_view text) {
  // Example: "Hello" is 5 graphemes; at 12 pt, 600 dpi and factor 0.5 that is 5 x 0.5 x 100 = 250
  // pixels.
  return RoundToInt(static_cast<double>(GraphemeCount(text)) * charWidthFactor_ * PixelSize());
}

// The text is ignored, so an empty string is as tall as any other: 100 pixels at 12 pt and 600
// dpi.
int FixedMetricSurface::TextHeight(std::string_view) { return RoundToInt(PixelSize()); }

// The font, colour and direction are read now, so a later SetFont or SetColour does not change an
// entry already recorded.
void RecordingSurface::DrawText(int x, int y, std::string_view text) {
  DrawCall call;
  call.kind = DrawCall::Text;
  call.text = std::string(text);
  call.x = x;
  call.y = y;
  call.fontName = FontName();
  call.bold = FontBold();
  call.fontSize = FontSize();
  call.colour = CurrentColour();
  call.rightToLeft = RightToLeft();
  calls_.push_back(std::move(call));
}

// A line entry records the pen width and colour but leaves the font fields at their defaults.
void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2) {
  DrawCall call;
  call.kind = DrawCall::Line;
  call.x = x1;
  call.y = y1;
  call.x2 = x2;
  call.y2 = y2;
  call.penWidth = PenWidth();
  call.colour = CurrentColour();
  calls_.push_back(std::move(call));
}

// Only a marker in the log; earlier calls stay recorded, and Reset is what empties the log.
void RecordingSurface::Clear() {
  DrawCall call;
  call.kind = DrawCall::Clear;
  calls_.push_back(std::move(call));
}

std::vector<DrawCall> RecordingSurface::Texts() const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Text) out.push_back(c);
  return out;
}

std::vector<DrawCall> RecordingSurface::Lines() const {
  std::vector<DrawCall> out;
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Line) out.push_back(c);
  return out;
}

// The pointer points into calls_, so a later recorded call or Reset can leave it dangling when the
// vector reallocates or is cleared.
const DrawCall* RecordingSurface::FindText(std::string_view text) const {
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Text && c.text == text) return &c;
  return nullptr;
}

int RecordingSurface::CountText(std::string_view text) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.kind == DrawCall::Text && c.text == text) ++n;
  return n;
}

}  // namespace lexi
