// Surfaces for tests without a display: a fixed-metric surface, whose text
// sizes follow a simple rule so that positions and pagination are exact, and
// a recording surface that also keeps every draw call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/surface.h"

namespace lexi {

// Every character (grapheme cluster: a letter with its accents, one
// ideograph; a byte that is not UTF-8 counts as one) is CharWidthFactor x
// the font's pixel size wide, and every
// text is the font's pixel size tall, where the pixel size is
// points x dotsPerInch / 72. Widths and heights are rounded halves to even.
class FixedMetricSurface : public Surface {
 public:
  FixedMetricSurface(int width, int height, int dotsPerInch, double charWidthFactor = 0.5);

  void SetFont(const std::string& name, bool bold, int sizePoints) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void DrawText(int, int, std::string_view) override {}
  void DrawLine(int, int, int, int) override {}
  void SetPenWidth(int pixels) override { penWidth_ = pixels; }
  void SetColour(Colour colour) override { colour_ = colour; }
  void SetRightToLeft(bool rightToLeft) override { rightToLeft_ = rightToLeft; }
  void Clear() override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  // Pixel size of the current font (points x dpi / 72, unrounded).
  double PixelSize() const;
  const std::string& FontName() const { return fontName_; }
  bool FontBold() const { return fontBold_; }
  int FontSize() const { return fontSize_; }
  int PenWidth() const { return penWidth_; }
  Colour CurrentColour() const { return colour_; }
  bool RightToLeft() const { return rightToLeft_; }
  int DotsPerInch() const { return dpi_; }
  double CharWidthFactor() const { return charWidthFactor_; }

 private:
  int width_, height_, dpi_;
  double charWidthFactor_;
  std::string fontName_ = "Arial";
  bool fontBold_ = false;
  int fontSize_ = 12;
  int penWidth_ = 1;
  Colour colour_ = Colour::Black;
  bool rightToLeft_ = false;
};

// One recorded call.
struct DrawCall {
  enum Kind { Text, Line, Clear } kind = Text;
  std::string text;          // Text
  int x = 0, y = 0;          // Text: top-left of the cell; Line: start
  int x2 = 0, y2 = 0;        // Line: end
  std::string fontName;      // Text
  bool bold = false;         // Text
  int fontSize = 0;          // Text, in points
  int penWidth = 0;          // Line
  bool rightToLeft = false;  // Text
  Colour colour = Colour::Black;
};

class RecordingSurface : public FixedMetricSurface {
 public:
  using FixedMetricSurface::FixedMetricSurface;

  void DrawText(int x, int y, std::string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void Clear() override;

  const std::vector<DrawCall>& Calls() const { return calls_; }
  std::vector<DrawCall> Texts() const;
  std::vector<DrawCall> Lines() const;
  // The first text call with exactly this text, or nullptr.
  const DrawCall* FindText(std::string_view text) const;
  // Number of text calls with exactly this text.
  int CountText(std::string_view text) const;
  void Reset() { calls_.clear(); }

 private:
  std::vector<DrawCall> calls_;
};

}  // namespace lexi
