#include "text/text.h"

#include <gtest/gtest.h>

namespace lexi {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTripThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const auto utf8 = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  const auto back = Utf8ToCp1252(utf8);
  EXPECT_EQ(back.text, all);
  EXPECT_EQ(back.unmappable, 0);
}

TEST(Cp1252, KnownCharactersConvert) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\u00E9");
  EXPECT_EQ(Utf8ToCp1252("\u0153uvre").text, "\x9Cuvre");
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarksAndAreCounted) {
  const auto r = Utf8ToCp1252("a\u4E2Db\u03A9");
  EXPECT_EQ(r.text, "a?b?");
  EXPECT_EQ(r.unmappable, 2);
  const auto bad = Utf8ToCp1252("x\xFFy");  // not UTF-8 at all
  EXPECT_EQ(bad.text, "x?y");
  EXPECT_EQ(bad.unmappable, 1);
}

TEST(Cp1252, Utf8Detection) {
  EXPECT_FALSE(LooksLikeUtf8("plain ascii"));
  EXPECT_TRUE(LooksLikeUtf8("d\u00E9j\u00E0"));
  EXPECT_FALSE(LooksLikeUtf8("d\xE9j\xE0"));  // Windows-1252 bytes
}

TEST(CaseMapping, CoversTheWholeCodePage) {
  struct Pair {
    const char* lower;
    const char* upper;
  };
  const Pair pairs[] = {{"a", "A"},        {"\xE9", "\xC9"} /* é É */, {"\x9C", "\x8C"} /* œ Œ */,
                        {"\x9A", "\x8A"} /* š Š */, {"\xFF", "\x9F"} /* ÿ Ÿ */,
                        {"\x9E", "\x8E"} /* ž Ž */, {"\xFE", "\xDE"} /* þ Þ */};
  for (const auto& p : pairs) {
    EXPECT_EQ(UpperCase(p.lower), p.upper) << p.lower;
    EXPECT_EQ(LowerCase(p.upper), p.lower) << p.upper;
  }
  // Signs without a case partner stay: ÷ × ß µ and digits.
  EXPECT_EQ(UpperCase("\xF7\xDF\xB5" "1"), "\xF7\xDF\xB5" "1");
  EXPECT_EQ(LowerCase("\xD7"), "\xD7");
  EXPECT_EQ(AsciiUpperCase("go, t\xE9" "am"), "GO, T\xE9" "AM");
}

TEST(Trimming, RemovesBlanksAndControlCharactersAtBothEnds) {
  EXPECT_EQ(Trim(" \t\r\n cat \x01\x1F "), "cat");
  EXPECT_EQ(Trim("a small pet"), "a small pet");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x \t"), "  x");
  EXPECT_EQ(TrimEndBlanks("x \t  "), "x \t");
}

}  // namespace
}  // namespace lexi
