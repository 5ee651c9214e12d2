// Print styles laid over the drawers: Standard draws what DrawActivityPage
// draws, Large print and Dyslexia-friendly change only fonts and spacing,
// lower-case letters only the case, and none of them touches the user's
// settings or the activity.
#include "layout/print_style.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawer_rig.h"

namespace lexi {
namespace {

using drawer_testing::DrawerRig;

// Sets up a 6 by 4 word search whose key grid is all "I" and whose student grid is all Σ, with one
// Latin and one Greek word, so case changes in both scripts can be seen on the page. The clue list
// is a copy of the word list, and the tests read the two words at indexes 1 and 2.
struct StyleRig : DrawerRig {
  StyleRig() {
    state.ActivityType = kSearchWords;
    state.BuildStatus = kBuildReady;
    settings.WSTotalCols = 6;
    settings.WSTotalRows = 4;
    for (auto& col : state.KeyGrid) col.fill("I");
    for (auto& col : state.StudentGrid) col.fill("\u03A3");  // Σ
    state.WordsUsed = 2;
    state.ActivityWords = drawer_testing::Items({"ISTANBUL", "\u03A3\u039F\u03A6\u039F\u03A3"});
    state.ActivityExtra = state.ActivityWords;
  }

  // Runs one counting pass to fix canvas.PageCount, then one printer pass for each page. The page
  // is reset before every pass, so each entry holds only the calls of its own page, and the screen
  // resolution is set back to 600 before each pass.
  std::vector<std::vector<DrawCall>> PrintAllIn(const PrintStyle& style) {
    std::vector<std::vector<DrawCall>> out;
    const auto pass = [&](DrawMode mode, int shown) {
      geometry.ScreenPixelsPerInch = 600;
      canvas.Mode = mode;
      canvas.ShowPage = shown;
      page.Reset();
      DrawStyledActivityPage(ctx, style, page, 600, 600, marginGuide);
    };
    pass(dmCount, 0);
    // If the counting pass reports no pages, the result stays empty, which the callers catch with
    // ASSERT_FALSE(empty()).
    const int pages = canvas.PageCount;
    for (int p = 1; p <= pages; ++p) {
      pass(dmPrinter, p);
      out.push_back(page.Calls());
    }
    return out;
  }
};

// Two printouts match only when they have the same number of pages and, page by page, the same
// calls in the same order, equal in kind, text, both end points, font, boldness, pen width and
// colour.
bool SameCalls(const std::vector<std::vector<DrawCall>>& a,
               const std::vector<std::vector<DrawCall>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t p = 0; p < a.size(); ++p) {
    if (a[p].size() != b[p].size()) return false;
    for (size_t i = 0; i < a[p].size(); ++i) {
      const DrawCall &x = a[p][i], &y = b[p][i];
      if (x.kind != y.kind || x.text != y.text || x.x != y.x || x.y != y.y || x.x2 != y.x2 ||
          x.y2 != y.y2 || x.fontName != y.fontName || x.fontSize != y.fontSize ||
          x.bold != y.bold || x.penWidth != y.penWidth || x.colour != y.colour) {
        return false;
      }
    }
  }
  return true;
}

// The default PrintStyle must reproduce rig.PrintAll() call for call, on form 1 and on form 2.
TEST(PrintStyle, StandardDrawsThePagesOfDrawActivityPage) {
  for (int form : {1, 2}) {
    StyleRig rig;
    rig.settings.WhichForm = form;
    const auto plain = rig.PrintAll();
    EXPECT_TRUE(SameCalls(rig.PrintAllIn(PrintStyle{}), plain)) << "form " << form;
  }
}

TEST(PrintStyle, EachStyleChangesFontsAndCaseOnlyOnItsCopies) {
  StyleRig rig;
  // These copies are taken before any styled printing, so the checks at the end can show that the
  // styled passes left the settings and the activity unchanged.
  const Settings before = rig.settings;
  const ActivityState stateBefore = rig.state;
  const auto standard = rig.PrintAll();

  PrintStyle large{kLargePrint, false, ""};
  const auto largePages = rig.PrintAllIn(large);
  ASSERT_FALSE(largePages.empty());
  for (const auto& page : largePages) {
    for (const DrawCall& c : page) {
      // Large print raises every text to at least kLargePrintFontSize and every line to at least
      // kLargePrintLineWidth.
      if (c.kind == DrawCall::Text) EXPECT_GE(c.fontSize, kLargePrintFontSize) << c.text;
      if (c.kind == DrawCall::Line) EXPECT_GE(c.penWidth, kLargePrintLineWidth);
    }
  }

  PrintStyle dyslexia{kDyslexiaPrint, false, ""};
  const auto dyslexiaPages = rig.PrintAllIn(dyslexia);
  int texts = 0;
  for (const auto& page : dyslexiaPages) {
    for (const DrawCall& c : page) {
      if (c.kind != DrawCall::Text) continue;
      ++texts;
      EXPECT_EQ(c.fontName, kDyslexiaFontName);
      EXPECT_FALSE(c.bold);
    }
  }
  EXPECT_GT(texts, 0);
  // The same grid, its rows further apart.
  const auto rowPitch = [](const std::vector<DrawCall>& page) {
    std::vector<int> ys;
    for (const DrawCall& c : page)
      if (c.kind == DrawCall::Text && c.text == "\u03A3" && (ys.empty() || ys.back() != c.y))
        ys.push_back(c.y);
    return ys.size() >= 2 ? ys[1] - ys[0] : 0;
  };
  // This check keeps the next comparison from passing vacuously as 0 > 0.
  EXPECT_GT(rowPitch(standard[0]), 0);
  EXPECT_GT(rowPitch(dyslexiaPages[0]), rowPitch(standard[0]));

  // The user's settings and the activity are as they were, and the canvas
  // spacing is back for the next Standard page.
  EXPECT_EQ(rig.settings.WLFontName, before.WLFontName);
  EXPECT_EQ(rig.settings.WSFontSize, before.WSFontSize);
  EXPECT_EQ(rig.settings.WSLine, before.WSLine);
  EXPECT_TRUE(rig.state.StudentGrid == stateBefore.StudentGrid);
  EXPECT_EQ(rig.state.ActivityExtra, stateBefore.ActivityExtra);
  // Printing Standard again after the styled passes must give the first pages exactly, which shows
  // that the canvas spacing was restored.
  EXPECT_TRUE(SameCalls(rig.PrintAll(), standard));
}

TEST(PrintStyle, LowerCaseFollowsTheLanguageAndKeepsTheGrid) {
  struct Case {
    const char* language;
    const char* keyLetter;
    const char* firstWord;
  };
  // Turkish dotless ı for I; a lone Σ in a cell is σ, a word's last one ς.
  const Case cases[] = {{"tr_TR", "\u0131", "\u0131stanbul"}, {"en_US", "i", "istanbul"}};
  for (const Case& c : cases) {
    StyleRig rig;
    ActivityState lowered = rig.state;
    // This cell is emptied on the copy only, to check that lower-casing passes an empty cell over.
    lowered.StudentGrid[0][0] = kEmptyCell;
    LowerCasePuzzleLetters(lowered, c.language);
    EXPECT_EQ(lowered.KeyGrid[1][1].str(), c.keyLetter) << c.language;
    EXPECT_EQ(lowered.StudentGrid[3][2].str(), "\u03C3");
    EXPECT_TRUE(lowered.StudentGrid[0][0] == kEmptyCell) << "an empty cell stays \"?\"";
    EXPECT_EQ(lowered.ActivityExtra[1], c.firstWord);
    EXPECT_EQ(lowered.ActivityExtra[2], "\u03C3\u03BF\u03C6\u03BF\u03C2");

    // Form 1 prints the student grid of Σ cells. After PrintAllIn, rig.page holds only the last
    // page printed, while pages[0] is the first.
    rig.settings.WhichForm = 1;
    const auto pages = rig.PrintAllIn(PrintStyle{kStandardPrint, true, c.language});
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(rig.page.CountText("\u03A3"), 0);
    EXPECT_NE(drawer_testing::FindText(pages[0], "\u03C3"), nullptr);
  }

  // Juggled and coded letters one by one: no final sigma among them.
  ActivityState juggle;
  juggle.ActivityType = kJuggle;
  juggle.ActivityExtra = drawer_testing::Items({"\u039F\u03A3"});
  // An "el" language and an empty language both lower-case these puzzles. The crypto letters and
  // the code are lowered character by character.
  LowerCasePuzzleLetters(juggle, "el");
  EXPECT_EQ(juggle.ActivityExtra[1], "\u03BF\u03C3");
  ActivityState crypto;
  crypto.ActivityType = kCryptoList;
  crypto.CryptoLetters = "AB\u03A3";
  crypto.CryptoCode = "\u03A3XY";
  LowerCasePuzzleLetters(crypto, "");
  EXPECT_EQ(crypto.CryptoLetters, "ab\u03C3");
  EXPECT_EQ(crypto.CryptoCode, "\u03C3xy");
  // Activities that are not letter puzzles keep their case.
  ActivityState matching;
  matching.ActivityType = kMatching;
  matching.ActivityWords = drawer_testing::Items({"Paris"});
  LowerCasePuzzleLetters(matching, "");
  EXPECT_EQ(matching.ActivityWords[1], "Paris");
}

}  // namespace
}  // namespace lexi
