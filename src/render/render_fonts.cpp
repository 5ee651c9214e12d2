#include "render/render_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QPaintDevice>

#include <array>
#include <cstdint>

#include "text/text.h"

namespace lexi {
namespace {

// Plain ASCII, the most common text, is widened in place without the
// UTF-8 decoder.
void Fill(QString& out, std::string_view text) {
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) {
    out = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return;
  }
  out.resize(static_cast<qsizetype>(text.size()));
  QChar* dst = out.data();
  for (size_t i = 0; i < text.size(); ++i) dst[i] = QChar(static_cast<char16_t>(text[i]));
}

QFont MakeFont(const std::string& name, bool bold, int pixelSize) {
  QFont font(Utf8ToQString(name));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Windows measures a text as the sum of its characters' advances: no
  // kerning and no ligatures, so widths do not depend on the neighbours.
  font.setKerning(false);
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Vertical hinting only: advances stay those of the font's design, the
  // same at every size and on every system.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

}  // namespace

void InitRenderFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList families = QFontDatabase::families();
  const struct {
    const char* windows;
    const char* liberation;
  } pairs[] = {{"Arial", "Liberation Sans"},
               {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"}};
  for (const auto& p : pairs) {
    // A real Arial, where installed, stays first; the substitute serves only
    // where it is missing.
    if (!families.contains(QString::fromLatin1(p.liberation))) continue;
    QFont::insertSubstitution(QString::fromLatin1(p.windows), QString::fromLatin1(p.liberation));
  }
}

int FontPixelSize(int points, int dpi) {
  const int64_t product = int64_t{points} * dpi;
  const int64_t rounded = product >= 0 ? (product + 36) / 72 : -((-product + 36) / 72);
  if (rounded < 1) return 1;
  if (rounded > 100000) return 100000;  // far beyond any page; keeps Qt sane
  return static_cast<int>(rounded);
}

RenderFont::RenderFont(const std::string& fontName, bool fontBold, int size,
                       const QPaintDevice* device)
    : name(fontName),
      bold(fontBold),
      pixelSize(size),
      font(MakeFont(fontName, fontBold, size)),
      metrics(device ? QFontMetrics(font, device) : QFontMetrics(font)),
      ascent(metrics.ascent()),
      height(metrics.height()) {}

const RenderFont& FontCache::Get(const std::string& name, bool bold, int pixelSize) {
  if (last_ && last_->pixelSize == pixelSize && last_->bold == bold && last_->name == name) {
    return *last_;
  }
  for (const auto& f : fonts_) {
    if (f->pixelSize == pixelSize && f->bold == bold && f->name == name) {
      last_ = f.get();
      return *last_;
    }
  }
  fonts_.push_back(std::make_unique<RenderFont>(name, bold, pixelSize, device_));
  last_ = fonts_.back().get();
  return *last_;
}

const QString& TextConverter::Convert(std::string_view text) {
  Fill(buffer_, text);
  return buffer_;
}

QString Utf8ToQString(std::string_view text) {
  QString out;
  Fill(out, text);
  return out;
}

}  // namespace lexi
