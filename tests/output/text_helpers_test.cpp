/*
 * Tests the plain-text line helpers and TextWrap, which returns the next line of a string and
 * leaves the unwrapped remainder in the same string, passed by reference. WrapAll drives TextWrap
 * to exhaustion, so the wrap tests compare whole line sequences. Together the cases fix the break
 * rules: how the width bounds a line, how an unbreakable word is cut, how very small widths behave
 * and which markup tags are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/page_frame.h"
#include "output/text_form.h"

namespace lexi {
namespace {

// Each TextWrap call must shorten text, or this loop never ends; TinyWidthStillProgresses relies
// on that.
std::vector<std::string> WrapAll(std::string text, int width) {
  std::vector<std::string> lines;
  while (!text.empty()) lines.push_back(TextWrap(text, width));
  return lines;
}

TEST(TextHelpers, LineBuilding) {
  EXPECT_EQ(PadRight("ab", '.', 5), "ab...");
  EXPECT_EQ(PadRight("abcdef", '.', 5), "abcdef");
  // Centring "ab" in 7 leaves 5 blanks: 2 go left and the odd one extra goes right.
  EXPECT_EQ(Centre("ab", 7), "  ab   ");
  EXPECT_EQ(Centre("", 4), "    ");
  EXPECT_EQ(Centre("abcdefgh", 5), "abcdefgh");
  EXPECT_EQ(TrimEnd("  a b  "), "  a b");
  EXPECT_EQ(BlankLine(3), "   ");
  // Insertion moves the rest right; nothing is overwritten.
  EXPECT_EQ(PutAt("abcd", "XY", 3), "abXYcd");
  // Positions are one-based: 3 inserts before the third character, and 5 on a 4-character string
  // appends.
  EXPECT_EQ(PutAt("abcd", "XY", 5), "abcdXY");
  // Past the end, the gap is filled with blanks; a position below one inserts at the front.
  EXPECT_EQ(PutAt("ab", "X", 5), "ab  X");
  EXPECT_EQ(PutAt("ab", "X", -3), "Xab");
}

TEST(TextHelpers, NumberLabel) {
  // Numbers are right-aligned in two columns before ". ", so three digits widen the label.
  EXPECT_EQ(NumberLabel(7), " 7. ");
  EXPECT_EQ(NumberLabel(12), "12. ");
  EXPECT_EQ(NumberLabel(123), "123. ");
}

TEST(TextWrap, ShortTextIsOneLine) {
  std::string rest = "Rain falls.   ";
  // The text is shorter than the width, so it is taken whole, with its trailing blanks dropped.
  EXPECT_EQ(TextWrap(rest, 11), "Rain falls.");
  EXPECT_TRUE(rest.empty());
}

TEST(TextWrap, BreaksAtBlanksBelowTheWidth) {
  // 100 characters: words of 9 letters and a blank.
  std::string clue;
  while (clue.size() < 100) clue += "abcdefghi ";
  clue.resize(99);
  clue += "z";
  ASSERT_EQ(clue.size(), 100u);
  const auto lines = WrapAll(clue, 62);
  ASSERT_EQ(lines.size(), 2u);
  // Six words are 6 × 9 + 5 blanks = 59; a seventh would reach 69, past the 61 allowed.
  EXPECT_EQ(lines[0].size(), 59u);  // six words; the seventh would end at 69
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(l.size(), 61u);
    EXPECT_NE(l.front(), ' ');
    EXPECT_NE(l.back(), ' ');
    // Each break removes exactly one blank, so rejoining with single blanks must rebuild the
    // input.
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, clue);
}

TEST(TextWrap, LineOfExactlyTheWidthNeedsABreak) {
  // A prefix of width characters does not fit: the line stops one word earlier.
  std::string rest = "abcd efgh ijkl";
  EXPECT_EQ(TextWrap(rest, 9), "abcd");
  EXPECT_EQ(rest, "efgh ijkl");
  // A remainder that fits whole may fill the width exactly; only a line that needs a break must
  // stay shorter.
  EXPECT_EQ(TextWrap(rest, 9), "efgh ijkl");
}

TEST(TextWrap, LongWordIsCutAfterWidthMinusOne) {
  EXPECT_EQ(WrapAll("ABCDEFGHIJKL", 5), (std::vector<std::string>{"ABCD", "EFGH", "IJKL"}));
  // Width 4 cuts "ABC" and then "DEF"; the rest, "G HI", is 4 long and fits whole.
  EXPECT_EQ(WrapAll("ABCDEFG HI", 4), (std::vector<std::string>{"ABC", "DEF", "G HI"}));
  // Leading blanks of a cut rest stay.
  EXPECT_EQ(WrapAll("  ABCDEFG", 4), (std::vector<std::string>{"  A", "BCD", "EFG"}));
}

TEST(TextWrap, TinyWidthStillProgresses) {
  // Even at width zero or below, each call removes at least one character, so WrapAll ends.
  EXPECT_EQ(WrapAll("ABC", 0), (std::vector<std::string>{"A", "BC"}));
  EXPECT_EQ(WrapAll("ABCDE", -7), (std::vector<std::string>{"A", "B", "C", "DE"}));
}

TEST(TextWrap, MarkupTags) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"<sub>2</sub> is a subscript", "<sub>2</sub> is a subscript"},
      {"H<sub>2</sub>O and CO<sub>2</sub>", "H2O and CO2"},
      {"x<sup>2</sup> plus y<sup>2</sup>", "x2 plus y2"},
      {"<sup>3</sup>He and H<sub>2</sub>", "<sup>3</sup>He and H2"},
      {"<sub>a</sub> then <sub>b</sub>", "<sub>a</sub> then <sub>b</sub>"},
      {"a<sub>b", "ab"},
  };
  for (const auto& c : cases) {
    std::string rest = c.text;
    // Width 80 exceeds every case, so each yields one line and only tag handling is tested.
    EXPECT_EQ(TextWrap(rest, 80), c.line) << c.text;
  }
}

}  // namespace
}  // namespace lexi
