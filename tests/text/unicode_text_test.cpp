#include "text/unicode_text.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "single_byte_reference.h"

namespace lexi {
namespace {

using single_byte::Cp1252Result;
using single_byte::Cp1252ToUtf8;
using single_byte::LowerCase;
using single_byte::UpperCase;
using single_byte::Utf8ToCp1252;

using Clusters = std::vector<std::string_view>;

std::string Utf8(char32_t cp) {
  std::string s;
  single_byte::AppendUtf8(s, cp);
  return s;
}

std::string Joined(const Clusters& clusters) {
  std::string out;
  for (auto c : clusters) out.append(c);
  return out;
}

TEST(Nfc, ComposesWhatCanBeComposedAndLeavesTheRest) {
  struct Case {
    const char* in;
    const char* nfc;
  };
  const Case cases[] = {
      {"Tie\u0302\u0301ng Vie\u0323\u0302t", "Ti\u1EBFng Vi\u1EC7t"},  // Vietnamese
      {"Z\u0307o\u0301\u0142w", "\u017B\u00F3\u0142w"},                // Polish żółw
      {"\u1112\u1161\u11AB\u1100\u1173\u11AF", "\uD55C\uAE00"},        // Hangul jamo
      {"\u03AC\u03BB\u03C6\u03B1", "\u03AC\u03BB\u03C6\u03B1"},        // already NFC
      {"g\u0303", "g\u0303"},  // no precomposed form: stays two code points
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    const NfcText r = ToNfc(c.in);
    EXPECT_EQ(r.text, c.nfc) << c.in;
    EXPECT_EQ(r.replaced, 0);
    EXPECT_TRUE(IsNfc(r.text)) << c.in;
  }
  EXPECT_FALSE(IsNfc("e\u0301"));
}

TEST(Nfc, InvalidUtf8BecomesReplacementCharactersThatAreCounted) {
  struct Case {
    const char* in;
    const char* out;
    int replaced;
  };
  // One U+FFFD per maximal ill-formed part, as Unicode recommends.
  const Case cases[] = {
      {"a\xFF"
       "b",
       "a\uFFFD"
       "b",
       1},
      {"\xE2\x82", "\uFFFD", 1},                  // truncated euro sign
      {"\xC0\xAF", "\uFFFD\uFFFD", 2},            // overlong
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", 3},  // encoded surrogate
      {"e\xFF\xCC\x81", "e\uFFFD\u0301", 1},      // the mark no longer reaches the e
  };
  for (const auto& c : cases) {
    const NfcText r = ToNfc(c.in);
    EXPECT_EQ(r.text, c.out) << c.in;
    EXPECT_EQ(r.replaced, c.replaced) << c.in;
    EXPECT_FALSE(IsNfc(c.in));
  }
}

TEST(Graphemes, SplitIntoUserPerceivedCharacters) {
  struct Case {
    const char* text;
    Clusters clusters;
  };
  const Case cases[] = {
      {"caf\u00E9", {"c", "a", "f", "\u00E9"}},
      {"cafe\u0301", {"c", "a", "f", "e\u0301"}},
      {"Vi\u1EC7t", {"V", "i", "\u1EC7", "t"}},
      {"\u1112\u1161\u11AB\u1100\u1173\u11AF", {"\u1112\u1161\u11AB", "\u1100\u1173\u11AF"}},
      {"\uD55C\uAE00", {"\uD55C", "\uAE00"}},
      {"\u0915\u093F\u0924\u093E\u092C", {"\u0915\u093F", "\u0924\u093E", "\u092C"}},  // किताब
      {"\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD", {"\u0BA4", "\u0BAE\u0BBF", "\u0BB4\u0BCD"}},  // தமிழ்
      {"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD",  // שָׁלוֹם with points
       {"\u05E9\u05C1\u05B8", "\u05DC", "\u05D5\u05B9", "\u05DD"}},
      {"\u0645\u064E\u0631\u0652", {"\u0645\u064E", "\u0631\u0652"}},  // Arabic with harakat
      {"\u306D\u3053\u732B", {"\u306D", "\u3053", "\u732B"}},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
      {"\U0001F44D\U0001F3FD!", {"\U0001F44D\U0001F3FD", "!"}},  // skin tone
      {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA",
       {"\U0001F1EB\U0001F1F7", "\U0001F1E9\U0001F1EA"}},
      {"1\uFE0F\u20E3", {"1\uFE0F\u20E3"}},  // keycap
      {"a\r\nb", {"a", "\r\n", "b"}},
      {"a\xFF"
       "b",
       {"a", "\xFF", "b"}},  // invalid bytes are kept, never dropped
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Graphemes(c.text), c.clusters) << c.text;
    EXPECT_EQ(GraphemeCount(c.text), static_cast<int>(c.clusters.size())) << c.text;
  }
}

// Text of characters that never join a neighbour is split without ICU's
// rules; it must agree with them. A Hangul syllable at the end sends the same
// text through ICU.
TEST(Graphemes, TheShortcutForCharactersThatStandAloneAgreesWithIcu) {
  std::string text = "x\r\ny\r\r\n\n";
  for (char32_t cp = 1; cp < 0x20000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const auto gcb = u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_GRAPHEME_CLUSTER_BREAK);
    if (gcb == U_GCB_OTHER || gcb == U_GCB_CONTROL || gcb == U_GCB_CR || gcb == U_GCB_LF)
      text += Utf8(cp);
  }
  const Clusters fast = Graphemes(text);
  const std::string throughIcu = text + "\uD55C";
  Clusters icu = Graphemes(throughIcu);
  ASSERT_EQ(icu.back(), "\uD55C");
  icu.pop_back();
  EXPECT_TRUE(fast == icu);  // not EXPECT_EQ: the text is too long to print
  EXPECT_EQ(Joined(fast), text);
}

TEST(Graphemes, FirstAndAtCountClustersNotBytes) {
  const std::string word = "\U0001F44D\U0001F3FDcafe\u0301\U0001F1EB\U0001F1F7";
  EXPECT_EQ(FirstGraphemes(word, 0), "");
  EXPECT_EQ(FirstGraphemes(word, 1), "\U0001F44D\U0001F3FD");
  EXPECT_EQ(FirstGraphemes(word, 5), "\U0001F44D\U0001F3FDcafe\u0301");
  EXPECT_EQ(FirstGraphemes(word, 99), word);
  EXPECT_EQ(GraphemeAt(word, 4), "e\u0301");
  EXPECT_EQ(GraphemeAt(word, 5), "\U0001F1EB\U0001F1F7");
  EXPECT_EQ(GraphemeAt(word, 6), "");
  EXPECT_EQ(GraphemeAt(word, -1), "");
  EXPECT_EQ(FirstGraphemes("abc", 2), "ab");
}

// Every Windows-1252 character, alone and all together, is cased exactly as
// the single-byte tables case it.
TEST(CaseMapping, AgreesWithTheSingleByteTablesOnAllOfWindows1252) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    all += one;
    EXPECT_EQ(ToUpper(Cp1252ToUtf8(one)), Cp1252ToUtf8(UpperCase(one))) << "byte " << b;
    EXPECT_EQ(ToLower(Cp1252ToUtf8(one)), Cp1252ToUtf8(LowerCase(one))) << "byte " << b;
  }
  EXPECT_EQ(ToUpper(Cp1252ToUtf8(all)), Cp1252ToUtf8(UpperCase(all)));
  EXPECT_EQ(ToLower(Cp1252ToUtf8(all)), Cp1252ToUtf8(LowerCase(all)));
}

TEST(CaseMapping, LowerCaseForReadingFollowsTheLanguage) {
  struct Case {
    const char* text;
    const char* language;
    const char* lower;
  };
  const Case cases[] = {
      {"ISTANBUL \u0130ZM\u0130R", "tr_TR", "\u0131stanbul izmir"},
      {"ISTANBUL", "az", "\u0131stanbul"},
      {"ISTANBUL", "en_US", "istanbul"},
      {"\u03A3\u039F\u03A6\u039F\u03A3 \u03A3", "el_GR", "\u03C3\u03BF\u03C6\u03BF\u03C2 \u03C3"},
      {"\u03A3\u039F\u03A6\u039F\u03A3", "", "\u03C3\u03BF\u03C6\u03BF\u03C2"},
      {"CAF\u00C9 H<SUB>2</SUB>O", "fr", "caf\u00E9 h<sub>2</sub>o"},
      {"", "tr", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLowerIn(c.text, c.language), c.lower) << c.text;
}

TEST(CaseMapping, FollowsUnicodeBeyondWindows1252) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  const Case both[] = {
      {"\u03B1\u03B2\u03B3 \u03AC\u03B8\u03B7\u03BD\u03B1",
       "\u0391\u0392\u0393 \u0386\u0398\u0397\u039D\u0391"},
      {"\u0451\u043B\u043A\u0430", "\u0401\u041B\u041A\u0410"},      // ёлка
      {"za\u017C\u00F3\u0142\u0107", "ZA\u017B\u00D3\u0141\u0106"},  // zażółć
      {"vi\u1EC7t", "VI\u1EC6T"},
      {"\u0570\u0561\u0575", "\u0540\u0531\u0545"},  // Armenian
      {"\u05E9\u05DC\u05D5\u05DD \u732B \U0001F44D", "\u05E9\u05DC\u05D5\u05DD \u732B \U0001F44D"},
  };
  for (const auto& c : both) {
    EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
    EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
  }
  // Simple and locale-free: one code point each, no Turkish dotted I, no SS.
  EXPECT_EQ(ToUpper("\u0131i\u00DF\u03C2"), "II\u00DF\u03A3");
  EXPECT_EQ(ToLower("I\u0130"), "ii");
  EXPECT_EQ(ToLower("\u03A3\u039F\u03A6\u0399\u0391"), "\u03C3\u03BF\u03C6\u03B9\u03B1");
  EXPECT_EQ(ToUpper("a\xFF"
                    "b"),
            "A\xFF"
            "B");  // invalid bytes pass through
  // The result stays in form C: w + ring above composes to one character.
  EXPECT_EQ(ToLower("W\u030A"), "\u1E98");
  EXPECT_EQ(ToUpper("\u1E98"), "\u1E98");  // no capital of its own
}

// Letter puzzles write Greek capitals as Greek print does, without accents,
// so ά and α are one letter; every other text is cased exactly as ToUpper
// cases it, Windows-1252 included.
TEST(CaseMapping, PuzzleCapitalsDropGreekAccentsAndNothingElse) {
  struct Case {
    const char* text;
    const char* upper;
  };
  const Case cases[] = {
      {"άθηνα", "ΑΘΗΝΑ"},  // αθηνα, no tonos
      {"Άθήνα", "ΑΘΗΝΑ"},  // Αθήνα
      {"όρος", "ΟΡΟΣ"},              // όρος
      {"πρωϊνό", "ΠΡΩΪΝΟ"},  // dialytika stays
      {"άβ", "ΑΒ"},  // a combining accent goes too
      {"café άλφα", "CAFÉ ΑΛΦΑ"},  // Latin keeps its accent
      {"straße τά", "STRAßE ΤΑ"},  // ß keeps its simple case
      {"việt", "VIỆT"},
      {"ёлка", "ЁЛКА"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToPuzzleUpper(c.text), c.upper) << c.text;
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(ToPuzzleUpper(Cp1252ToUtf8(all)), ToUpper(Cp1252ToUtf8(all)));
  EXPECT_EQ(ToPuzzleUpper("a\xFFά"), "A\xFFΑ");  // invalid bytes pass through
}

TEST(Cp1252Codec, EveryByteDecodesAsTheSingleByteTableSaysAndRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    all += one;
    EXPECT_EQ(DecodeCp1252(one), Cp1252ToUtf8(one)) << "byte " << b;
    const Cp1252Encoding back = EncodeCp1252(DecodeCp1252(one));
    EXPECT_EQ(back.bytes, one) << "byte " << b;
    EXPECT_TRUE(back.fits()) << "byte " << b;
  }
  EXPECT_EQ(DecodeCp1252(all), Cp1252ToUtf8(all));
  EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)).bytes, all);
  EXPECT_TRUE(FitsCp1252(DecodeCp1252(all)));
}

// For well-formed text the encoder and the single-byte one agree on every
// Basic Multilingual Plane character and a few beyond it.
TEST(Cp1252Codec, EncodingAgreesWithTheSingleByteTableOnTheWholeBmp) {
  std::string text;
  for (char32_t cp = 1; cp < 0x10000; ++cp)
    if (cp < 0xD800 || cp > 0xDFFF) text += Utf8(cp);
  text += "\U0001F600\U00010348";
  const Cp1252Encoding now = EncodeCp1252(text);
  const Cp1252Result before = Utf8ToCp1252(text);
  ASSERT_EQ(now.bytes.size(), before.text.size());
  const auto diff = std::mismatch(now.bytes.begin(), now.bytes.end(), before.text.begin());
  EXPECT_TRUE(diff.first == now.bytes.end())
      << "first difference at character " << diff.first - now.bytes.begin();
  EXPECT_EQ(now.misfits, before.unmappable);
}

TEST(Cp1252Codec, NamesTheFirstCharacterThatDoesNotFit) {
  struct Case {
    const char* utf8;
    const char* bytes;
    int misfits;
    const char* first;
    char32_t firstCodePoint;
  };
  const Case cases[] = {
      {"\u0153uvre \u20AC5",
       "\x9Cuvre \x80"
       "5",
       0, "", 0},
      {"\u03A9mega", "?mega", 1, "\u03A9", 0x3A9},
      {"caf\u00E9 cafe\u0301", "caf\xE9 cafe?", 1, "e\u0301", 0x301},  // a mark names its letter
      {"\u0141\u00F3d\u017A",
       "?\xF3"
       "d?",
       2, "\u0141", 0x141},
      {"\uFF21", "?", 1, "\uFF21", 0xFF21},  // fullwidth A: no best-fit guess
      {"\U0001F468\u200D\U0001F469 ok", "??? ok", 3, "\U0001F468\u200D\U0001F469", 0x1F468},
      {"a\xFF"
       "b",
       "a?b", 1, "\uFFFD", 0xFFFD},
  };
  for (const auto& c : cases) {
    const Cp1252Encoding r = EncodeCp1252(c.utf8);
    EXPECT_EQ(r.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(r.misfits, c.misfits) << c.utf8;
    EXPECT_EQ(r.fits(), c.misfits == 0) << c.utf8;
    EXPECT_EQ(FitsCp1252(c.utf8), c.misfits == 0) << c.utf8;
    EXPECT_EQ(r.firstMisfit, c.first) << c.utf8;
    EXPECT_EQ(r.firstMisfitCodePoint, c.firstCodePoint) << c.utf8;
  }
}

TEST(Utf8Checks, ValidityAndTheLookOfUtf8) {
  struct Case {
    const char* bytes;
    bool valid;
    bool looksUtf8;
  };
  const Case cases[] = {
      {"plain ascii", true, false},        {"d\u00E9j\u00E0", true, true},
      {"d\xE9j\xE0", false, false},        // Windows-1252 bytes
      {"\xC3\xA9\xC3", false, false},      // cut short
      {"\xED\xA0\x80", false, false},      // a surrogate
      {"\xF0\x9F\x98\x80", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(LooksLikeUtf8(c.bytes), c.looksUtf8) << c.bytes;
  }
}

TEST(CodeOrder, WindowsCodesFirstThenCodePoints) {
  // Each text sorts before the next.
  const char* ordered[] = {
      "",        "Banana",   "Bananas",  "apple",   "cherry",
      "\u20AC",  // 0x80
      "\u0152uvre",  // 0x8C
      "\u017D",  // 0x8E
      "\u00C0",  // 0xC0
      "\u00E9t\u00E9", "\u00FF",  // 0xFF
      "\u0100",  // beyond Windows-1252: after every character it holds
      "\u03A9",  "\U0001F600",
  };
  const int n = static_cast<int>(std::size(ordered));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      EXPECT_EQ(CodeOrderLess(ordered[i], ordered[j]), i < j) << i << " " << j;
    }
  }
  // Past a common start, within a character of several bytes.
  EXPECT_TRUE(CodeOrderLess("x\u00E9", "x\u00E9a"));
  EXPECT_TRUE(CodeOrderLess("x\u0152", "x\u00C0"));
  EXPECT_TRUE(CodeOrderLess("\u03B1\u03B2", "\u03B1\u03B3"));
}

TEST(OtherCharsets, ConvertBothWaysAndRefuseWhatDoesNotFit) {
  std::string bytes, back;
  ASSERT_TRUE(EncodeInCharset("ISO-8859-7", "\u03A9\u03BC\u03B5\u03B3\u03B1", bytes));
  EXPECT_EQ(bytes, "\xD9\xEC\xE5\xE3\xE1");
  ASSERT_TRUE(DecodeFromCharset("ISO-8859-7", bytes, back));
  EXPECT_EQ(back, "\u03A9\u03BC\u03B5\u03B3\u03B1");
  ASSERT_TRUE(EncodeInCharset("UTF-8", "caf\u00E9", bytes));
  EXPECT_EQ(bytes, "caf\u00E9");
  EXPECT_FALSE(EncodeInCharset("ISO8859-1", "\u03A9", bytes));
  EXPECT_FALSE(EncodeInCharset("no-such-charset", "a", bytes));
  EXPECT_FALSE(DecodeFromCharset("no-such-charset", "a", back));
}

}  // namespace
}  // namespace lexi
