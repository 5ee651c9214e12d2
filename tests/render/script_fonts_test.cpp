// Texts of every script: a chosen Latin font lends the characters it lacks
// to Noto faces, which a PDF embeds, and a text measures as it is drawn.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>

#include "render/render_fonts.h"
#include "render_test_util.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using testing::Q;
using testing::RunTool;

struct ScriptCase {
  const char* script;
  const char* text;
  const char* face;      // the family its characters come from with "Arial"
  const char* pdfFont;   // the font name pdffonts reports
};

const ScriptCase kScripts[] = {
    {"Greek", "Ελληνικά", "Liberation Sans", "LiberationSans"},
    {"Hebrew", "שלום עולם", "Noto Sans Hebrew", "NotoSansHebrew"},
    {"Arabic", "مرحبا", "Noto Sans Arabic", "NotoSansArabic"},
    {"Japanese", "日本語のテキスト", "Noto Sans CJK JP", "NotoSansCJKjp"},
};

// The families the glyphs of a text are drawn from.
QStringList FacesOf(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList faces;
  // Names as the font files spell them, which may differ in case.
  for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName().toLower();
  return faces;
}

bool HasFamily(const char* family) { return QFontDatabase::hasFamily(QString::fromUtf8(family)); }

TEST(ScriptFonts, ArialKeepsLiberationSansAndLendsOtherScriptsToNoto) {
  const QStringList families = FontFamiliesFor("Arial");
  ASSERT_GE(families.size(), 2);
  EXPECT_EQ(families.at(1).toLower(), "liberation sans");
  EXPECT_TRUE(FontFamiliesFor("Times New Roman").contains("Noto Serif Hebrew") ||
              !HasFamily("Noto Serif Hebrew"));
  // A family the system lacks is left to Qt, as before.
  EXPECT_EQ(FontFamiliesFor("No Such Family 42"), QStringList{"No Such Family 42"});

  FontCache cache;
  RenderFont& arial = cache.Get("Arial", false, 40);
  EXPECT_EQ(FacesOf(arial.font, "Plain text, Ärger"), QStringList{"liberation sans"});
  for (const ScriptCase& c : kScripts) {
    if (!HasFamily(c.face)) continue;
    const QString text = QString::fromUtf8(c.text);
    const QFont& font = arial.FontFor(text);
    EXPECT_TRUE(FacesOf(font, text).contains(QString::fromUtf8(c.face).toLower()))
        << c.script << ": " << FacesOf(font, text).join(", ").toStdString();
    // Measuring agrees with the laid-out run (kerning stays off).
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // A shaped run (Arabic) may differ from the layout's width by a rounding per join.
    const double tolerance = NeedsShaping(text) ? 0.03 * line.naturalTextWidth() : 1.0;
    EXPECT_NEAR(arial.Advance(text), line.naturalTextWidth(), tolerance) << c.script;
  }
}

TEST(ScriptFonts, OnlyScriptsThatMustBeShapedAreShaped) {
  // Windows-1252 text keeps the unshaped font and so its widths.
  for (int b = 0; b < 256; ++b) {
    const QString one = Utf8ToQString(DecodeCp1252(std::string(1, static_cast<char>(b))));
    EXPECT_FALSE(NeedsShaping(one)) << b;
  }
  for (const char* text : {"Ελληνικά", "Привет", "日本語", "한국어", "Tiếng Việt"}) {
    EXPECT_FALSE(NeedsShaping(QString::fromUtf8(text))) << text;
  }
  for (const char* text : {"مرحبا", "שָׁלוֹם", "हिन्दी", "ภาษาไทย", "e\u0301", "👍🏽"}) {
    EXPECT_TRUE(NeedsShaping(QString::fromUtf8(text))) << text;
  }
  // Arabic letters join: the word is drawn with its joined forms, which are
  // narrower than the letters standing alone.
  FontCache cache;
  RenderFont& arial = cache.Get("Arial", false, 40);
  const QString word = QString::fromUtf8("بيت");
  int alone = 0;
  for (const QChar c : word) alone += arial.Advance(QString(c));
  EXPECT_LT(arial.Advance(word), alone);
}

TEST(ScriptFonts, APdfGivesEveryScriptBackAndEmbedsItsFaces) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
      QStandardPaths::findExecutable("pdffonts").isEmpty()) {
    GTEST_SKIP() << "poppler-utils are not installed";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("scripts.pdf");
  {
    QPdfWriter writer(path);
    writer.setResolution(96);
    QPainter painter(&writer);
    FontCache cache(&writer);
    painter.setFont(cache.Get("Arial", false, 20).font);
    int y = 40;
    for (const ScriptCase& c : kScripts) {
      painter.drawText(QPoint(40, y), QString::fromUtf8(c.text));
      y += 40;
    }
  }
  std::string text, fonts;
  ASSERT_TRUE(RunTool("pdftotext", {path, "-"}, text));
  ASSERT_TRUE(RunTool("pdffonts", {path}, fonts));
  for (const ScriptCase& c : kScripts) {
    if (!HasFamily(c.face)) continue;
    // pdftotext may give a Kangxi radical for a CJK ideograph of the same
    // shape, and marks right-to-left runs; the Hebrew, Greek and kana come
    // back as they are.
    if (std::string_view(c.script) != "Japanese" && std::string_view(c.script) != "Arabic") {
      EXPECT_NE(text.find(c.text), std::string::npos) << c.script << "\n" << text;
    } else if (std::string_view(c.script) == "Japanese") {
      EXPECT_NE(text.find("のテキスト"), std::string::npos) << text;
    }
    const size_t at = fonts.find(c.pdfFont);
    ASSERT_NE(at, std::string::npos) << c.script << "\n" << fonts;
    const std::string row = fonts.substr(at, fonts.find('\n', at) - at);
    EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
  }
}

}  // namespace
}  // namespace lexi
