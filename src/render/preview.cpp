/*
 * Builds the white page bitmaps used for preview and image export and finds the screen's logical
 * resolution. Each bitmap records its pixels per inch as dots per meter, so a saved image prints
 * at the page's size. A missing or zero screen reading falls back to 96.
 */
#include "render/preview.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lexi {
namespace {

int DotsPerMeter(int pixelsPerInch) {
  // Inches to meters: 96 ppi gives 96 / 0.0254 = 3779.5, rounded to 3780; values below 1 count as
  // 1.
  return static_cast<int>(std::lround(std::max(pixelsPerInch, 1) / 0.0254));
}

}  // namespace

QImage MakePageBitmap(int width, int height, int pixelsPerInchX, int pixelsPerInchY) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.setDotsPerMeterX(DotsPerMeter(pixelsPerInchX));
  image.setDotsPerMeterY(DotsPerMeter(pixelsPerInchY));
  image.fill(Qt::white);
  return image;
}

QImage MakePreviewBitmap(const PreviewSurface& preview) {
  return MakePageBitmap(preview.BitmapWidth, preview.BitmapHeight, preview.PixelsPerInchX,
                        preview.PixelsPerInchY);
}

int ScreenPixelsPerInch() {
  // Only a QGuiApplication has screens; headless runs under a plain core application get 96.
  const QScreen* screen =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                   : nullptr;
  if (!screen) return 96;
  const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
  return dpi > 0 ? dpi : 96;
}

}  // namespace lexi
