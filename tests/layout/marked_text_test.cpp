// Subscripts and superscripts: measuring, drawing and wrapping.
#include <gtest/gtest.h>

#include "layout/marked_text.h"
#include "layout/test_surfaces.h"

namespace lexi {
namespace {

// At 72 pixels per inch one point is one pixel: a 10-point character is
// 5 pixels wide, so widths in characters are easy to state.
class MarkedText : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.Mode = dmPrinter;
    canvas.BeginPass(page, 72, 72);
    canvas.ShowPage = 1;
    canvas.LayoutPage = 1;
    canvas.SetActivityFont("Arial", false, 10);
    page.Reset();
  }
  static double Chars(double n) { return n * 5 / 72.0; }  // inches of n 10-point characters

  RecordingSurface page{1000, 1000, 72};
  PageCanvas canvas;
};

TEST_F(MarkedText, WaterFormulaLowersTheTwoAndMeasuresWithoutTags) {
  canvas.DrawMarkedText("H<sub>2</sub>O", 1, 1);
  const auto texts = page.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "H");
  EXPECT_EQ(texts[0].x, 72);
  EXPECT_EQ(texts[0].y, 72);
  EXPECT_EQ(texts[0].fontSize, 10);
  EXPECT_EQ(texts[1].text, "2");
  EXPECT_EQ(texts[1].x, 77);
  EXPECT_EQ(texts[1].y, 76);  // 72 x 1.06 = 76.3
  EXPECT_EQ(texts[1].fontSize, 9);
  EXPECT_EQ(texts[2].text, "O");
  EXPECT_EQ(texts[2].x, 82);  // the 2 advances by its 10-point width
  EXPECT_EQ(texts[2].y, 72);
  EXPECT_EQ(texts[2].fontSize, 10);
  EXPECT_EQ(canvas.FontSize, 10);
  EXPECT_DOUBLE_EQ(canvas.MarkedTextWidthIn("H<sub>2</sub>O"), Chars(3));
}

TEST_F(MarkedText, TagAtTheFirstPositionIsLiteral) {
  canvas.DrawMarkedText("<sub>2</sub>", 1, 1);
  ASSERT_EQ(page.Texts().size(), 1u);
  EXPECT_EQ(page.Texts()[0].text, "<sub>2</sub>");
  EXPECT_DOUBLE_EQ(canvas.MarkedTextWidthIn("<sub>2</sub>"), Chars(12));
}

TEST_F(MarkedText, SubscriptMarkedTextDrawsSuperscriptTagsAsCharacters) {
  const std::string text = "x<sup>2</sup>+H<sub>2</sub>O";
  canvas.DrawMarkedText(text, 0, 0);
  const auto texts = page.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "x<sup>2</sup>+H");
  EXPECT_EQ(texts[0].y, 0);
  EXPECT_EQ(texts[1].text, "2");
  EXPECT_EQ(texts[1].y, 4);  // lowered
  EXPECT_EQ(texts[2].text, "O");
  EXPECT_DOUBLE_EQ(canvas.MarkedTextWidthIn(text), Chars(6));  // "x2+H2O"
}

TEST_F(MarkedText, MissingClosingTagDrawsTheRestAtTheLineInNormalSize) {
  canvas.DrawMarkedText("CO<sub>2", 1, 1);
  const auto texts = page.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "CO");
  EXPECT_EQ(texts[1].text, "2");
  EXPECT_EQ(texts[1].x, 82);
  EXPECT_EQ(texts[1].y, 72);
  EXPECT_EQ(texts[1].fontSize, 10);
  EXPECT_DOUBLE_EQ(canvas.MarkedTextWidthIn("CO<sub>2"), Chars(3));
}

TEST_F(MarkedText, SuperscriptIsRaisedAndScriptsNeverGoBelowFivePoints) {
  for (int size : {6, 5}) {
    page.Reset();
    canvas.SetActivityFont("Arial", false, size);
    canvas.DrawMarkedText("x<sup>2</sup>", 1, 1);
    const auto texts = page.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].fontSize, 5) << size;
    EXPECT_EQ(texts[1].y, 69);  // 72 x 0.96 = 69.1
  }
}

TEST_F(MarkedText, RedNextColoursOnlyTheFirstPiece) {
  canvas.RedNext = true;
  canvas.DrawMarkedText("H<sub>2</sub>O", 0, 0);
  const auto texts = page.Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].colour, Colour::Red);
  EXPECT_EQ(texts[1].colour, Colour::Black);
  EXPECT_EQ(texts[2].colour, Colour::Black);
}

struct WrapCase {
  const char* text;
  double width;  // in 10-point characters
  const char* line;
  const char* rest;
};

TEST_F(MarkedText, WrapLineBreaksAtBlanksTagPairsOrCharacters) {
  for (const WrapCase& c : {
           WrapCase{"abcd efgh", 9, "abcd efgh", ""},          // exactly as wide: one line
           WrapCase{"aaa bbb ccc  ", 8.5, "aaa bbb", "ccc"},   // two of three words
           WrapCase{"abcdefghij", 4.5, "abcd", "efghij"},      // one word cut
           WrapCase{"x<sup>2</sup> aaaa bbbb", 8.5, "x<sup>2</sup> aaaa", "bbbb"},
           WrapCase{"aa<sub>2</sub>bb<sub>3</sub>cc", 5.5, "aa<sub>2</sub>", "bb<sub>3</sub>cc"},
           WrapCase{"abc", 0, "a", "bc"},  // not one character fits: still progress
       }) {
    canvas.WrapWidth = Chars(c.width);
    canvas.RemainingText = c.text;
    canvas.WrapLine();
    EXPECT_EQ(canvas.LineText, c.line) << c.text;
    EXPECT_EQ(canvas.RemainingText, c.rest) << c.text;
  }
}

TEST_F(MarkedText, WrapLineKeepsCharactersWholeInEveryScript) {
  // Widths count characters as a reader sees them: "é" written as e and a
  // combining accent is one character, so is a Hebrew letter with its point.
  const std::string e = "e\u0301";
  const std::string tenAccented = e + e + e + e + e + e + e + e + e + e;
  for (const WrapCase& c : {
           WrapCase{"Καλημέρα κόσμε φίλε", 15.5, "Καλημέρα κόσμε", "φίλε"},
           WrapCase{"שָׁלוֹם עוֹלָם טוֹב", 10.5, "שָׁלוֹם עוֹלָם", "טוֹב"},
           WrapCase{"مرحبا بالعالم الجميل", 13.5, "مرحبا بالعالم", "الجميل"},
           WrapCase{tenAccented.c_str(), 4.5, "e\u0301e\u0301e\u0301e\u0301",
                    "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"},
           WrapCase{"🇯🇵🇯🇵🇯🇵", 2.5, "🇯🇵🇯🇵", "🇯🇵"},  // a flag is one character
           // Japanese has no blanks: a line ends between any two characters...
           WrapCase{"日本語のテキストです", 4.5, "日本語の", "テキストです"},
           // ...but not before a full stop, a small kana or a closing bracket.
           WrapCase{"日本語。テキスト", 3.5, "日本", "語。テキスト"},
           WrapCase{"今日はちょっと", 4.5, "今日は", "ちょっと"},
           WrapCase{"「日本語」です", 4.5, "「日本", "語」です"},
           // Blanks still break first, and a Latin word stays whole.
           WrapCase{"漢字 kanji テスト", 9.5, "漢字 kanji", "テスト"},
           WrapCase{"漢字kanji", 6.5, "漢字", "kanji"},
       }) {
    canvas.WrapWidth = Chars(c.width);
    canvas.RemainingText = c.text;
    canvas.WrapLine();
    EXPECT_EQ(canvas.LineText, c.line) << c.text;
    EXPECT_EQ(canvas.RemainingText, c.rest) << c.text;
  }
}

TEST_F(MarkedText, AFormulaInARightToLeftLineReadsLeftToRightAmongItsWords) {
  // "Water is H2O in nature", in Hebrew: the words run from the right end,
  // the formula keeps its own order and its lowered 2.
  const std::string text = "מים הם H<sub>2</sub>O בטבע";
  canvas.DrawMarkedText(text, 1, 1, true);
  const auto texts = page.Texts();
  ASSERT_EQ(texts.size(), 6u);
  const auto at = [&](const char* t) {
    for (const auto& c : texts)
      if (c.text == t) return c;
    ADD_FAILURE() << t;
    return DrawCall{};
  };
  const DrawCall water = at("מים"), are = at("הם"), h = at("H"), two = at("2"), o = at("O"),
                 nature = at("בטבע");
  // The line is 15 characters (75 pixels) wide and ends at 72 + 75.
  EXPECT_EQ(water.x + 15, 147);
  EXPECT_GT(water.x, are.x);
  EXPECT_GT(are.x, o.x);
  EXPECT_GT(o.x, two.x);
  EXPECT_GT(two.x, h.x);
  EXPECT_GT(h.x, nature.x);
  EXPECT_EQ(nature.x, 72);
  EXPECT_GT(two.y, h.y);
  EXPECT_LT(two.fontSize, h.fontSize);
  EXPECT_TRUE(water.rightToLeft);
  EXPECT_FALSE(h.rightToLeft);
}

TEST_F(MarkedText, ScriptShiftAfterWrappingAndDrawing) {
  struct Case { const char* text; double width; double afterWrap; double afterDraw; };
  for (Case c : {Case{"x<sup>2</sup> aaaa bbbb", 8.5, -kScriptShift, 0},
                 Case{"x<sup>2</sup> a", 20, 0, 0},
                 Case{"H<sub>2</sub>O", 20, kScriptShift, kScriptShift},
                 Case{"H<sub>2</sub>O aaaa bbbb", 6.5, kScriptShift, kScriptShift}}) {
    canvas.WrapWidth = Chars(c.width);
    canvas.RemainingText = c.text;
    canvas.WrapLine();
    EXPECT_DOUBLE_EQ(canvas.ScriptShift, c.afterWrap) << c.text;
    canvas.DrawMarkedText(canvas.LineText, 0, 0);
    EXPECT_DOUBLE_EQ(canvas.ScriptShift, c.afterDraw) << c.text;
  }
}

TEST_F(MarkedText, ParagraphsAdvancePerLineAndAnEmptyTextIsOneLine) {
  canvas.WrapWidth = Chars(8.5);
  canvas.CurY = 1;
  EXPECT_EQ(DrawParagraph(canvas, "aaa bbb ccc ddd eee", 0), 3);
  EXPECT_DOUBLE_EQ(canvas.CurY, 1 + 3 * canvas.LineHeight);
  EXPECT_EQ(page.CountText("ccc ddd"), 1);
  EXPECT_EQ(DrawParagraph(canvas, "", 0), 1);

  // A broken superscript line starts 0.04 lower; a subscript line leaves
  // 0.04 more below it.
  canvas.CurY = 1;
  DrawParagraph(canvas, "x<sup>2</sup> aaaa bbbb", 0, {0, true});
  EXPECT_NEAR(canvas.CurY, 1 + 0.04 + 2 * canvas.LineHeight, 1e-12);
  canvas.CurY = 1;
  DrawParagraph(canvas, "H<sub>2</sub>O", 0, {0, true});
  EXPECT_NEAR(canvas.CurY, 1 + canvas.LineHeight + 0.04, 1e-12);
}

TEST_F(MarkedText, ContinuationLinesAreIndentedEvenInNarrowColumns) {
  std::vector<std::string> lines;
  canvas.WrapWidth = Chars(10.5);
  EXPECT_EQ(WrapIntoLines(canvas, "alpha beta gamma", "   ", lines), 2);
  EXPECT_EQ(lines[0], "alpha beta");
  EXPECT_EQ(lines[1], "   gamma");

  // Columns narrower than the indent and a letter, even of negative width
  // (garbage margins), still use the text up.
  for (double width : {Chars(2.5), -1.0}) {
    lines.clear();
    canvas.WrapWidth = width;
    WrapIntoLines(canvas, "abc def", "   ", lines);
    std::string joined;
    for (const auto& l : lines) joined += l;
    EXPECT_NE(joined.find('f'), std::string::npos) << width;
    EXPECT_LT(lines.size(), 30u) << width;
  }
}

}  // namespace
}  // namespace lexi
