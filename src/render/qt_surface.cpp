/*
 * QtSurface draws text and lines through a QPainter that it either owns or borrows, and applies
 * pen, font and text direction to the painter lazily, only after they change. QtMeasureSurface
 * uses the same font sizing rules but draws nothing. Both turn point sizes into pixels at a
 * resolved resolution and take fonts from a FontCache tied to their device, so a width measured on
 * one matches the width drawn on a device of the same resolution. Fonts are built on first use,
 * defaulting to Arial 12 when no font has been set.
 */
#include "render/qt_surface.h"

#include <QPaintDevice>

#include <algorithm>

namespace lexi {
namespace {

// An explicit fontDpi wins, then the device's logical vertical resolution, then 96: with (printer
// at 600 dpi, 0) the result is 600.
int ResolvedDpi(const QPaintDevice* device, int fontDpi) {
  if (fontDpi > 0) return fontDpi;
  const int dpi = device ? device->logicalDpiY() : 0;
  return dpi > 0 ? dpi : 96;
}

QColor ColourOf(Colour colour) {
  // Every colour other than Red draws as black.
  return colour == Colour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

}  // namespace

// ---- QtSurface ----

QtSurface::QtSurface(QPaintDevice& device, int fontDpi)
    : ownPainter_(std::make_unique<QPainter>()),
      painter_(ownPainter_.get()),
      device_(&device),
      fontDpi_(ResolvedDpi(&device, fontDpi)),
      fonts_(&device) {
  // If begin fails, IsActive is false and every drawing call returns without painting.
  painter_->begin(&device);
  if (painter_->isActive()) painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// A borrowed painter leaves ownPainter_ empty, so the destructor does not end it.
QtSurface::QtSurface(QPainter& painter, int fontDpi)
    : painter_(&painter),
      device_(painter.device()),
      fontDpi_(ResolvedDpi(painter.device(), fontDpi)),
      fonts_(painter.device()) {}

QtSurface::~QtSurface() {
  if (ownPainter_ && ownPainter_->isActive()) ownPainter_->end();
}

bool QtSurface::IsActive() const { return painter_ && painter_->isActive(); }

void QtSurface::SetFont(const std::string& name, bool bold, int sizePoints) {
  fontName_ = name;
  fontBold_ = bold;
  fontPoints_ = sizePoints;
  // The cache keeps each RenderFont behind a unique_ptr, so this pointer stays valid as more fonts
  // are added.
  font_ = &fonts_.Get(name, bold, FontPixelSize(sizePoints, fontDpi_));
}

RenderFont& QtSurface::Current() {
  // Builds the default font on first use when SetFont has not been called.
  if (!font_) font_ = &fonts_.Get(fontName_, fontBold_, FontPixelSize(fontPoints_, fontDpi_));
  return *font_;
}

const RenderFont& QtSurface::CurrentFont() { return Current(); }

int QtSurface::TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  return Current().Advance(text_.Convert(text));
}

// The line height of the current font, whatever the text.
int QtSurface::TextHeight(std::string_view) { return Current().height; }

void QtSurface::ApplyPen() {
  QPen pen(ColourOf(colour_));
  // A width of 0 or less is drawn as 1 pixel.
  pen.setWidth(std::max(penWidth_, 1));
  // Wide pens end and join round, as on Windows.
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter_->setPen(pen);
  penDirty_ = false;
}

void QtSurface::DrawText(int x, int y, std::string_view text) {
  if (!IsActive() || text.empty()) return;
  RenderFont& font = Current();
  const QString& converted = text_.Convert(text);
  const QFont& drawn = font.FontFor(converted);
  // Compared by address: FontFor returns either the plain or the shaped QFont of a RenderFont, so
  // setFont runs only when the face actually changes.
  if (painterFont_ != &drawn) {
    painter_->setFont(drawn);
    painterFont_ = &drawn;
  }
  if (penDirty_) ApplyPen();
  if (!directionSet_) {
    painter_->setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    directionSet_ = true;
  }
  // The painter places text by its baseline; the caller gives the cell's top.
  painter_->drawText(QPoint(x, y + font.ascent), converted);
}

void QtSurface::DrawLine(int x1, int y1, int x2, int y2) {
  if (!IsActive()) return;
  if (penDirty_) ApplyPen();
  painter_->drawLine(x1, y1, x2, y2);
}

void QtSurface::SetPenWidth(int pixels) {
  if (pixels == penWidth_) return;
  penWidth_ = pixels;
  penDirty_ = true;
}

void QtSurface::SetColour(Colour colour) {
  if (colour == colour_) return;
  colour_ = colour;
  penDirty_ = true;
}

void QtSurface::SetRightToLeft(bool rightToLeft) {
  // Skips only when the value is unchanged and already applied; otherwise the next DrawText sets
  // the direction.
  if (rightToLeft == rightToLeft_ && directionSet_) return;
  rightToLeft_ = rightToLeft;
  directionSet_ = false;
}

void QtSurface::Clear() {
  if (!IsActive()) return;
  painter_->fillRect(QRect(0, 0, Width(), Height()), Qt::white);
}

// A surface without a device reports 0 x 0.
int QtSurface::Width() const { return device_ ? device_->width() : 0; }
int QtSurface::Height() const { return device_ ? device_->height() : 0; }

// ---- QtMeasureSurface ----

QtMeasureSurface::QtMeasureSurface(int width, int height, int dpi)
    : probe_(1, 1, QImage::Format_RGB32),
      device_(&probe_),
      width_(width),
      height_(height),
      fonts_(&probe_) {
  // Rounded to the nearest whole unit: 600 dpi gives 23622.05, which becomes 23622.
  const int dotsPerMeter = static_cast<int>(std::max(dpi, 1) / 0.0254 + 0.5);
  // The cache creates its fonts only in Get, after this runs, so their metrics read the probe's
  // resolution.
  probe_.setDotsPerMeterX(dotsPerMeter);
  probe_.setDotsPerMeterY(dotsPerMeter);
}

QtMeasureSurface::QtMeasureSurface(const QPaintDevice& device, int fontDpi)
    : device_(&device), fontDpi_(fontDpi), fonts_(&device) {}

// For the probe constructor fontDpi_ is 0, so the probe's logical resolution is used; 23622 dots
// per meter reads back as 600.
int QtMeasureSurface::Dpi() const {
  return ResolvedDpi(device_, fontDpi_);
}

void QtMeasureSurface::SetFont(const std::string& name, bool bold, int sizePoints) {
  fontName_ = name;
  fontBold_ = bold;
  fontPoints_ = sizePoints;
  font_ = &fonts_.Get(name, bold, FontPixelSize(sizePoints, Dpi()));
}

RenderFont& QtMeasureSurface::Current() {
  if (!font_) font_ = &fonts_.Get(fontName_, fontBold_, FontPixelSize(fontPoints_, Dpi()));
  return *font_;
}

int QtMeasureSurface::TextWidth(std::string_view text) {
  if (text.empty()) return 0;
  return Current().Advance(text_.Convert(text));
}

int QtMeasureSurface::TextHeight(std::string_view) { return Current().height; }

int QtMeasureSurface::Width() const {
  // The probe is only 1 x 1, so the given page size is reported instead.
  return device_ == &probe_ ? width_ : device_->width();
}

int QtMeasureSurface::Height() const {
  return device_ == &probe_ ? height_ : device_->height();
}

}  // namespace lexi
