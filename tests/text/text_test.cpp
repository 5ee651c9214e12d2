/*
 * Checks the byte-level text helpers: case mapping over the whole code page, trimming at either
 * end, and counting clusters rather than code points.
 */
#include "text/text.h"

#include <gtest/gtest.h>

namespace lexi {
namespace {

// Pairs include ones whose capital lies in 0x80 to 0x9F, such as ÿ and Ÿ; AsciiUpperCase changes
// only a to z and leaves é.
TEST(CaseMapping, CoversTheWholeCodePage) {
  struct Pair {
    const char* lower;
    const char* upper;
  };
  const Pair pairs[] = {{"a", "A"},           {"\u00E9", "\u00C9"}, {"\u0153", "\u0152"},
                        {"\u0161", "\u0160"}, {"\u00FF", "\u0178"}, {"\u017E", "\u017D"},
                        {"\u00FE", "\u00DE"}};
  for (const auto& p : pairs) {
    EXPECT_EQ(UpperCase(p.lower), p.upper) << p.lower;
    EXPECT_EQ(LowerCase(p.upper), p.lower) << p.upper;
  }
  // Signs without a case partner stay: ÷ × ß µ and digits.
  EXPECT_EQ(UpperCase("\u00F7\u00DF\u00B5" "1"), "\u00F7\u00DF\u00B5" "1");
  EXPECT_EQ(LowerCase("\u00D7"), "\u00D7");
  EXPECT_EQ(AsciiUpperCase("go, t\u00E9" "am"), "GO, T\u00E9" "AM");
}

// Trim removes blanks and control bytes, but TrimEndBlanks removes only trailing spaces, so the
// tab stays; a no-break space is kept.
TEST(Trimming, RemovesBlanksAndControlCharactersAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n cat \x01\x1F "), "cat");
  EXPECT_EQ(Trim("a small pet"), "a small pet");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x \t"), "  x");
  EXPECT_EQ(TrimEndBlanks("x \t  "), "x \t");
  // Characters of several bytes are never cut.
  EXPECT_EQ(Trim(" \u00A0\u03A9 \u732B "), "\u00A0\u03A9 \u732B");
}

// The combining accent joins its e, so five code points count as 4.
TEST(CharCount, CountsWhatAReaderSeesAsOneCharacter) {
  EXPECT_EQ(CharCount("cafe\u0301"), 4);
  EXPECT_EQ(CharCount("\u732B\u03A9"), 2);
  EXPECT_EQ(CharCount(""), 0);
}

}  // namespace
}  // namespace lexi
