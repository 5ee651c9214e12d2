/*
 * Checks BuildActivityText line by line for each activity's text form, together with the column
 * helpers it relies on. Tests build an ActivityState with the fixtures' 1-based Items and adjust a
 * few Settings fields from BaseSettings. They find body rows by looking up a line equal to an
 * instruction text, such as kTexts[11], kTexts[6] or kTexts[7], and stepping past it. Widths and
 * columns count characters as shown rather than bytes, so expected lines are built from those
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures.h"
#include "output/text_form.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using testing::BaseSettings;
using testing::CryptoState;
using testing::Items;
using testing::Topic;

const InstructionTexts kTexts = DefaultInstructionTexts();

// Index of the first line equal to text, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  const auto it = std::find(lines.begin(), lines.end(), text);
  // The -1 result lets a caller that adds an offset check it, as LongClueWrapsAtColumn18 asserts
  // the sum is above 1.
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// ---- Heading ----

// Columns and widths count characters as a reader sees them, whatever
// their bytes: Greek letters, an accent written as a mark, kanji.
TEST(TextColumns, CountUserPerceivedCharacters) {
  const std::string greek = "\u03B1\u03B2\u03B3";    // 3 characters, 6 bytes
  const std::string accented = "e\u0301te\u0301";    // 3 characters, 7 bytes
  const std::string kanji = "\u732B\u72AC\u9CE5";    // 3 characters, 9 bytes
  for (const std::string& w : {greek, accented, kanji}) {
    // Each w is three characters: PadRight to 5 adds two dots and Centre in 7 puts two spaces on
    // each side.
    EXPECT_EQ(PadRight(w, '.', 5), w + "..") << w;
    EXPECT_EQ(PutAt(PadRight(w, ' ', 6), "|", 5), w + " |  ") << w;
    EXPECT_EQ(Centre(w, 7), "  " + w + "  ") << w;
    std::string rest = w + " " + w + " " + w;
    // TextWrap returns the piece that fits and leaves the rest in its argument, here the last w.
    // The results show a piece holds at most width - 1 characters: 7 of 8 here, and a too-long
    // word is cut after 4 characters at width 5.
    EXPECT_EQ(TextWrap(rest, 8), w + " " + w) << w;
    EXPECT_EQ(rest, w) << w;
    std::string longWord = w + w + w;
    const std::string twice = w + w;
    EXPECT_EQ(TextWrap(longWord, 5), std::string(FirstGraphemes(twice, 4))) << w;
  }
}

TEST(TextHeading, SchoolRightTextsEndTwoColumnsBeforeTheWidth) {
  ActivityState st;
  st.ActivityType = kFillIn;
  Settings s = BaseSettings();
  s.TopLeft = "Earth Science Grade 7";  // 21 characters
  s.HeadActName = 0;
  s.TopRight = std::string(22, '_');
  const auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  ASSERT_GE(lines.size(), 3u);
  // Underscores in columns 57 to 78.
  EXPECT_EQ(lines[0], "Earth Science Grade 7" + std::string(35, ' ') + std::string(22, '_'));
  EXPECT_EQ(lines[1], "Weather" + std::string(43, ' ') + "Period   1  2  3  4  5  6  7");
  EXPECT_EQ(lines[2], "");
}

TEST(TextHeading, RightSideByForm) {
  struct Case {
    int form;
    const char* teacher;
    const char* right;
  } cases[] = {
      {1, "Ms. Rivera", "______________________________"},
      {2, "Ms. Rivera", "Ms. Rivera"},
      {3, "Ms. Rivera", "______________________________"},
      // A key without a teacher's name keeps the usual right side.
      {2, "", "______________________________"},
      {2, "   ", "______________________________"},
  };
  for (const auto& c : cases) {
    ActivityState st;
    st.ActivityType = kMatching;
    Settings s = BaseSettings();
    s.WhichForm = c.form;
    s.TeacherName = c.teacher;
    const auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
    const std::string right = c.right;
    ASSERT_GE(lines[0].size(), right.size());
    EXPECT_EQ(lines[0].substr(lines[0].size() - right.size()), right) << c.form << c.teacher;
    // Whatever the right side, the line is padded to 78 and starts with the left text and the
    // activity name.
    EXPECT_EQ(lines[0].size(), 78u) << c.form << c.teacher;
    EXPECT_EQ(lines[0].rfind("Science - Matching Quiz", 0), 0u);
  }
}

TEST(TextHeading, LongLeftTextIsSplitByTheRightText) {
  ActivityState st;
  st.ActivityType = kFillIn;
  Settings s = BaseSettings();
  s.TextLine = 60;
  s.TopLeft = "Integrated Physical Science I";  // 29 characters
  const std::string left = s.TopLeft + " - Fill-in-the-Blank";
  const auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  // The right text goes in at column 60 - 30 - 1 = 29.
  EXPECT_EQ(lines[0], left.substr(0, 28) + std::string(30, '_') + left.substr(28));
}

TEST(TextHeading, RightTextWiderThanTheLineStartsIt) {
  ActivityState st;
  st.ActivityType = kFillIn;
  Settings s = BaseSettings();
  s.TextLine = 40;
  s.WhichForm = 2;
  s.TeacherName = std::string(40, 'N');
  s.HeadActName = 0;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  // A right text as wide as the line takes the line's start, and the left text follows it
  // unpadded.
  EXPECT_EQ(lines[0], std::string(40, 'N') + "Science");
}

TEST(TextHeading, GeneralIsCentredAtFullWidth) {
  ActivityState st;
  st.ActivityType = kFillIn;
  Settings s = BaseSettings();
  s.WhichHeading = 1;
  s.HeadSpacing = 0;  // the General heading always has its empty line
  auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  ASSERT_GE(lines.size(), 3u);
  // The General heading centres across all 80 columns, with the odd space going to the right: 36 +
  // 7 + 37.
  EXPECT_EQ(lines[0], std::string(36, ' ') + "Weather" + std::string(37, ' '));
  EXPECT_EQ(lines[1], std::string(35, ' ') + "Ms. Rivera" + std::string(35, ' '));
  EXPECT_EQ(lines[2], "");

  s.TeacherName = "";
  lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  // Without a teacher name the second line is 80 spaces, not dropped.
  EXPECT_EQ(lines[1], std::string(80, ' '));
}

TEST(TextHeading, HeadSpacingOffDropsTheEmptyLine) {
  ActivityState st;
  st.ActivityType = kFillIn;
  Settings s = BaseSettings();
  s.HeadSpacing = 0;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("Weather"));
  ASSERT_GE(lines.size(), 3u);
  // With HeadSpacing 0 the line after the heading, kTexts[11], moves up to index 2.
  EXPECT_EQ(lines[2], kTexts[11]);
}

// ---- Directions and the empty activity ----

TEST(TextDirections, WordSearchTextIsComposedAndWrapped) {
  ActivityState st;
  st.ActivityType = kSearchFirstLetter;
  Settings s = BaseSettings();
  s.WSReverse = 0;
  s.WSHidden = "GO TEAM";
  InstructionTexts texts = kTexts;
  texts[31] = "The leftover letters spell a phrase.";
  const auto lines = BuildActivityText(st, s, texts, Topic("Weather"));
  // Nothing is built: heading, directions and their empty line only.
  const std::string expected = texts[29] + " " + texts[33] + " " + texts[30] + " " + texts[31];
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.back(), "");
  std::string joined;
  // The loop skips the two heading lines and their empty line, stops before the final empty line,
  // and rejoins the wrapped pieces with spaces.
  for (size_t i = 3; i + 1 < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 79u);
    joined += (joined.empty() ? "" : " ") + lines[i];
  }
  EXPECT_EQ(joined, expected);
}

TEST(TextDirections, WordsUsedZeroGivesHeadingAndDirectionsOnly) {
  ActivityState st = CryptoState({"SUN", "RAIN"}, "NSUAIR");
  st.WordsUsed = 0;
  const auto lines = BuildActivityText(st, BaseSettings(), kTexts, Topic("Weather"));
  ASSERT_EQ(lines.size(), 5u);
  // Index 3 holds the crypto directions and nothing follows their empty line.
  EXPECT_EQ(lines[3], kTexts[6]);
  EXPECT_EQ(lines[4], "");
}

TEST(TextDirections, RemoveDirections) {
  ActivityState st;
  st.ActivityType = kMagicSquares;
  Settings s = BaseSettings();
  s.WSRemDir = 1;
  // With WSRemDir on and nothing built, only the three heading lines remain.
  EXPECT_EQ(BuildActivityText(st, s, kTexts, Topic("Weather")).size(), 3u);
}

// ---- Fill-in-the-blanks ----

ActivityState FillInState(const std::string& clue) {
  ActivityState st;
  st.ActivityType = kFillIn;
  st.ActivityWords = Items({"HURRICANE", "FOG"});  // longest 9
  st.ActivityClues = Items({clue, "Cloud at ground level"});
  st.WordsUsed = 2;
  return st;
}

TEST(TextFillIn, LongClueWrapsAtColumn18) {
  std::string clue;
  // Repeats numbered pieces until there are at least 100 characters, then cuts to exactly 100,
  // which may end in a space.
  for (int i = 0; clue.size() < 100; ++i) clue += "storm" + std::to_string(i) + " winds ";
  clue.resize(100);
  const auto lines = BuildActivityText(FillInState(clue), BaseSettings(), kTexts, Topic("W"));
  const int first = IndexOf(lines, kTexts[11]) + 2;
  ASSERT_GT(first, 1);
  const std::string& row = lines[static_cast<size_t>(first)];
  // A 12-underscore blank, two spaces and the number put the clue at index 17, leaving at most 61
  // characters, to column 78.
  EXPECT_EQ(row.substr(0, 17), std::string(12, '_') + "  1. ");
  std::string joined = row.substr(17);
  EXPECT_LE(joined.size(), 61u);
  size_t i = static_cast<size_t>(first) + 1;
  // Continuation lines start at index 17 with no leading space, and an empty line ends the clue;
  // rejoined, the pieces equal the clue without its trailing spaces.
  for (; !lines[i].empty(); ++i) {
    EXPECT_EQ(lines[i].substr(0, 17), std::string(17, ' '));
    EXPECT_NE(lines[i][17], ' ');
    EXPECT_LE(lines[i].size() - 17, 61u);
    joined += " " + lines[i].substr(17);
  }
  EXPECT_GT(i, static_cast<size_t>(first) + 1);  // it did wrap
  EXPECT_EQ(joined, clue.substr(0, clue.find_last_not_of(' ') + 1));
}

TEST(TextFillIn, AnswerColumnByFormAndHelp) {
  struct Case {
    int form;
    int help;
    std::string answer;
  } cases[] = {
      {1, 0, std::string(12, '_') + " "},
      {1, 1, "H" + std::string(12, '_')},
      {3, 1, "H" + std::string(12, '_')},
      {2, 1, "HURRICANE    "},
  };
  for (const auto& c : cases) {
    Settings s = BaseSettings();
    s.WhichForm = c.form;
    s.BlankHelp = c.help;
    const auto lines = BuildActivityText(FillInState("Big storm"), s, kTexts, Topic("W"));
    const int first = IndexOf(lines, kTexts[11]) + 2;
    EXPECT_EQ(lines[static_cast<size_t>(first)], c.answer + " 1. Big storm") << c.form << c.help;
  }
}

// ---- Crypto list ----

// Lines after the code table caption.
std::vector<std::string> CodeTable(const std::vector<std::string>& lines) {
  const int at = IndexOf(lines, kTexts[7]);
  // An empty result makes the comparisons fail instead of reading past the end.
  if (at < 0) return {};
  return {lines.begin() + at + 1, lines.end()};
}

// Indents by nine spaces and puts one space between letters: ABC gives nine spaces, then A B C.
std::string Spaced(const std::string& letters) {
  std::string row(9, ' ');
  for (size_t k = 0; k < letters.size(); ++k) {
    if (k > 0) row += ' ';
    row += letters[k];
  }
  return row;
}

TEST(TextCrypto, ThirtyLettersMakeBlocksOf25And5) {
  // Twenty-six letters and four single-byte letters past Z make thirty; the code is their reverse.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC0\xC1\xC2\xC3";
  const std::string code(letters.rbegin(), letters.rend());
  ActivityState st = CryptoState({letters}, code);
  ASSERT_EQ(st.CryptoLetters, letters);
  Settings s = BaseSettings();
  s.WhichForm = 2;
  const auto table = CodeTable(BuildActivityText(st, s, kTexts, Topic("W")));
  // Each block is an empty line, the kTexts[8] caption, its letters, an empty line, the kTexts[9]
  // caption and their codes: 25 letters first, then the last 5.
  const std::vector<std::string> expected = {
      "",
      kTexts[8], Spaced(letters.substr(0, 25)), "", kTexts[9], Spaced(code.substr(0, 25)),
      "",
      kTexts[8], Spaced(letters.substr(25)), "", kTexts[9], Spaced(code.substr(25)),
  };
  EXPECT_EQ(table, expected);
}

TEST(TextCrypto, SecondBlockNamesEveryLetterPastForty) {
  std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int c = 192; c <= 210; ++c) letters += static_cast<char>(c);
  ASSERT_EQ(letters.size(), 45u);
  std::string code = letters;
  std::rotate(code.begin(), code.begin() + 7, code.end());
  ActivityState st = CryptoState({"AB"}, code);
  Settings s = BaseSettings();
  s.WhichForm = 2;
  const auto table = CodeTable(BuildActivityText(st, s, kTexts, Topic("W")));
  // The table stays at two blocks of six lines, and the second block holds all twenty letters past
  // 25 in one row.
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[8], Spaced(letters.substr(25)));
  EXPECT_EQ(table[11], Spaced(code.substr(25)));
}

TEST(TextCrypto, RowLayout) {
  ActivityState st = CryptoState({"SUN", "RAIN"}, "NSUAIR");
  // Letters AINRSU, code NSUAIR: S->I, U->N, N->A, R->U, A->R, I->S.
  ASSERT_EQ(st.ActivityClues[1], "INA");
  Settings s = BaseSettings();
  s.CryptoHelp = 0;
  auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  int first = IndexOf(lines, kTexts[6]) + 2;
  // Longest word 4: "=" at column 10, the number at 11, the answer at 15.
  EXPECT_EQ(lines[static_cast<size_t>(first)], " 1. INA  = 1. _ _ _");
  EXPECT_EQ(lines[static_cast<size_t>(first) + 1], " 2. URSA = 2. _ _ _ _");
  s.WhichForm = 3;
  lines = BuildActivityText(st, s, kTexts, Topic("W"));
  EXPECT_EQ(lines[static_cast<size_t>(first) + 1], " 2. URSA = 2. RAIN");
}

// The answer rows and the plain-letter row of the student copy.
struct CryptoHelpView {
  std::vector<std::string> answers;
  std::string plainRow;
};

CryptoHelpView StudentHelp(const ActivityState& st, int help) {
  Settings s = BaseSettings();
  s.CryptoHelp = help;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  CryptoHelpView view;
  const int first = IndexOf(lines, kTexts[6]) + 2;
  // The answer part of a row starts at the longest word plus 10, index 14 for URSA, just after "2.
  // "; the plain-letter row is the form's last line.
  const size_t column = static_cast<size_t>(MaxWordLength(st) + 10);
  for (int i = 0; i < st.WordsUsed; ++i) {
    view.answers.push_back(lines[static_cast<size_t>(first + i)].substr(column));
  }
  view.plainRow = lines.back();
  return view;
}

TEST(TextCrypto, HelpLettersWithFewWords) {
  // One word: pair 3 has no second word to come from and gives no help.
  ActivityState one = CryptoState({"SUN"}, "UNS");
  EXPECT_EQ(StudentHelp(one, 3).answers, (std::vector<std::string>{"S U _"}));
  // Help 0 gives no letters at all.
  EXPECT_EQ(StudentHelp(one, 0).answers, (std::vector<std::string>{"_ _ _"}));

  // Word 2 starts with the code of pair 1, so pair 3 is word 2's second letter.
  ActivityState three = CryptoState({"SUN", "SAT", "TEA"}, "TNEAUS");
  auto view = StudentHelp(three, 3);
  EXPECT_EQ(view.answers, (std::vector<std::string>{"S U _", "S A _", "_ _ A"}));
  // Under the code letters A E N S T U: the help shows the plain letters of
  // the code letters of S, U and A.
  std::string expectedRow;
  for (char code : three.CryptoLetters) {
    // As the letters are distinct, find returns the loop's own position, so plain is the
    // CryptoCode entry at the same index as the code letter.
    const size_t p = three.CryptoLetters.find(code);
    const char plain = three.CryptoCode[p];
    expectedRow += (plain == 'S' || plain == 'U' || plain == 'A') ? plain : '_';
  }
  EXPECT_EQ(view.plainRow, Spaced(expectedRow));
  // Help 2 drops pair 3's letter A, so word 2 keeps only its S and word 3 shows nothing.
  EXPECT_EQ(StudentHelp(three, 2).answers, (std::vector<std::string>{"S U _", "S _ _", "_ _ _"}));
}

TEST(TextCrypto, UncodedCharacterIsNoHelpLetter) {
  // "4-H" codes as "  X"; the blanks of the digit and the hyphen give no help.
  ActivityState st = CryptoState({"4-H", "HAT"}, "THA");
  EXPECT_EQ(StudentHelp(st, 3).answers, (std::vector<std::string>{"_ _ H", "H _ _"}));
}

TEST(TextCrypto, NoLettersNoBody) {
  ActivityState st = CryptoState({"SUN"}, "UNS");
  // Without coded letters the body is dropped, leaving the heading, the directions and their empty
  // line: five lines.
  st.CryptoLetterCount = 0;
  const auto lines = BuildActivityText(st, BaseSettings(), kTexts, Topic("W"));
  EXPECT_EQ(lines.size(), 5u);
}

// ---- Magic squares ----

ActivityState MagicState(int n, std::vector<std::string> words) {
  ActivityState st;
  st.ActivityType = kMagicSquares;
  st.ActivityWords.assign(1, "");
  st.ActivityClues.assign(1, "");
  for (int i = 1; i <= n * n; ++i) {
    st.ActivityWords.push_back(i <= static_cast<int>(words.size()) ? words[static_cast<size_t>(i - 1)]
                                                                   : "W" + std::to_string(i));
    st.ActivityClues.push_back("Clue " + std::to_string(i));
    st.AnswerMap[static_cast<size_t>(i)] = i;
  }
  st.WordsUsed = n * n;
  return st;
}

TEST(TextMagic, WordTableOfFourColumns) {
  ActivityState st = MagicState(4, {"PRECIPITATIONS"});  // 14 letters: C = 18
  Settings s = BaseSettings();
  s.MagicSize = 4;
  s.WSRemDir = 1;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  ASSERT_GE(lines.size(), 11u);
  // Each table row is 80 columns with cell t at 18 * t, followed by an empty line. Words run down
  // the columns, A to D in the first and E to H in the second.
  auto expectRow = [&](size_t at, const std::vector<std::string>& cells) {
    std::string row(80, ' ');
    for (size_t t = 0; t < cells.size(); ++t) row.replace(t * 18, cells[t].size(), cells[t]);
    EXPECT_EQ(lines[at], row);
    EXPECT_EQ(lines[at + 1], "");
  };
  expectRow(3, {"A. PRECIPITATIONS", "E. W5", "I. W9", "M. W13"});
  expectRow(5, {"B. W2", "F. W6", "J. W10", "N. W14"});
  expectRow(9, {"D. W4", "H. W8", "L. W12", "P. W16"});
  // The clue list starts right after the last table row's empty line.
  EXPECT_EQ(lines[11], " 1. Clue 1");  // one clue column
}

TEST(TextMagic, ThirdColumnPastTheWidthIsNotCut) {
  ActivityState st = MagicState(3, {"THUNDERCLAPS"});  // C = 16: three columns at W 40
  Settings s = BaseSettings();
  s.TextLine = 40;
  s.MagicSize = 3;
  s.WSRemDir = 1;
  st.ActivityWords[7] = "WINDCHILLING";
  const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  // Word 7, G, heads the third column at 2 * 16 = 32 and runs whole to column 47, past the width
  // of 40.
  EXPECT_EQ(lines[3].substr(32), "G. WINDCHILLING");
}

TEST(TextMagic, SquareLabelsByFormAndHelp) {
  ActivityState st = MagicState(3, {});
  // Reverses the answers, so cell A's answer is 9 and cell I's is 1.
  for (int i = 1; i <= 9; ++i) st.AnswerMap[static_cast<size_t>(i)] = 10 - i;
  struct Case {
    int form;
    int help;
    std::string row1;  // label line of the first row of cells
    std::string row3;
  } cases[] = {
      {1, 0, "     |A=    |B=    |C=    |", "     |G=    |H=    |I=    |"},
      {1, 1, "     |A=    |B=8   |C=    |", "     |G=    |H=    |I=    |"},
      {3, 2, "     |A=    |B=8   |C=    |", "     |G=3   |H=    |I=    |"},
      {2, 0, "     |A=9   |B=8   |C=7   |", "     |G=3   |H=2   |I=1   |"},
  };
  for (const auto& c : cases) {
    Settings s = BaseSettings();
    s.MagicSize = 3;
    s.WhichForm = c.form;
    s.MagicHelp = c.help;
    const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
    const std::string border = "     +------+------+------+";
    // The square is the last 13 lines: a border, then four lines for each of three rows of cells,
    // the label line second and the last a border.
    ASSERT_EQ(lines[lines.size() - 13], border);
    EXPECT_EQ(lines[lines.size() - 11], c.row1) << c.form << c.help;
    EXPECT_EQ(lines[lines.size() - 3], c.row3) << c.form << c.help;
    EXPECT_EQ(lines.back(), border);
  }
}

// ---- Matching quiz ----

TEST(TextMatching, LabelsPastTwentySix) {
  ActivityState st;
  st.ActivityType = kMatching;
  st.ActivityWords.assign(1, "");
  st.ActivityClues.assign(1, "");
  for (int i = 1; i <= 28; ++i) {
    st.ActivityWords.push_back(i < 10 ? "W0" + std::to_string(i) : "W" + std::to_string(i));
    st.ActivityClues.push_back("clue " + std::to_string(i));
    // AnswerMap[i] = 29 - i, so word 1 answers clue 28 and word 2 clue 27; only two words show,
    // but all 28 clues are listed.
    st.AnswerMap[static_cast<size_t>(i)] = 29 - i;
  }
  st.WordsUsed = 2;
  st.MatchTotal = 28;
  Settings s = BaseSettings();
  s.ActExtra = 4;
  s.BodySpacing = 0;
  s.WSRemDir = 1;
  auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  // Longest word 3 and more than 26 clues: the clue column is 17.
  ASSERT_EQ(lines.size(), 3u + 28u);
  EXPECT_EQ(lines[3], "____ 1. W01  A. clue 1");
  EXPECT_EQ(lines[4], "____ 2. W02  B. clue 2");
  // Clue rows without a word start with 12 spaces. Labels are right-aligned in two places, and
  // after Z come AX and BX for clues 27 and 28.
  EXPECT_EQ(lines[5], std::string(12, ' ') + " C. clue 3");
  EXPECT_EQ(lines[29], std::string(12, ' ') + "AX. clue 27");
  EXPECT_EQ(lines[30], std::string(12, ' ') + "BX. clue 28");

  s.WhichForm = 2;
  lines = BuildActivityText(st, s, kTexts, Topic("W"));
  // The teacher copy writes the answer label where the blank was.
  EXPECT_EQ(lines[3], "BX   1. W01  A. clue 1");  // answer 28
  EXPECT_EQ(lines[4], "AX   2. W02  B. clue 2");

  // Without extra clues in the options only the word rows are listed.
  s.ActExtra = 0;
  // The heading and the two word rows.
  EXPECT_EQ(BuildActivityText(st, s, kTexts, Topic("W")).size(), 5u);
}

// ---- Word search clues ----

TEST(TextSearch, SevenCluesInThreeColumns) {
  ActivityState st;
  st.ActivityType = kSearchWords;
  st.ActivityExtra = Items({"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"});
  st.WordsUsed = 7;
  Settings s = BaseSettings();
  s.CWPClueCol = 3;
  s.WSTotalCols = 3;
  s.WSTotalRows = 3;
  s.BodySpacing = 0;
  s.WSRemDir = 1;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  ASSERT_EQ(lines.size(), 3u + 5u + 3u);
  auto row = [](const char* a, const char* b, const char* c) {
    std::string line(80, ' ');
    line.replace(0, std::strlen(a), a);
    line.replace(25, std::strlen(b), b);
    line.replace(51, std::strlen(c), c);
    return TrimEnd(line);
  };
  // Seven clues fill three columns of three rows, down each column first; columns start at 0, 25
  // and 51, and trailing spaces are trimmed.
  EXPECT_EQ(lines[8], row("ONE", "FOUR", "SEVEN"));
  EXPECT_EQ(lines[9], row("TWO", "FIVE", ""));
  EXPECT_EQ(lines[10], row("THREE", "SIX", ""));
}

TEST(TextSearch, ContinuationLinesAreIndentedWithinTheColumn) {
  ActivityState st;
  st.ActivityType = kSearchClues;
  st.ActivityExtra = Items({"A gust of wind that comes before a summer storm (4)", "Rain (4)"});
  st.WordsUsed = 2;
  Settings s = BaseSettings();
  s.CWPClueCol = 2;  // width 38
  s.WSTotalCols = 3;
  s.WSTotalRows = 3;
  s.BodySpacing = 0;
  s.WSRemDir = 1;
  const auto lines = BuildActivityText(st, s, kTexts, Topic("W"));
  // Pieces: two of the first clue, the second, one empty: two rows, the
  // second column at 80 div 2.
  ASSERT_EQ(lines.size(), 3u + 5u + 2u);
  EXPECT_EQ(lines[8], "A gust of wind that comes before a" + std::string(5, ' ') + "Rain (4)");
  // The continuation keeps two spaces of indent inside the first column, and the empty fourth
  // piece leaves the second row's second column blank.
  EXPECT_EQ(lines[9], "  summer storm (4)");
}

}  // namespace
}  // namespace lexi

namespace lexi {
namespace {

TEST(TextWords, NotationTagsAreDroppedFromWordsAsFromClues) {
  ActivityState st;
  st.ActivityType = kMatching;
  // Word 1 and clue 1 carry sub tags and word 2 a sup tag; the text form drops them, so
  // H<sub>2</sub>O shows as H2O.
  st.ActivityWords = {"", "H<sub>2</sub>O", "x<sup>2</sup>"};
  st.ActivityClues = {"", "water, H<sub>2</sub>O", "a square"};
  st.AnswerMap[1] = 1;
  st.AnswerMap[2] = 2;
  st.WordsUsed = st.MatchTotal = 2;
  Settings s = testing::BaseSettings();
  s.BodySpacing = 0;
  s.WSRemDir = 1;
  // The teacher form shows each row's answer letter where the blank was.
  s.WhichForm = 2;
  const auto lines = BuildActivityText(st, s, DefaultInstructionTexts(), testing::Topic("W"));
  ASSERT_EQ(lines.size(), 5u);
  // The longest word is three characters as shown, which sets the clue column.
  EXPECT_EQ(lines[3], "A    1. H2O A. water, H2O");
  EXPECT_EQ(lines[4], "B    2. x2  B. a square");
}

}  // namespace
}  // namespace lexi
