#include "render/render_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QPaintDevice>

#include <array>
#include <cstdint>
#include <mutex>

#include "layout/print_style.h"
#include "text/text.h"

namespace lexi {
namespace {

constexpr qreal kDyslexiaLetterSpacingPercent = 105;
constexpr qreal kDyslexiaWordSpacing = 0.1;  // of the pixel size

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

// Faces that carry the scripts a chosen font may lack, tried in this order
// for each character the font has no glyph for. Qt's own fallback goes by
// fontconfig's order, which differs between systems (DejaVu on one, none on
// another), so the Noto faces the program installs are named.
const QStringList& ScriptFallbacks(bool serif) {
  static const QStringList sans = {"Noto Sans",          "Noto Sans Hebrew", "Noto Sans Arabic",
                                   "Noto Sans Devanagari", "Noto Sans Thai", "Noto Sans CJK JP"};
  static const QStringList serifs = {"Noto Serif",          "Noto Serif Hebrew",
                                     "Noto Naskh Arabic",   "Noto Serif Devanagari",
                                     "Noto Serif Thai",     "Noto Serif CJK JP",
                                     "Noto Sans CJK JP"};
  return serif ? serifs : sans;
}

bool LooksSerif(const QString& family) {
  if (family.contains(QLatin1String("Sans"), Qt::CaseInsensitive)) return false;
  return family.contains(QLatin1String("Serif"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("Times"), Qt::CaseInsensitive) ||
         family.contains(QLatin1String("Georgia"), Qt::CaseInsensitive);
}

}  // namespace

QStringList FontFamiliesFor(const QString& family) {
  // With a list of families Qt no longer applies the substitution of the
  // first one, so the substitutes ("Arial" -> Liberation Sans) go in here.
  QStringList families{family};
  for (const QString& s : QFont::substitutes(family)) {
    if (!families.contains(s, Qt::CaseInsensitive)) families << s;
  }
  bool known = false;
  bool serif = false;
  for (const QString& f : families) {
    if (!QFontDatabase::hasFamily(f)) continue;
    known = true;
    serif = LooksSerif(f);
    break;
  }
  // A family the system lacks keeps Qt's choice of a replacement, as before.
  if (!known) return {family};
  for (const QString& f : ScriptFallbacks(serif)) {
    if (!families.contains(f, Qt::CaseInsensitive) && QFontDatabase::hasFamily(f)) families << f;
  }
  return families;
}

namespace {

// The family list of a name, worked out once per name (after
// InitRenderFonts has set the substitutions).
QStringList CachedFamilies(const QString& family) {
  static std::mutex lock;
  static QHash<QString, QStringList> cache;
  const std::lock_guard<std::mutex> guard(lock);
  auto it = cache.constFind(family);
  if (it == cache.constEnd()) it = cache.insert(family, FontFamiliesFor(family));
  return *it;
}

QFont MakeFont(const std::string& name, bool bold, int pixelSize) {
  QFont font(Utf8ToQString(name));
  // A character the face lacks (Greek, Hebrew, Japanese... in a Latin font)
  // is drawn from a Noto face that has it, on screen and in the PDF.
  font.setFamilies(CachedFamilies(font.family()));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Windows measures a text as the sum of its characters' advances: no
  // kerning and no ligatures, so widths do not depend on the neighbours.
  font.setKerning(false);
  font.setStyleStrategy(QFont::PreferNoShaping);
  // Vertical hinting only: advances stay those of the font's design, the
  // same at every size and on every system.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  // The dyslexia-friendly print style: letters and words set further apart,
  // which its readers find easier to tell apart.
  if (name == kDyslexiaFontName) {
    font.setLetterSpacing(QFont::PercentageSpacing, kDyslexiaLetterSpacingPercent);
    font.setWordSpacing(pixelSize * kDyslexiaWordSpacing);
  }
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
      height(metrics.height()),
      device_(device) {}

bool NeedsShaping(const QString& text) {
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if (u < 0x0300) continue;
    if (u < 0x0370 || (u >= 0x0590 && u < 0x1200) || (u >= 0x1700 && u < 0x1950) ||
        (u >= 0x1A00 && u < 0x1C50) || (u >= 0x200C && u <= 0x200F) ||
        (u >= 0xA800 && u < 0xABFF) || (u >= 0xD800 && u < 0xE000) ||
        (u >= 0xFB1D && u < 0xFE00) || (u >= 0xFE20 && u < 0xFE30) || (u >= 0xFE70 && u < 0xFF00)) {
      return true;
    }
  }
  return false;
}

void RenderFont::MakeShaped() {
  shaped_ = std::make_unique<QFont>(font);
  // Kerning stays off; the script's own rules (joining, reordering, marks) apply.
  shaped_->setStyleStrategy(QFont::PreferDefault);
  shapedMetrics_ = std::make_unique<QFontMetrics>(device_ ? QFontMetrics(*shaped_, device_)
                                                          : QFontMetrics(*shaped_));
}

const QFont& RenderFont::FontFor(const QString& text) {
  if (!NeedsShaping(text)) return font;
  if (!shaped_) MakeShaped();
  return *shaped_;
}

int RenderFont::Advance(const QString& text) {
  if (!NeedsShaping(text)) return metrics.horizontalAdvance(text);
  if (!shaped_) MakeShaped();
  return shapedMetrics_->horizontalAdvance(text);
}

RenderFont& FontCache::Get(const std::string& name, bool bold, int pixelSize) {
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
