// Surfaces over Qt: QtSurface paints with a QPainter on any paint device
// (the preview QImage, a QPrinter, a QPdfWriter); QtMeasureSurface only
// measures, with the font metrics of a device at a given resolution.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <memory>
#include <string>
#include <string_view>

#include "layout/surface.h"
#include "render/render_fonts.h"

class QPaintDevice;

namespace lexi {

class QtSurface : public Surface {
 public:
  // Paints on the device with a painter of its own, begun here and ended by
  // the destructor. fontDpi turns point sizes into pixels; 0 takes the
  // device's logical resolution. A bitmap of the screen takes the screen's
  // pixels per inch whatever its page scale, as a Windows bitmap does: the
  // page canvas scales its font sizes for exactly that.
  explicit QtSurface(QPaintDevice& device, int fontDpi = 0);
  // Paints with a painter that the caller has begun (a printer job, a PDF
  // document) and keeps; the painter must outlive the surface.
  explicit QtSurface(QPainter& painter, int fontDpi = 0);
  ~QtSurface() override;

  QtSurface(const QtSurface&) = delete;
  QtSurface& operator=(const QtSurface&) = delete;

  // False when the painter could not be begun on the device.
  bool IsActive() const;

  void SetFont(const std::string& name, bool bold, int sizePoints) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void DrawText(int x, int y, std::string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void SetPenWidth(int pixels) override;
  void SetColour(Colour colour) override;
  void SetRightToLeft(bool rightToLeft) override;
  void Clear() override;
  int Width() const override;
  int Height() const override;

  // The selected font (for tests and callers that draw beside the surface).
  const RenderFont& CurrentFont();
  int FontDpi() const { return fontDpi_; }

 private:
  void ApplyPen();
  RenderFont& Current();

  std::unique_ptr<QPainter> ownPainter_;
  QPainter* painter_ = nullptr;
  QPaintDevice* device_ = nullptr;
  int fontDpi_ = 96;
  FontCache fonts_;
  TextConverter text_;
  std::string fontName_ = "Arial";
  bool fontBold_ = false;
  int fontPoints_ = 12;
  RenderFont* font_ = nullptr;
  const QFont* painterFont_ = nullptr;  // the font set on the painter
  int penWidth_ = 1;
  Colour colour_ = Colour::Black;
  bool penDirty_ = true;
  bool rightToLeft_ = false;
  bool directionSet_ = false;  // the painter's direction is rightToLeft_
};

// Measures texts as they would be drawn on a device of the given
// resolution, and draws nothing. The virtual Letter printer measures on one
// at 600 dpi; a real printer measures on its QPrinter.
class QtMeasureSurface : public Surface {
 public:
  // A surface of width x height pixels at dpi dots per inch.
  QtMeasureSurface(int width, int height, int dpi);
  // Measures with the device's own metrics (a QPrinter, a QPdfWriter, a
  // page bitmap), sizing fonts by fontDpi as a QtSurface on that device
  // does (0: the device's resolution); the device must outlive the surface.
  explicit QtMeasureSurface(const QPaintDevice& device, int fontDpi = 0);

  QtMeasureSurface(const QtMeasureSurface&) = delete;
  QtMeasureSurface& operator=(const QtMeasureSurface&) = delete;

  void SetFont(const std::string& name, bool bold, int sizePoints) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void DrawText(int, int, std::string_view) override {}
  void DrawLine(int, int, int, int) override {}
  void SetPenWidth(int) override {}
  void SetColour(Colour) override {}
  void Clear() override {}
  int Width() const override;
  int Height() const override;

  int Dpi() const;

 private:
  RenderFont& Current();

  QImage probe_;                          // carries the resolution when there is no device
  const QPaintDevice* device_ = nullptr;  // the printer, or probe_
  int fontDpi_ = 0;                       // 0: the device's
  int width_ = 0, height_ = 0;
  FontCache fonts_;
  TextConverter text_;
  std::string fontName_ = "Arial";
  bool fontBold_ = false;
  int fontPoints_ = 12;
  RenderFont* font_ = nullptr;
};

}  // namespace lexi
