// Pages of lists in other scripts: clues of every script wrap between whole
// characters, and a list that reads right to left is laid out from the
// right margin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/list_build.h"
#include "activities/random.h"
#include "drawer_rig.h"
#include "settings/printed_texts.h"
#include "text/text_direction.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using drawer_testing::DrawerRig;
using drawer_testing::Items;

void Matching(DrawerRig& rig, const std::vector<std::string>& words,
              const std::vector<std::string>& clues) {
  rig.state.ActivityType = kMatching;
  rig.state.BuildStatus = kBuildReady;
  rig.state.WordsUsed = static_cast<int>(words.size());
  rig.state.MatchTotal = rig.state.WordsUsed;
  rig.settings.MatchFontSize = 12;
  rig.state.ActivityWords = {""};
  rig.state.ActivityClues = {""};
  for (size_t i = 0; i < words.size(); ++i) {
    rig.state.ActivityWords.push_back(words[i]);
    rig.state.ActivityClues.push_back(clues[i]);
    rig.state.AnswerMap[i + 1] = static_cast<int>(i + 1);
  }
}

// Width in pixels of a text call on the fixed-metric page (600 dpi).
int WidthOf(const DrawCall& call) {
  return RoundToInt(GraphemeCount(call.text) * 0.5 * call.fontSize * 600 / 72.0);
}

std::vector<DrawCall> TextsOf(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text) out.push_back(c);
  return out;
}

// The same text with every character but the blank an "a": it measures and
// wraps as the original, and reads left to right.
std::string LatinTwin(std::string_view text) {
  std::string out;
  for (const std::string_view c : Graphemes(text)) out += c == " " ? " " : "a";
  return out;
}

// The default matching directions as a mirrored page words them: the
// descriptions stand on the left there, the numbered words on the right.
const std::string kMirroredDirections =
    "Place the letter of the matching description from the left column on the blank in front "
    "of the number of the right column.";

std::string PageText(const std::vector<DrawCall>& calls) {
  std::string all;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text) all += c.text + " ";
  return all;
}

TEST(RightToLeftPage, TheDefaultMatchingDirectionsSpeakOfTheMirroredColumns) {
  const std::vector<std::string> words = {"אבן", "סלע", "חול"};
  const std::vector<std::string> clues = {"אבן קשה", "אבן גדולה", "גרגרים קטנים"};
  DrawerRig hebrew, latin;
  Matching(hebrew, words, clues);
  Matching(latin, {"stone", "rock", "sand"}, {"a hard stone", "a big stone", "small grains"});
  hebrew.Draw(dmPrinter, 1);
  latin.Draw(dmPrinter, 1);
  EXPECT_NE(PageText(hebrew.page.Calls()).find("from the left column on the blank"), std::string::npos);
  EXPECT_NE(PageText(hebrew.page.Calls()).find("of the right column."), std::string::npos);
  EXPECT_NE(PageText(latin.page.Calls()).find("from the right column on the blank"), std::string::npos)
      << "a left-to-right page keeps them";
  // The web page, the JSON and the quiz files take the printed wording even
  // when the last page drawn was another list's.
  hebrew.canvas.PageRightToLeft = false;
  EXPECT_NE(PrintedDirectionsText(hebrew.ctx).find("from the left column on the blank"),
            std::string::npos);
  EXPECT_FALSE(hebrew.canvas.PageRightToLeft) << "the canvas is left as it was";
  // A teacher's own wording is printed as written.
  hebrew.texts[20] = "Match each word from the right";
  hebrew.Draw(dmPrinter, 1);
  EXPECT_NE(PageText(hebrew.page.Calls()).find("Match each word from the right column on the"),
            std::string::npos);
}

// A list in a language with shipped texts prints them: its own directions,
// the mirrored wording of its language on a right-to-left page, and the
// form label of a set in its language.
TEST(PrintedLanguage, APageSpeaksTheListsLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> words, clues;
    const char* formLabel;
  };
  const Case cases[] = {
      {"he", {"אבן", "סלע", "חול"}, {"אבן קשה", "אבן גדולה", "גרגרים קטנים"}, "טופס 2 מתוך 3"},
      {"el", {"πέτρα", "βράχος", "άμμος"}, {"σκληρή", "μεγάλη", "μικρή"}, "Παραλλαγή 2 από 3"},
      {"ru", {"камень", "скала", "песок"}, {"твёрдый", "большой", "мелкий"}, "Вариант 2 из 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    DrawerRig rig;
    Matching(rig, c.words, c.clues);
    rig.texts = ShippedInstructionTexts(c.language);
    rig.settings.HeadActName = 1;
    rig.state.FormInSet = 2;
    rig.state.FormsInSet = 3;
    rig.Draw(dmPrinter, 1);
    const std::string page = PageText(rig.page.Calls());
    const bool mirrored = std::string(c.language) == "he";
    // The first words of the directions, wrapped or not, stand on the page.
    const std::string directions = mirrored ? PrintedLabel(c.language, "MatchingDirectionsMirrored")
                                            : rig.texts[20];
    const std::string opening = directions.substr(0, directions.find(' ', 12));
    EXPECT_NE(page.find(opening), std::string::npos) << page;
    EXPECT_NE(page.find(rig.texts[19]), std::string::npos) << "the activity's name";
    EXPECT_EQ(page.find("Place the letter"), std::string::npos) << page;
    EXPECT_NE(page.find(c.formLabel), std::string::npos) << page;
  }
}

TEST(RightToLeftPage, AHebrewQuizIsTheLatinQuizMirroredAboutTheMargins) {
  // Every text and line of the Latin twin has its mirror image on the Hebrew
  // page, at the same height.
  const std::vector<std::string> words = {"אבן", "סלע", "חול"};
  const std::vector<std::string> clues = {
      "סוג של סלע קשה מאוד שנמצא בהרים הגבוהים ליד הים הגדול ועוד הרבה מילים", "אבן גדולה",
      "גרגרים קטנים"};
  std::vector<std::string> twinWords, twinClues;
  for (const auto& w : words) twinWords.push_back(LatinTwin(w));
  for (const auto& c : clues) twinClues.push_back(LatinTwin(c));
  for (int form : {1, 2}) {
    DrawerRig hebrew, latin;
    Matching(hebrew, words, clues);
    Matching(latin, twinWords, twinClues);
    hebrew.list.Topic = "סלעים";
    latin.list.Topic = LatinTwin(hebrew.list.Topic);
    hebrew.settings.WhichForm = latin.settings.WhichForm = form;
    hebrew.Draw(dmPrinter, 1);
    latin.Draw(dmPrinter, 1);

    const int axis = DrawerRig::Px(0.5 + 8.0);  // left margin + right margin's x
    const auto h = TextsOf(hebrew.page.Calls());
    const auto l = TextsOf(latin.page.Calls());
    ASSERT_EQ(h.size(), l.size());
    for (size_t i = 0; i < h.size(); ++i) {
      EXPECT_EQ(h[i].y, l[i].y) << h[i].text;
      EXPECT_FALSE(l[i].rightToLeft) << l[i].text;
      const std::string directions = kMirroredDirections;
      const bool latinText = FirstStrongDirection(h[i].text) == ReadingDirection::LeftToRight;
      if (latinText && h[i].text.size() > 10 && directions.find(h[i].text) != std::string::npos) {
        // The English directions read against the page: they start at the
        // left end of their column (0.3 inch short of the right margin).
        EXPECT_FALSE(h[i].rightToLeft) << h[i].text;
        EXPECT_EQ(h[i].x, DrawerRig::Px(8.5 - 7.7)) << h[i].text;
        continue;
      }
      // Hebrew texts, and the numbers among them, read right to left; Latin
      // labels and headings read left to right where the page puts them.
      EXPECT_EQ(h[i].rightToLeft, !latinText) << h[i].text;
      EXPECT_NEAR(h[i].x, axis - l[i].x - WidthOf(l[i]), 1) << h[i].text << " / " << l[i].text;
    }
    const auto hl = hebrew.page.Lines();
    const auto ll = latin.page.Lines();
    ASSERT_EQ(hl.size(), ll.size());
    ASSERT_FALSE(hl.empty());
    for (size_t i = 0; i < hl.size(); ++i) {
      EXPECT_EQ(hl[i].x, axis - ll[i].x);
      EXPECT_EQ(hl[i].x2, axis - ll[i].x2);
    }
  }
}

TEST(RightToLeftPage, AHebrewClueOnALatinPageEndsEachLineAtTheColumnEnd) {
  DrawerRig rig;
  const std::string hebrew =
      "סוג של סלע קשה מאוד שנמצא בהרים הגבוהים ליד הים הגדול ועוד הרבה מילים ארוכות מאוד";
  Matching(rig, {"granite", "sand", "clay"}, {"a hard rock", hebrew, "fine earth"});
  // Directions in Arabic are aligned to the right end of their column too.
  rig.texts[20] = "صل كل كلمة بالوصف الصحيح لها من القائمة الموجودة على الجانب الأيسر من "
                  "الصفحة واكتب الحرف في المكان الفارغ";
  rig.texts[21] = "";
  rig.Draw(dmPrinter, 1);

  const DrawCall* latin = rig.page.FindText("a hard rock");
  ASSERT_NE(latin, nullptr);
  EXPECT_FALSE(latin->rightToLeft);
  std::string joined;
  int hebrewLines = 0, arabicLines = 0;
  for (const DrawCall& c : rig.page.Texts()) {
    const bool isHebrew = hebrew.find(c.text) != std::string::npos && IsRightToLeft(c.text);
    const bool isArabic = rig.texts[20].find(c.text) != std::string::npos && IsRightToLeft(c.text);
    if (!isHebrew && !isArabic) continue;
    EXPECT_TRUE(c.rightToLeft) << c.text;
    // Clues end at the right margin; directions 0.3 inch before it.
    EXPECT_NEAR(c.x + WidthOf(c), DrawerRig::Px(isHebrew ? 8.0 : 7.7), 1) << c.text;
    if (isHebrew) {
      joined += (joined.empty() ? "" : " ") + c.text;
      ++hebrewLines;
    } else {
      ++arabicLines;
    }
  }
  EXPECT_GE(hebrewLines, 2);
  EXPECT_GE(arabicLines, 2);
  EXPECT_EQ(joined, hebrew);
}

TEST(ScriptPages, CluesOfEveryScriptWrapBetweenWholeCharactersWithinTheColumn) {
  struct Case {
    const char* script;
    std::string clue;
    const char* joiner;  // what a line break took away
  };
  const Case cases[] = {
      {"Greek", "Ένα πολύ μακρύ κείμενο για τον κόσμο των πετρωμάτων και των ορυκτών που "
                "βρίσκουμε στα βουνά και στις ακτές της χώρας μας",
       " "},
      {"Arabic", "صخرة صلبة جدا توجد في الجبال العالية بالقرب من البحر الكبير وفي أماكن "
                 "أخرى كثيرة من العالم",
       " "},
      {"Japanese", "日本の山や海岸で見つかる岩石と鉱物についての非常に長い説明文です。"
                   "これは一行に収まらないので、文字と文字の間で折り返されます。"
                   "岩石は鉱物の集まりで、火成岩、堆積岩、変成岩に分けられます。",
       ""},
      {"Vietnamese", "Một loại đá rất cứng được tìm thấy ở những ngọn núi cao gần biển lớn "
                     "và ở nhiều nơi khác",
       " "},
  };
  for (const Case& c : cases) {
    DrawerRig rig;
    Matching(rig, {"w1", "w2"}, {c.clue, "d2"});
    rig.Draw(dmPrinter, 1);
    const DrawCall* first = nullptr;
    std::string joined;
    int lines = 0;
    for (const DrawCall& call : rig.page.Texts()) {
      if (call.text.empty() || c.clue.find(call.text) == std::string::npos ||
          call.text == "w1" || GraphemeCount(call.text) < 2)
        continue;
      if (!first) first = &call;
      EXPECT_LE(call.x + WidthOf(call), DrawerRig::Px(8.0)) << c.script << ": " << call.text;
      EXPECT_NE(GraphemeAt(call.text, 0), "。") << c.script;
      joined += (joined.empty() ? "" : c.joiner) + call.text;
      ++lines;
    }
    EXPECT_GE(lines, 2) << c.script;
    EXPECT_EQ(joined, c.clue) << c.script;
  }
}

}  // namespace
}  // namespace lexi

namespace lexi {
namespace {

using drawer_testing::DrawerRig;

// A list of minerals, one of them water written with its notation.
WordList NotationList(int count) {
  WordList list;
  list.Topic = "Rocks";
  list.Words = {""};
  list.Clues = {""};
  for (int i = 1; i <= count; ++i) {
    list.Words.push_back(i == 4 ? "H<sub>2</sub>O" : "mineral" + std::to_string(i));
    list.Clues.push_back("clue " + std::to_string(i));
  }
  list.WordCount = count;
  return list;
}

// Whether the calls hold water drawn with a real subscript: "H" (or a text
// ending in it), then a smaller "2" lower down, then "O" back on the line.
bool DrawsWaterWithASubscript(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> texts;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text) texts.push_back(c);
  for (size_t i = 1; i + 1 < texts.size(); ++i) {
    const DrawCall& h = texts[i - 1];
    const DrawCall& two = texts[i];
    const DrawCall& o = texts[i + 1];
    if (two.text == "2" && !h.text.empty() && h.text.back() == 'H' && o.text.rfind("O", 0) == 0 &&
        two.fontSize < h.fontSize && two.y > h.y && o.y == h.y && two.x > h.x && o.x > two.x) {
      return true;
    }
  }
  return false;
}

TEST(NotationInWords, EveryActivityShowingWordsDrawsTheirSubscripts) {
  // (The letter puzzles, crypto and juggle, show the word's plain letters.)
  for (int type : {kMatching, kMultipleChoice, kFillIn, kMagicSquares, kBingo, kFlashCards}) {
    DrawerRig rig;
    // A bingo card of 24 words holds every word of the list.
    rig.list = NotationList(type == kBingo ? 24 : 30);
    rig.state.ActivityType = type;
    rig.settings.WhichForm = 2;  // the teacher's copy shows the answers
    rig.settings.ActCrypto = rig.settings.ActBlank = rig.settings.ActJuggle = 30;
    rig.settings.ActMatch = rig.settings.ActMult = 30;
    rig.settings.MagicSize = 5;
    Random random(3);
    ASSERT_TRUE(BuildListActivity(rig.state, rig.settings, rig.list, random,
                                  ListBuildInputFromSettings(type, rig.settings))
                    .Built)
        << type;
    bool found = false;
    // A bingo page is drawn as asked for, without a counting pass.
    std::vector<std::vector<DrawCall>> pages;
    if (type == kBingo) {
      rig.Draw(dmPrinter, 1);
      pages.push_back(rig.page.Calls());
    } else {
      pages = rig.PrintAll();
    }
    for (const auto& page : pages) {
      for (const auto& c : page) EXPECT_EQ(c.text.find("<sub>"), std::string::npos) << type;
      found = found || DrawsWaterWithASubscript(page);
    }
    EXPECT_TRUE(found) << "type " << type;
  }
}

}  // namespace
}  // namespace lexi
