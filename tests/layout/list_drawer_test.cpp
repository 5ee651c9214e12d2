// The list activity pages: crypto list, fill-in-the-blank, juggle letters,
// magic squares, matching quiz and multiple choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/list_build.h"
#include "drawer_rig.h"
#include "layout/draw_list_rows.h"

namespace lexi {
namespace {

using drawer_testing::AnyRed;
using drawer_testing::CharsWide;
using drawer_testing::DrawerRig;
using drawer_testing::FindText;
using drawer_testing::Items;
using drawer_testing::LineHeightOf;
using drawer_testing::LinesOf;

// 12 points is 100 pixels at 600 per inch, plus 0.02 inch, the same value LineHeightOf(12) gives,
// written as a constant.
constexpr double kLh = 100 / 600.0 + 0.02;  // 12-point line height
// Half of the 100-pixel font size, 50 pixels, is 1/12 inch.
constexpr double kCh = 1 / 12.0;            // 12-point character width

double Inches(int px) {
  return px / 600.0;
}

// Sets only the build marks and 12-point sizes for every list type; the caller fills words, clues
// and the other state.
void Built(DrawerRig& rig, int type, int wordsUsed) {
  rig.state.ActivityType = type;
  rig.state.BuildStatus = kBuildReady;
  rig.state.WordsUsed = wordsUsed;
  rig.settings.ActFontSize = 12;
  rig.settings.MatchFontSize = 12;
  rig.settings.MagicFontSize = 12;
  rig.settings.MultFontSize = 12;
}

// ---- crypto list ----

// SUN and SUNNY in a code where S->U, U->N, N->Y, Y->S. Row 3 lies beyond
// WordsUsed (as the shuffled clues of unused words do): reading it would
// make S a help letter for Q.
void SunAndSunny(DrawerRig& rig) {
  Built(rig, kCryptoList, 2);
  rig.state.ActivityWords = Items({"SUN", "SUNNY", "QQ"});
  rig.state.ActivityClues = Items({"UNY", "UNYYS", "XS"});
  // CryptoLetters holds the coded letters in table order and CryptoCode the plain letter each
  // stands for at the same index: coded N is U, S is Y, U is S and Y is N.
  rig.state.CryptoLetters = "NSUY";
  rig.state.CryptoCode = "UYSN";
  rig.state.CryptoLetterCount = 4;
}

TEST(CryptoList, RowShowsCodedWordNumberAndAnswerPlaces) {
  DrawerRig rig;
  SunAndSunny(rig);
  rig.settings.CryptoHelp = 0;
  rig.Draw(dmPrinter, 1);
  const DrawCall* label = rig.page.FindText(" 2. ");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, DrawerRig::Px(0.5));
  const DrawCall* coded = rig.page.FindText("UNYYS");
  ASSERT_NE(coded, nullptr);
  // The coded word follows the 4-character " 2. " label.
  EXPECT_EQ(coded->x, DrawerRig::Px(0.5 + 4 * kCh));
  EXPECT_EQ(coded->y, label->y);
  // TextLeft = left + (longest word + number column + 0.1) + gutter.
  const double textLeft = 0.5 + (5 * kCh + 4 * kCh + 0.1) + 0.2;
  const DrawCall* equals = rig.page.FindText("= 2. ");
  ASSERT_NE(equals, nullptr);
  EXPECT_EQ(equals->x, DrawerRig::Px(textLeft + 4 * kCh));
  const DrawCall* answer = rig.page.FindText("_ _ _ _ _ ");
  ASSERT_NE(answer, nullptr);
  // 1.55 + 8/12 + 0.1 = 2.317 inches, after "= 2. " and a 0.1-inch space.
  EXPECT_EQ(answer->x, DrawerRig::Px(textLeft + 8 * kCh + 0.1));
  EXPECT_EQ(answer->y, label->y);
  const DrawCall* first = rig.page.FindText(" 1. ");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(Inches(label->y - first->y), 2 * kLh, 1.0 / 600);  // LineHeight + BodyGap
}

TEST(CryptoList, HelpLettersFillInTheAnswerPlaces) {
  struct Case {
    std::vector<std::string> words, coded;
    int help;
    const char* rowLabel;
    const char* expected;
  };
  const std::vector<std::string> sun = Items({"SUN", "SUNNY", "QQ"});
  const std::vector<std::string> sunCoded = Items({"UNY", "UNYYS", "XS"});
  for (const Case& c : {
           Case{sun, sunCoded, 0, " 2. ", "_ _ _ _ _ "},
           Case{sun, sunCoded, 1, " 2. ", "S _ _ _ _ "},
           Case{sun, sunCoded, 2, " 2. ", "S U _ _ _ "},
           // The third pair would come from rows 2 to 4; none of them offers
           // a new code letter, and row 3 is not part of the list.
           Case{sun, sunCoded, 3, " 2. ", "S U _ _ _ "},
           Case{sun, sunCoded, 1, " 1. ", "S _ _ "},
           // A first word of six letters gives its third letter.
           Case{Items({"ABCDEF"}), Items({"KLMNOP"}), 3, " 1. ", "A B C _ _ _ "},
           // A short first word: the first letters of row 2, here the same
           // code as pair 1, so row 2's second letters.
           Case{Items({"ABC", "KAT"}), Items({"KLM", "KQR"}), 3, " 2. ", "A A _ "},
       }) {
    DrawerRig rig;
    SunAndSunny(rig);
    rig.state.ActivityWords = c.words;
    rig.state.ActivityClues = c.coded;
    // The row count leaves out entry 0 and is capped at 2, so SUN's third row "QQ" stays beyond
    // the list; the one-word case gives 1.
    rig.state.WordsUsed = static_cast<int>(std::min<size_t>(c.words.size() - 1, 2));
    rig.settings.CryptoHelp = c.help;
    rig.Draw(dmPrinter, 1);
    const DrawCall* label = rig.page.FindText(c.rowLabel);
    const DrawCall* answer = rig.page.FindText(c.expected);
    ASSERT_NE(answer, nullptr) << c.help << " " << c.expected;
    ASSERT_NE(label, nullptr);
    // The filled-in answer must be drawn on its own row's line.
    EXPECT_EQ(answer->y, label->y) << c.expected;
  }
}

TEST(CryptoList, CodeTableLetterRowGivesAwayOnlyTheHelpLetters) {
  DrawerRig rig;
  SunAndSunny(rig);
  rig.settings.CryptoHelp = 3;
  rig.Draw(dmPrinter, 1);
  const DrawCall* letterCaption = rig.page.FindText("Letter:");
  ASSERT_NE(letterCaption, nullptr);
  std::string row;
  for (const DrawCall& c : rig.page.Texts())
    if (c.y == letterCaption->y && c.x > letterCaption->x) row += c.text;
  // Code letters N S U Y: N and U are given away (as U and S), S is not:
  // the list's third row must not be read.
  EXPECT_EQ(row, "U_S_");
}

// A crypto list of one word whose code table holds `count` letters.
void WithCodeLetters(DrawerRig& rig, int count) {
  Built(rig, kCryptoList, 1);
  rig.state.ActivityWords = Items({"AB"});
  rig.state.ActivityClues = Items({"BA"});
  std::string letters;
  for (int k = 0; k < count; ++k)
    letters.push_back(k < 26 ? static_cast<char>('A' + k) : static_cast<char>(192 + k - 26));
  rig.state.CryptoLetters = letters;
  // The reversed order means the first plain letter shown is the table's last letter.
  rig.state.CryptoCode = std::string(letters.rbegin(), letters.rend());
  rig.state.CryptoLetterCount = count;
  rig.settings.CryptoHelp = 0;
}

// The single-character texts of the row drawn at the y of the n-th
// occurrence of a caption, left to right.
std::vector<DrawCall> RowAfter(const RecordingSurface& page, const std::string& caption, int n) {
  int seen = 0;
  int y = -1;
  for (const DrawCall& c : page.Texts())
    if (c.text == caption && ++seen == n) y = c.y;
  std::vector<DrawCall> row;
  for (const DrawCall& c : page.Texts())
    if (c.y == y && c.text != caption) row.push_back(c);
  return row;
}

TEST(CryptoList, ThirtyOneLettersMakeBlocksOf25And6SpacedByATwentyFifth) {
  DrawerRig rig;
  WithCodeLetters(rig, 31);
  rig.settings.WhichForm = 2;
  rig.settings.TeachUseRed = 1;
  rig.Draw(dmPrinter, 1);
  // 0.5 + 5/12 + 0.3 = 1.2167 inches.
  const double codeLeft = 0.5 + 5 * kCh + 0.3;  // after "Code:"
  // The first block is spaced by the row area's width, the second by the
  // width left beside "Code:".
  const double rowWidth = 8.5 - (0.5 + (2 * kCh + 4 * kCh + 0.1) + 0.2) - 0.5;
  // 8.5 - 1.2167 - 0.5 = 6.7833 inches.
  const double tableWidth = 8.5 - codeLeft - 0.5;
  const auto code1 = RowAfter(rig.page, "Code:", 1);
  const auto code2 = RowAfter(rig.page, "Code:", 2);
  ASSERT_EQ(code1.size(), 25u);
  ASSERT_EQ(code2.size(), 6u);
  EXPECT_EQ(code1[0].text, "A");
  EXPECT_EQ(code1[24].text, "Y");
  EXPECT_EQ(code1[24].x, DrawerRig::Px(codeLeft + 24 * rowWidth / 25));
  EXPECT_EQ(code2[0].text, "Z");
  EXPECT_EQ(code2[5].x, DrawerRig::Px(codeLeft + 5 * tableWidth / 25));
  // Each block has a Code line and a Letter line two lines apart, so the second block starts four
  // lines lower.
  EXPECT_EQ(code2[0].y - code1[0].y, DrawerRig::Px(4 * LineHeightOf(12)));

  const auto plain1 = RowAfter(rig.page, "Letter:", 1);
  const auto plain2 = RowAfter(rig.page, "Letter:", 2);
  ASSERT_EQ(plain1.size(), 25u);
  ASSERT_EQ(plain2.size(), 6u);
  EXPECT_EQ(plain1[0].text, std::string(1, rig.state.CryptoCode[0]));
  // Each plain letter sits directly under its code letter.
  EXPECT_EQ(plain2[5].x, code2[5].x);
  // The teacher's copy with red shows the given letters in red.
  for (const DrawCall& c : plain2) EXPECT_EQ(c.colour, Colour::Red);

  // The pupil's copy has one place to fill in per letter of the block.
  rig.settings.WhichForm = 1;
  rig.Draw(dmPrinter, 1);
  const auto blanks2 = RowAfter(rig.page, "Letter:", 2);
  ASSERT_EQ(blanks2.size(), 6u);
  for (const DrawCall& c : blanks2) EXPECT_EQ(c.text, "_");
}

TEST(CryptoList, CodeTableStopsAtFortyLetters) {
  DrawerRig rig;
  WithCodeLetters(rig, 45);
  rig.Draw(dmPrinter, 1);
  // Drawing itself caps the state's letter count at 40.
  EXPECT_EQ(rig.state.CryptoLetterCount, 40);
  const auto code2 = RowAfter(rig.page, "Code:", 2);
  ASSERT_EQ(code2.size(), 15u);
  // The 40th letter is k = 39, byte 192 + 13.
  EXPECT_EQ(code2.back().text, std::string(1, static_cast<char>(192 + 13)));
}

TEST(CryptoList, CodeTableMovesWholeToTheTopOfTheNextPage) {
  // Body from 0.53 + 5 LineHeights; rows of two LineHeights. The caption,
  // two lines below it "Code:" and two further "Letter:" go together: after
  // 20 rows they fit above the bottom margin, after 21 they move.
  for (int rows : {20, 21}) {
    DrawerRig rig;
    Built(rig, kCryptoList, rows);
    rig.state.ActivityWords = {""};
    rig.state.ActivityClues = {""};
    for (int i = 1; i <= rows; ++i) {
      rig.state.ActivityWords.push_back("AB");
      rig.state.ActivityClues.push_back("BA");
    }
    rig.state.CryptoLetters = "AB";
    rig.state.CryptoCode = "BA";
    rig.state.CryptoLetterCount = 2;
    const auto pages = rig.PrintAll();
    ASSERT_EQ(pages.size(), rows == 20 ? 1u : 2u) << rows;
    // The last row stays on the first page in both cases; only the code table moves.
    EXPECT_NE(FindText(pages[0], NumberLabel(rows)), nullptr);
    const auto& table = pages.back();
    for (const char* text : {"Letter Substitution Code Used:", "Code:", "Letter:"})
      EXPECT_NE(FindText(table, text), nullptr) << rows << " " << text;
    if (rows == 21) {
      const DrawCall* top = nullptr;
      for (const DrawCall& call : table)
        if (call.kind == DrawCall::Text) {
          top = &call;
          break;
        }
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(top->text, "Letter Substitution Code Used:");
      EXPECT_EQ(top->x, DrawerRig::Px(0.5));
      EXPECT_EQ(top->y, DrawerRig::Px(0.5));
      // The continuation page starts at the top margin without the topic heading.
      EXPECT_EQ(FindText(table, "Rocks"), nullptr);  // no heading
    }
  }
}

TEST(CryptoList, BothCopiesShowTheAnswersWithThePupilsHeadingAndNoRed) {
  struct Case {
    int form;
    bool answers;
    bool red;
  };
  // Form 1 hides the answers, form 2 shows them in red, form 3 shows them in black.
  for (const Case& c : {Case{1, false, false}, Case{2, true, true}, Case{3, true, false}}) {
    DrawerRig rig;
    SunAndSunny(rig);
    rig.settings.TeachUseRed = 1;
    rig.settings.TeacherName = "Mrs. Lee";
    rig.settings.WhichForm = c.form;
    rig.Draw(dmPrinter, 1);
    const DrawCall* answer = rig.page.FindText("SUNNY");
    EXPECT_EQ(answer != nullptr, c.answers) << c.form;
    if (answer) {
      EXPECT_EQ(answer->colour, c.red ? Colour::Red : Colour::Black) << c.form;
    }
    EXPECT_EQ(AnyRed(rig.page.Calls()), c.red) << c.form;
    // Only form 2 leaves out the TopRight heading text.
    EXPECT_EQ(rig.page.FindText(rig.settings.TopRight) != nullptr, c.form != 2) << c.form;
  }
}

// ---- fill-in-the-blank ----

TEST(FillIn, AnswerColumnAndLineAreAtLeastAsWideAsTheBlank) {
  DrawerRig rig;
  Built(rig, kFillIn, 2);
  rig.state.ActivityWords = Items({"ROCK", "ORE"});
  // The surrounding spaces check that the clue is drawn trimmed.
  rig.state.ActivityClues = Items({"  Hard stuff  ", "Metal bearing"});
  rig.settings.WhichForm = 2;
  rig.settings.TeachUseRed = 1;
  rig.Draw(dmPrinter, 1);
  // 22/12 = 1.833 inches, so the line runs from 0.5 to 2.333.
  const double blank = 22 * kCh;  // 21 underscores and a blank
  const DrawCall* word = rig.page.FindText("ROCK");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->x, DrawerRig::Px(0.5));
  EXPECT_EQ(word->colour, Colour::Red);
  const auto lines = rig.page.Lines();
  // One answer line per row.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x, DrawerRig::Px(0.5));
  EXPECT_EQ(lines[0].x2, DrawerRig::Px(0.5 + blank));
  EXPECT_EQ(lines[0].y, DrawerRig::Px(Inches(word->y) + kLh + 0.03));
  const DrawCall* label = rig.page.FindText(" 1. ");
  ASSERT_NE(label, nullptr);
  // The number follows the blank column and the 0.2-inch gutter at 2.533 inches.
  EXPECT_EQ(label->x, DrawerRig::Px(0.5 + blank + 0.2));
  const DrawCall* clue = rig.page.FindText("Hard stuff");  // trimmed
  ASSERT_NE(clue, nullptr);
  EXPECT_EQ(clue->x, DrawerRig::Px(0.5 + blank + 0.2 + 4 * kCh));
  EXPECT_EQ(clue->y, word->y);
}

// A wrapped clue keeps the gap after it too, so rows never run together.
TEST(FillIn, EveryClueIsFollowedByTheGapWrappedOrNot) {
  const std::string longClue =
      "A long clue that needs more than one line of the clue column to say what it has to say";
  struct Case {
    std::string clue;
    double advance;
  };
  const double bodyGap = kLh;
  for (const Case& c :
       {Case{"Short clue", kLh + bodyGap + 0.06}, Case{longClue, 2 * kLh + bodyGap + 0.06}}) {
    DrawerRig rig;
    Built(rig, kFillIn, 2);
    rig.state.ActivityWords = Items({"ROCK", "ORE"});
    rig.state.ActivityClues = Items({c.clue, "Metal bearing"});
    // With help on, only the word's first letter is drawn, not the word itself.
    rig.settings.BlankHelp = 1;
    rig.Draw(dmPrinter, 1);
    const DrawCall* row1 = rig.page.FindText(" 1. ");
    const DrawCall* row2 = rig.page.FindText(" 2. ");
    ASSERT_NE(row1, nullptr);
    ASSERT_NE(row2, nullptr);
    EXPECT_NEAR(Inches(row2->y - row1->y), c.advance, 1.0 / 600) << c.clue;
    EXPECT_NE(rig.page.FindText("R"), nullptr);  // help letter
    EXPECT_EQ(rig.page.FindText("ROCK"), nullptr);
  }
}

// ---- juggle letters ----

WordList FiftyWords() {
  WordList list;
  list.Topic = "Rocks";
  list.Words = {""};
  list.Clues = {""};
  for (int i = 1; i <= 50; ++i) {
    list.Words.push_back("stone" + std::to_string(i));
    list.Clues.push_back("clue of stone " + std::to_string(i));
  }
  list.WordCount = 50;
  return list;
}

// Fifty juggled words do not fit one page: the list continues on the next
// pages instead of running off the paper, and every row is drawn once.
TEST(Juggle, ALongListContinuesOnTheNextPage) {
  for (int clues : {0, 1}) {
    DrawerRig rig;
    rig.list = FiftyWords();
    rig.state.ActivityType = kJuggle;
    rig.settings.ActJuggle = 50;
    rig.settings.JuggleClues = clues;
    // A fixed seed keeps the shuffled build the same on every run.
    Random random(11);
    ASSERT_TRUE(BuildListActivity(rig.state, rig.settings, rig.list, random,
                                  ListBuildInputFromSettings(kJuggle, rig.settings))
                    .Built);
    ASSERT_EQ(rig.state.WordsUsed, 50);
    const int pages = rig.CountPages();
    EXPECT_GE(pages, 2) << "clues " << clues;
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
      rig.Draw(dmScreen, page);
      for (const DrawCall& call : rig.page.Texts()) {
        // Each juggled row's number label starts with "=", so this counts rows.
        if (call.text.rfind("=", 0) != 0) continue;
        ++rows;
        // No row starts in the bottom margin or below it.
        EXPECT_LT(call.y, DrawerRig::Px(11 - 0.5)) << call.text << " page " << page;
      }
    }
    // Every row is drawn on exactly one page.
    EXPECT_EQ(rows, 50) << "clues " << clues;
  }
}

TEST(Juggle, RowLayoutAndHelpLetters) {
  struct Case {
    int form, help;
    const char* answer;  // "" for none
  };
  // Help 1 and 2 reveal the first one and two letters; form 2 shows the whole word.
  for (const Case& c : {Case{1, 0, " "}, Case{1, 1, "G"}, Case{1, 2, "GN"}, Case{2, 0, "GNEISS"}}) {
    DrawerRig rig;
    Built(rig, kJuggle, 1);
    rig.settings.WhichForm = c.form;
    rig.settings.JuggleHelp = c.help;
    rig.settings.JuggleClues = 1;
    rig.state.ActivityWords = Items({"GNEISS"});
    rig.state.ActivityExtra = Items({"SSIENG"});
    rig.state.ActivityClues = Items({"Banded rock"});
    rig.Draw(dmPrinter, 1);
    const DrawCall* answer = rig.page.FindText(c.answer);
    ASSERT_NE(answer, nullptr) << c.answer;
    EXPECT_EQ(answer->x, DrawerRig::Px(0.5));
    // 0.5 + 6/12 + 0.2 + 4/12 + 0.1 = 1.633 inches, after the answer column, gutter and number.
    const double textLeft = 0.5 + 6 * kCh + 0.2 + 4 * kCh + 0.1;
    const DrawCall* juggled = rig.page.FindText("SSIENG");
    ASSERT_NE(juggled, nullptr);
    EXPECT_EQ(juggled->x, DrawerRig::Px(textLeft));
    const DrawCall* equals = rig.page.FindText("= 1. ");
    ASSERT_NE(equals, nullptr);
    // "= 1. " ends 0.1 inch before the juggled word, at 1.2 inches.
    EXPECT_EQ(equals->x, DrawerRig::Px(textLeft - 4 * kCh - 0.1));
    const DrawCall* clue = rig.page.FindText("Banded rock");
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->x, juggled->x);
    // The clue is drawn under the juggled word, one line plus 0.06 inch lower.
    EXPECT_NEAR(Inches(clue->y - juggled->y), 0.06 + kLh, 1.0 / 600);
  }
}

// ---- magic squares ----

// A built magic square of the given size whose words are `wordLength`
// characters long ("WWW..01" ...).
void MagicSquare(DrawerRig& rig, int size, int wordLength, int wordsUsed = 0) {
  // By default every cell of the square has a word.
  if (wordsUsed == 0) wordsUsed = size * size;
  Built(rig, kMagicSquares, wordsUsed);
  rig.settings.MagicSize = size;
  rig.state.ActivityWords = {""};
  rig.state.ActivityClues = {""};
  for (int i = 1; i <= wordsUsed; ++i) {
    // A two-digit number makes each word exactly wordLength characters: "WWW01" for 5.
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    rig.state.ActivityWords.push_back(std::string(static_cast<size_t>(wordLength - 2), 'W') +
                                      number);
    rig.state.ActivityClues.push_back("clue " + number);
  }
}

// Builds a choice as the table prints it, such as "A. WWW01".
std::string Choice(const DrawerRig& rig, int i) {
  return AlphabetLetter(i) + ". " + rig.state.ActivityWords[static_cast<size_t>(i)];
}

TEST(MagicSquare, ChoiceTableTakesAsManyColumnsAsTheWordsAllow) {
  struct Case {
    int size, wordLength, columns, rows;
  };
  for (const Case& c : {
           // Numbered word 14/12 + 4/12 + 0.1 = 1.6 inches on a 7.5-inch line.
           Case{5, 14, 4, 7},
           Case{5, 4, 5, 5},
           Case{4, 20, 3, 6},
           Case{3, 14, 4, 3},
           Case{5, 20, 3, 9},
       }) {
    DrawerRig rig;
    MagicSquare(rig, c.size, c.wordLength);
    rig.Draw(dmPrinter, 1);
    // The 7.5-inch line between margins is divided evenly among the columns.
    const double pitch = 7.5 / c.columns;
    const DrawCall* a = rig.page.FindText(Choice(rig, 1));
    const DrawCall* b = rig.page.FindText(Choice(rig, 2));
    const DrawCall* nextColumn = rig.page.FindText(Choice(rig, c.rows + 1));
    const DrawCall* lastOfColumn = rig.page.FindText(Choice(rig, c.rows));
    // With 25 words in 4 columns, 7 rows per column: choice 8 starts the second column.
    ASSERT_TRUE(a && b && nextColumn && lastOfColumn) << c.size << " " << c.wordLength;
    EXPECT_EQ(a->x, DrawerRig::Px(0.5));
    EXPECT_EQ(b->x, a->x);
    EXPECT_EQ(b->y - a->y, DrawerRig::Px(kLh));
    EXPECT_EQ(nextColumn->x, DrawerRig::Px(0.5 + pitch)) << c.size << " " << c.wordLength;
    EXPECT_EQ(nextColumn->y, a->y);
    EXPECT_NEAR(Inches(lastOfColumn->y - a->y), (c.rows - 1) * kLh, 1.0 / 600);
  }
}

TEST(MagicSquare, CluesFillTheColumnsTopToBottom) {
  struct Case {
    int columns;  // "Clue Columns" setting
    double secondColumnX;
  };
  // Four clues: in three columns two empty lines are added, rows = 2.
  const double width3 = (7.5 - 2 * 0.2) / 3;
  for (const Case& c : {Case{3, 0.5 + width3 + 0.2}, Case{0, 0.5}, Case{1, 0.5}}) {
    DrawerRig rig;
    MagicSquare(rig, 3, 5, 4);  // fewer words than cells
    rig.settings.MagicClueCnt = c.columns;
    EXPECT_TRUE(rig.Draw(dmPrinter, 1).ok);
    const DrawCall* one = rig.page.FindText(" 1. clue 01");
    const DrawCall* two = rig.page.FindText(" 2. clue 02");
    const DrawCall* three = rig.page.FindText(" 3. clue 03");
    const DrawCall* four = rig.page.FindText(" 4. clue 04");
    ASSERT_TRUE(one && two && three && four) << c.columns;
    EXPECT_EQ(one->x, DrawerRig::Px(0.5));
    EXPECT_EQ(two->x, one->x);
    EXPECT_EQ(two->y - one->y, DrawerRig::Px(kLh));
    EXPECT_EQ(three->x, DrawerRig::Px(c.secondColumnX)) << c.columns;
    EXPECT_EQ(four->x, three->x);
    // With one column, or the setting 0, clue 3 lies two lines under clue 1.
    EXPECT_EQ(three->y, c.columns == 3 ? one->y : DrawerRig::Px(Inches(one->y) + 2 * kLh));
    // The square still has all nine cells.
    EXPECT_NE(rig.page.FindText("I="), nullptr);
  }
}

TEST(MagicSquare, WrappedCluesContinueIndentedBySixBlanks) {
  DrawerRig rig;
  MagicSquare(rig, 3, 5);
  rig.settings.MagicClueCnt = 2;
  rig.state.ActivityClues[1] = "a clue long enough to need two lines of a half-page column";
  rig.Draw(dmPrinter, 1);
  bool indented = false;
  for (const DrawCall& c : rig.page.Texts())
    if (c.text.rfind("      ", 0) == 0 && c.x == DrawerRig::Px(0.5)) indented = true;
  EXPECT_TRUE(indented);
}

TEST(MagicSquare, SquareMovesToTheNextPageWithThreeQuarterInchCells) {
  DrawerRig rig;
  MagicSquare(rig, 5, 5);
  for (int i = 1; i <= 12; ++i)  // two lines each: the clues leave too little room
    rig.state.ActivityClues[static_cast<size_t>(i)] =
        std::string(60, 'x') + " " + std::string(60, 'y');
  const auto pages = rig.PrintAll();
  ASSERT_EQ(pages.size(), 2u);
  // All 25 clues stay on page 1 while the square moves whole to page 2.
  EXPECT_NE(FindText(pages[0], NumberLabel(25) + "clue 25"), nullptr);
  EXPECT_EQ(FindText(pages[0], "A="), nullptr);
  EXPECT_TRUE(LinesOf(pages[0]).empty());
  const DrawCall* a = FindText(pages[1], "A=");
  ASSERT_NE(a, nullptr);
  // The first cell label is 0.1 inch inside the cell and half a 0.75-inch cell down.
  EXPECT_EQ(a->x, DrawerRig::Px(0.6));
  EXPECT_EQ(a->y, DrawerRig::Px(0.5 + 0.375));
  const DrawCall* f = FindText(pages[1], "F=");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->y, DrawerRig::Px(0.5 + 0.375 + 0.75));
  const auto lines = LinesOf(pages[1]);
  // Six horizontal lines then six vertical ones; cells are 1 inch wide, so the grid ends at 5.5.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0].y, DrawerRig::Px(0.5));
  EXPECT_EQ(lines[5].y, DrawerRig::Px(0.5 + 5 * 0.75));
  EXPECT_EQ(lines[5].x2, DrawerRig::Px(5.5));
  EXPECT_EQ(lines[11].x, DrawerRig::Px(5.5));
  EXPECT_EQ(lines[11].y2, DrawerRig::Px(0.5 + 5 * 0.75));
}

TEST(MagicSquare, RoomyPageStillMakesCellsThreeQuartersOfAnInch) {
  DrawerRig rig;
  MagicSquare(rig, 3, 5);
  EXPECT_EQ(rig.CountPages(), 1);
  rig.Draw(dmPrinter, 1);
  const auto lines = rig.page.Lines();
  ASSERT_EQ(lines.size(), 8u);
  // Cells stay 0.75 inch tall and 1 inch wide even when more room is free.
  EXPECT_EQ(lines[1].y - lines[0].y, DrawerRig::Px(0.75));
  EXPECT_EQ(lines[4].x - lines[0].x, 0);  // first vertical at the margin
  EXPECT_EQ(lines[5].x - lines[4].x, DrawerRig::Px(1.0));
}

TEST(MagicSquare, HelpGivesAwayCellsBAndG) {
  struct Case {
    int form, help;
    std::vector<std::string> shown;
    bool red;
  };
  for (const Case& c : {
           Case{1, 0, {"A=", "B=", "G="}, false},
           Case{1, 1, {"A=", "B=1", "G="}, false},
           Case{1, 2, {"A=", "B=1", "G=4"}, false},
           Case{2, 0, {"A=8", "B=1", "G=4", "I=2"}, true},
       }) {
    DrawerRig rig;
    MagicSquare(rig, 3, 5);
    // The 3x3 square with rows 8 1 6, 3 5 7, 4 9 2; cell B is 1 and G is 4.
    const int entry1[] = {8, 1, 6, 3, 5, 7, 4, 9, 2};
    for (int i = 0; i < 9; ++i) rig.state.AnswerMap[static_cast<size_t>(i + 1)] = entry1[i];
    rig.settings.WhichForm = c.form;
    rig.settings.MagicHelp = c.help;
    rig.settings.TeachUseRed = 1;
    rig.Draw(dmPrinter, 1);
    for (const std::string& text : c.shown) {
      const DrawCall* cell = rig.page.FindText(text);
      ASSERT_NE(cell, nullptr) << c.form << " " << c.help << " " << text;
      // The teacher's copy shows every cell in red; the pupil's copies stay black.
      EXPECT_EQ(cell->colour, c.red ? Colour::Red : Colour::Black) << text;
    }
  }
}

// ---- matching quiz ----

void Matching(DrawerRig& rig, int words, int total) {
  Built(rig, kMatching, words);
  rig.state.MatchTotal = total;
  // The descriptions beyond the words count as extras.
  rig.settings.ActExtra = total - words;
  rig.state.ActivityWords = {""};
  rig.state.ActivityClues = {""};
  for (int i = 1; i <= total; ++i) {
    const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
    rig.state.ActivityWords.push_back("w" + number);
    rig.state.ActivityClues.push_back("d" + number);
    // Each word matches its own description unless a test changes the map.
    rig.state.AnswerMap[static_cast<size_t>(i)] = i;
  }
}

// Returns the first match, searching the pages in order.
const DrawCall* FindOnAny(const std::vector<std::vector<DrawCall>>& pages,
                          const std::string& text) {
  for (const auto& p : pages)
    if (const DrawCall* c = FindText(p, text)) return c;
  return nullptr;
}

TEST(MatchingQuiz, BeyondTwentySixDescriptionsAreLabelledWithAnXAndShifted) {
  struct Case {
    int total;
    double shift;
  };
  for (const Case& c : {Case{28, 0.1}, Case{26, 0.0}}) {
    DrawerRig rig;
    Matching(rig, 24, c.total);
    // Word 1's answer is the last description: 28 gives "BX", 26 gives "Z".
    rig.state.AnswerMap[1] = c.total;
    rig.settings.WhichForm = 2;
    rig.settings.TeachUseRed = 1;
    const auto pages = rig.PrintAll();
    // 0.5 + 11/12 + 0.5 = 1.917 inches, plus 0.1 when labels need an X.
    const double textLeft = 0.5 + 4 * kCh + 3 * kCh + 0.2 + 4 * kCh + 0.3 + c.shift;
    const DrawCall* first = FindOnAny(pages, "d01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, DrawerRig::Px(textLeft)) << c.total;
    const DrawCall* labelA = FindOnAny(pages, " A.");
    ASSERT_NE(labelA, nullptr);
    EXPECT_EQ(labelA->x, DrawerRig::Px(textLeft - 4 * kCh));
    const DrawCall* word = FindOnAny(pages, "w01");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->x, DrawerRig::Px(0.5 + 4 * kCh + 4 * kCh));
    EXPECT_EQ(FindOnAny(pages, "w25"), nullptr);  // the extra words are not listed
    if (c.total == 28) {
      for (const char* label : {"AX.", "BX."}) {
        const DrawCall* x = FindOnAny(pages, label);
        ASSERT_NE(x, nullptr) << label;
        // X labels start 0.07 inch left of the plain labels.
        EXPECT_EQ(x->x, DrawerRig::Px(textLeft - 4 * kCh - 0.07));
      }
      EXPECT_NE(FindOnAny(pages, "d28"), nullptr);
      const DrawCall* answer = FindOnAny(pages, "BX");
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer->x, DrawerRig::Px(0.5));
      EXPECT_EQ(answer->colour, Colour::Red);
    }
  }
}

TEST(MatchingQuiz, LettersRunPastFiftyTwoWithoutLeavingTheAlphabet) {
  struct Case {
    int n;
    const char* label;
    const char* answer;
  };
  for (const Case& c : {Case{1, " A.", "A"}, Case{26, " Z.", "Z"}, Case{27, "AX.", "AX"},
                        Case{52, "ZX.", "ZX"}, Case{53, "AXX.", "AXX"}, Case{54, "BXX.", "BXX"}}) {
    // Letters cycle A to Z with one more X for each further 26: 53 is "AXX".
    EXPECT_EQ(MatchDescriptionLabel(c.n), c.label);
    EXPECT_EQ(MatchAnswerLetter(c.n), c.answer);
  }
}

TEST(MatchingQuiz, EveryDescriptionIsFollowedByTheBodyGapWrappedOrNot) {
  DrawerRig rig;
  Matching(rig, 3, 3);
  rig.state.ActivityClues[2] =
      "a description that is far too long for one line of the description column, so it wraps";
  rig.Draw(dmPrinter, 1);
  const DrawCall* r1 = rig.page.FindText(" 1. ");
  const DrawCall* r2 = rig.page.FindText(" 2. ");
  const DrawCall* r3 = rig.page.FindText(" 3. ");
  ASSERT_TRUE(r1 && r2 && r3);
  // One line plus the body gap; the wrapped description adds a line.
  EXPECT_NEAR(Inches(r2->y - r1->y), 2 * kLh, 1.0 / 600);
  EXPECT_NEAR(Inches(r3->y - r2->y), 3 * kLh, 1.0 / 600);  // two lines and the gap
}

// ---- multiple choice ----

TEST(MultipleChoice, QuestionThenChoicesThenTheGapWrappedOrNot) {
  const std::string wrapping = std::string(50, 'a') + " " + std::string(50, 'b');
  struct Case {
    std::string choices;
    double advance;
  };
  for (const Case& c :
       {Case{"A. rock    B. ore    C. gem    D. lava", 2 * kLh + kLh}, Case{wrapping, 4 * kLh}}) {
    DrawerRig rig;
    Built(rig, kMultipleChoice, 2);
    rig.state.ActivityClues = Items({"First question", "Second question"});
    rig.state.ActivityWords = Items({c.choices, "A. x    B. y    C. z    D. w"});
    // Answer 3 is drawn as "C" in red on the teacher's copy.
    rig.state.AnswerMap[1] = 3;
    rig.settings.WhichForm = 2;
    rig.settings.TeachUseRed = 1;
    rig.Draw(dmPrinter, 1);
    const double textLeft = 0.5 + 4 * kCh + 3 * kCh;  // blank and "14."
    const DrawCall* question = rig.page.FindText("First question");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->x, DrawerRig::Px(textLeft));
    const DrawCall* label = rig.page.FindText(" 1. ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, DrawerRig::Px(0.5 + 4 * kCh));
    EXPECT_EQ(label->y, question->y);
    const DrawCall* answer = rig.page.FindText("C");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->colour, Colour::Red);
    const DrawCall* next = rig.page.FindText(" 2. ");
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(Inches(next->y - label->y), c.advance, 1.0 / 600) << c.choices;
  }
}

// From ten questions on, "10. " is wider than "14.": the questions move on
// by its blank instead of touching their number ("10.The").
TEST(MultipleChoice, TwoDigitNumbersKeepTheirBlank) {
  for (int n : {9, 12}) {
    DrawerRig rig;
    Built(rig, kMultipleChoice, n);
    std::vector<std::string> clues{""}, choices{""};
    for (int i = 1; i <= n; ++i) {
      clues.push_back("Question " + std::to_string(i));
      choices.push_back("A. x    B. y    C. z    D. w");
    }
    rig.state.ActivityClues = clues;
    rig.state.ActivityWords = choices;
    rig.Draw(dmPrinter, 1);
    const DrawCall* question = rig.page.FindText("Question 1");
    ASSERT_NE(question, nullptr);
    // Below ten questions the column is "14." wide; from ten on it is "12. " wide.
    const double numberColumn = n < 10 ? 3 * kCh : 4 * kCh;  // "14." or "12. "
    EXPECT_EQ(question->x, DrawerRig::Px(0.5 + 4 * kCh + numberColumn)) << n;
  }
}

// ---- every type ----

TEST(ListActivity, ListsShorterThanTheStateClaimsDrawBlanks) {
  struct Case {
    int type;
    const char* lastRow;  // drawn for the last row the state claims
  };
  for (const Case& c :
       {Case{kCryptoList, " 3. "}, Case{kFillIn, " 3. "}, Case{kJuggle, "= 3. "},
        Case{kMagicSquares, " 9."}, Case{kMatching, " F."}, Case{kMultipleChoice, " 3. "}}) {
    const int type = c.type;
    DrawerRig rig;
    // Magic squares claim 9 rows and the others 3, while only two entries exist.
    Built(rig, type, type == kMagicSquares ? 9 : 3);
    rig.settings.MagicSize = 3;
    rig.settings.CryptoHelp = 3;
    rig.state.MatchTotal = 6;
    rig.state.ActivityWords = Items({"AB", "CD"});
    rig.state.ActivityClues = Items({"BA", "DC"});
    rig.state.ActivityExtra = {""};
    rig.state.CryptoLetters = "ABCD";
    rig.state.CryptoCode = "BADC";
    // The count exceeds the four letters held and must not break drawing.
    rig.state.CryptoLetterCount = 9;  // more than the letters held
    for (int form : {1, 2}) {
      rig.settings.WhichForm = form;
      EXPECT_EQ(rig.CountPages(), 1) << type;
      EXPECT_TRUE(rig.Draw(dmPrinter, 1).ok) << type;
      EXPECT_NE(rig.page.FindText(c.lastRow), nullptr) << type;
    }
  }
}

// Long clues at small and large sizes: every numbered item is on exactly
// one page and no text or line reaches below the bottom margin.
TEST(ListActivity, EveryItemOnceAndNothingBelowTheBottomMargin) {
  struct Case {
    int type;
    int clueColumns;  // magic squares
  };
  for (const Case& c :
       {Case{kCryptoList, 1}, Case{kFillIn, 1}, Case{kJuggle, 1}, Case{kMagicSquares, 1},
        Case{kMagicSquares, 3}, Case{kMatching, 1}, Case{kMultipleChoice, 1}}) {
    for (int size : {10, 16, 24}) {
      DrawerRig rig;
      rig.list = drawer_testing::LongClueList(50);
      rig.state.ActivityType = c.type;
      rig.settings.WhichForm = 2;
      rig.settings.ActCrypto = rig.settings.ActBlank = rig.settings.ActJuggle = 50;
      rig.settings.ActMatch = rig.settings.ActMult = 50;
      rig.settings.ActExtra = 2;
      rig.settings.JuggleClues = 1;
      rig.settings.MagicSize = 5;
      rig.settings.MagicClueCnt = c.clueColumns;
      rig.settings.ActFontSize = rig.settings.MatchFontSize = size;
      rig.settings.MagicFontSize = rig.settings.MultFontSize = size;
      // A seed per size gives each size its own repeatable build.
      Random random(static_cast<uint64_t>(size));
      ASSERT_TRUE(BuildListActivity(rig.state, rig.settings, rig.list, random,
                                    ListBuildInputFromSettings(c.type, rig.settings))
                      .Built);
      const auto pages = rig.PrintAll();
      const std::string what = "type " + std::to_string(c.type) + " columns " +
                               std::to_string(c.clueColumns) + " size " + std::to_string(size);
      for (size_t p = 0; p < pages.size(); ++p)
        EXPECT_LE(drawer_testing::LowestMark(pages[p]), DrawerRig::Px(10.5))
            << what << " page " << p + 1;
      // The number of every row as its type prints it.
      const auto numbered = [&](const std::string& text, int j) {
        // Juggled rows prefix "=", and magic square clues begin with their number.
        if (c.type == kJuggle) return text == "=" + NumberLabel(j);
        if (c.type == kMagicSquares) return text.rfind(NumberLabel(j), 0) == 0;
        return text == NumberLabel(j);
      };
      for (int j = 1; j <= rig.state.WordsUsed; ++j) {
        int seen = 0;
        for (const auto& p : pages)
          for (const DrawCall& call : p)
            if (call.kind == DrawCall::Text && numbered(call.text, j)) ++seen;
        // Each row number must appear on exactly one page.
        EXPECT_EQ(seen, 1) << what << " item " << j;
      }
    }
  }
}

}  // namespace
}  // namespace lexi

namespace lexi {
namespace {

using drawer_testing::DrawerRig;

TEST(ListActivity, EveryBuiltTypeFillsEachCountedPageAndNoMore) {
  for (int type : {kCryptoList, kFillIn, kJuggle, kMagicSquares, kMatching, kMultipleChoice}) {
    for (int form : {1, 2}) {
      DrawerRig rig;
      rig.list = FiftyWords();
      rig.state.ActivityType = type;
      rig.settings.WhichForm = form;
      rig.settings.ActCrypto = rig.settings.ActBlank = rig.settings.ActJuggle = 50;
      rig.settings.ActMatch = 50;
      rig.settings.ActMult = 50;
      rig.settings.ActExtra = 0;
      rig.settings.MagicSize = 5;
      rig.settings.MagicClueCnt = 1;
      Random random(static_cast<uint64_t>(type * 10 + form));
      ASSERT_TRUE(BuildListActivity(rig.state, rig.settings, rig.list, random,
                                    ListBuildInputFromSettings(type, rig.settings))
                      .Built)
          << type;
      const int pages = rig.CountPages();
      ASSERT_GE(pages, 1) << type;
      // Draws one page past the count, which must be empty while every counted page has text.
      for (int p = 1; p <= pages + 1; ++p) {
        EXPECT_TRUE(rig.Draw(dmScreen, p).ok) << type << " " << p;
        EXPECT_EQ(rig.page.Texts().empty(), p > pages) << type << " page " << p;
      }
    }
  }
}

}  // namespace
}  // namespace lexi
