// The drawing surface every page is laid out on: the preview bitmap, the
// printer, a PDF page or a test surface. It works in device pixels; the
// page canvas converts inches to pixels before calling it.
#pragma once

#include <string>
#include <string_view>

namespace lexi {

enum class Colour { Black, Red };

class Surface {
 public:
  virtual ~Surface() = default;

  // Selects the font for the following measurements and texts. The size is
  // in points; the surface turns it into pixels by its own resolution.
  virtual void SetFont(const std::string& name, bool bold, int sizePoints) = 0;

  // Width and height in device pixels of a text in the current
  // font. The height is that of the text's cell (ascent + descent).
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;

  // Draws a text whose cell has its top-left corner at (x, y).
  // y is the top of the text cell, not the baseline: a painter that draws at
  // the baseline adds the font's ascent.
  virtual void DrawText(int x, int y, std::string_view text) = 0;

  // Reading direction of the following texts. A right-to-left text (a line
  // of a Hebrew or Arabic paragraph) is ordered from the right, so a Latin
  // word or a number in it falls where a reader of that script expects; the
  // text still lies to the right of its x. Left to right by default.
  virtual void SetRightToLeft(bool rightToLeft) { (void)rightToLeft; }

  // Draws a line with the current pen.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;

  virtual void SetPenWidth(int pixels) = 0;

  // Colour of the following texts and lines.
  virtual void SetColour(Colour colour) = 0;

  // Fills the whole surface with white.
  virtual void Clear() = 0;

  // Size of the surface in device pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace lexi
