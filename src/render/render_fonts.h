// Fonts for the Qt surfaces: the Windows font names the settings carry,
// point sizes turned into pixels the way Windows does it, and a cache of
// fonts with their metrics so that a page measures and draws without
// building fonts again.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPaintDevice;

namespace lexi {

// Maps "Arial", "Times New Roman" and "Courier New" to the metric-compatible
// Liberation faces when the system has no font of that name, so that text
// widths, and with them the pagination, match those on Windows. Call once
// after the QGuiApplication exists; later calls do nothing.
void InitRenderFonts();

// The families a font of this name is drawn with: the name, its
// substitutes, then the Noto faces for the scripts it may lack (serif ones
// for a serif name). A name the system does not have is left alone.
QStringList FontFamiliesFor(const QString& family);

// The pixel height of a point size on a device of dpi dots per inch:
// points x dpi / 72, rounded halves away from zero (Windows' MulDiv), at
// least 1. A 12-point font on a 600-dpi printer is 100 pixels high.
int FontPixelSize(int points, int dpi);

// One font as drawn: the QFont and its metrics on the device it is used on.
struct RenderFont {
  std::string name;
  bool bold = false;
  int pixelSize = 0;
  QFont font;
  QFontMetrics metrics;
  int ascent = 0;
  int height = 0;  // ascent + descent, the text cell

  RenderFont(const std::string& name, bool bold, int pixelSize, const QPaintDevice* device);

  // The font a text is measured and drawn with: `font`, or for a text whose
  // script must be shaped to be read (Arabic letters join, Indic vowel signs
  // move, marks stack) the same font with shaping on. Latin, Greek,
  // Cyrillic and CJK text keeps the unshaped font and its Windows widths.
  const QFont& FontFor(const QString& text);
  int Advance(const QString& text);

 private:
  void MakeShaped();
  const QPaintDevice* device_ = nullptr;
  std::unique_ptr<QFont> shaped_;
  std::unique_ptr<QFontMetrics> shapedMetrics_;
};

// True when the text holds characters that are read right only when shaped
// (Hebrew points, Arabic, Indic and South-East Asian scripts, combining
// marks, joiners, characters beyond the Basic Multilingual Plane).
bool NeedsShaping(const QString& text);

// Fonts by name, weight and pixel size, each created once with its metrics
// on the given device (nullptr: the default metrics, fine for pixel sizes).
class FontCache {
 public:
  explicit FontCache(const QPaintDevice* device = nullptr) : device_(device) {}

  RenderFont& Get(const std::string& name, bool bold, int pixelSize);

 private:
  const QPaintDevice* device_;
  std::vector<std::unique_ptr<RenderFont>> fonts_;
  RenderFont* last_ = nullptr;
};

// UTF-8 text to a QString, into a buffer that is reused, so that measuring
// and drawing short texts does not allocate each time.
class TextConverter {
 public:
  const QString& Convert(std::string_view text);

 private:
  QString buffer_;
};

// A QString of UTF-8 text.
QString Utf8ToQString(std::string_view text);

}  // namespace lexi
