/*
 * Checks how puzzle words become letters: which characters plain and word-search text keep, how
 * letters are counted per script, and which alphabets FillAlphabet and CryptoAlphabet build from a
 * word list. Expected alphabets are written as one string and split into grapheme clusters by a
 * local helper, so they can be compared with the function's vector of clusters. Alphabets are
 * compared with the word list read forwards and backwards, to check that word order does not
 * change them.
 */
#include "text/letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/unicode_text.h"

namespace lexi {
namespace {

using Words = std::vector<std::string>;

// Splits the text with Graphemes, so a cluster of several code points stays one entry; for
// example, a Hindi consonant and its vowel sign make one letter, not two.
std::vector<std::string> Each(std::string_view text) {
  std::vector<std::string> out;
  for (auto g : Graphemes(text)) out.emplace_back(g);
  return out;
}

// Looks for an exact cluster string with a linear search; used for the letters an alphabet must
// hold or must lack.
bool Has(const Alphabet& a, std::string_view letter) {
  return std::find(a.letters.begin(), a.letters.end(), letter) != a.letters.end();
}

// Plain text drops only the exact lower-case sub and sup tags; word-search text also drops blanks,
// hyphens, apostrophes, punctuation and invisible separators, but keeps digits, symbols and emoji
// joiners.
TEST(PuzzleLetters, TagsGoFromEveryWordAndWordSearchesDropSeparators) {
  struct Case {
    const char* word;
    const char* plain;
    const char* search;
  };
  const Case cases[] = {
      {"H<sub>2</sub>O", "H2O", "H2O"},
      {"<sup>14</sup>C", "14C", "14C"},  // a tag at the start goes too
      {"x<sup>2", "x2", "x2"},
      {"<SUB>2", "<SUB>2", "<SUB>2"},  // tags are matched exactly
      {"LIGHT-YEAR", "LIGHT-YEAR", "LIGHTYEAR"},
      {"O'NEIL \u2019T", "O'NEIL \u2019T", "ONEILT"},
      {"\u00BFQU\u00C9?", "\u00BFQU\u00C9?", "QU\u00C9"},
      {"ROCK & ROLL", "ROCK & ROLL", "ROCKROLL"},
      {"C++ 100\u00B0C $5", "C++ 100\u00B0C $5", "C++100\u00B0C$5"},  // symbols and digits stay
      {"A\u00A0B\u00ADC\u200BD", "A\u00A0B\u00ADC\u200BD", "ABCD"},   // invisible separators
      {"\u05D1\u05D9\u05EA\u05BE\u05E1\u05E4\u05E8", "\u05D1\u05D9\u05EA\u05BE\u05E1\u05E4\u05E8",
       "\u05D1\u05D9\u05EA\u05E1\u05E4\u05E8"},  // Hebrew maqaf
      {"\u30B3\u30FC\u30D2\u30FC\u30FB\u30AB\u30C3\u30D7",
       "\u30B3\u30FC\u30D2\u30FC\u30FB\u30AB\u30C3\u30D7",
       "\u30B3\u30FC\u30D2\u30FC\u30AB\u30C3\u30D7"},  // katakana middle dot
      {"I \u2764\uFE0F NY \U0001F468\u200D\U0001F469",
       "I \u2764\uFE0F NY \U0001F468\u200D\U0001F469",
       "I\u2764\uFE0FNY\U0001F468\u200D\U0001F469"},  // joiners inside emoji stay
  };
  // Each input is checked with both functions, and the word is printed when either fails.
  for (const auto& c : cases) {
    EXPECT_EQ(PlainLetters(c.word), c.plain) << c.word;
    EXPECT_EQ(WordSearchLetters(c.word), c.search) << c.word;
  }
}

// Shares come most letters first, and ties go by script code, so Hira sorts before Kana at 4
// letters each; the digits and the long-vowel mark add no share.
TEST(Scripts, CountLettersPerScriptMostFirst) {
  const Words japanese = {"\u3072\u3089\u304C\u306A", "\u6F22\u5B57", "\u30AB\u30BF\u30AB\u30CA",
                          "\u30FC123"};
  const auto shares = ScriptsOf(japanese);
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0].script, "Hira");  // ties go by code
  EXPECT_EQ(shares[0].letters, 4);
  EXPECT_EQ(shares[1].script, "Kana");
  EXPECT_EQ(shares[1].letters, 4);  // the shared long-vowel mark counts for none
  EXPECT_EQ(shares[2].script, "Hani");
  EXPECT_EQ(shares[2].letters, 2);

  // Six Cyrillic letters outweigh the two Latin ones, so the script with the most letters wins.
  EXPECT_EQ(DominantScript("\u041F\u0440\u0438\u0432\u0435\u0442 OK"), "Cyrl");
  EXPECT_EQ(DominantScript("H<sub>2</sub>O"), "Latn");
  EXPECT_EQ(DominantScript("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"), "Hebr");
  EXPECT_EQ(DominantScript("\u0645\u0631\u062D\u0628\u0627"), "Arab");
  EXPECT_EQ(DominantScript("\uD55C\uAD6D\uC5B4"), "Hang");
  // With no letters at all, the result is the empty string, not a script code.
  EXPECT_EQ(DominantScript("123 \U0001F44D"), "");
  EXPECT_TRUE(ScriptsOf(Words{}).empty());
}

// A list whose characters all fit Windows-1252 gets the 21 ASCII consonants and latinAsToday set;
// the empty list and a digits-only list get the same.
TEST(FillAlphabet, Windows1252ListsFillFromTheTwentyOneConsonants) {
  for (const Words& words :
       {Words{"CAT", "\u00C9COLE", "NA\u00CFVE", "\u0152UVRE", "H2O"}, Words{}, Words{"123"}}) {
    const Alphabet a = FillAlphabet(words);
    EXPECT_TRUE(a.latinAsToday);
    EXPECT_EQ(a.letters, Each("BCDFGHJKLMNPQRSTVWXYZ"));
  }
}

// Once a character lies outside Windows-1252, latinAsToday is false and letters are sorted by code
// point. Latin lists get the consonants plus the non-ASCII letters used, but not the ASCII vowels
// used (Polish A, Vietnamese I). Mixed scripts get only the letters used, and repeated CJK
// characters appear once.
TEST(FillAlphabet, ListsBeyondWindows1252FillFromTheirLettersInCodePointOrder) {
  struct Case {
    const char* name;
    Words words;
    const char* letters;  // the alphabet, one cluster after the other
  };
  const Case cases[] = {
      // Latin: the consonants, and the other letters the words use.
      {"Polish",
       {"\u0141\u00D3D\u0179", "ZA\u017B\u00D3\u0141\u0106"},
       "BCDFGHJKLMNPQRSTVWXYZ\u00D3\u0106\u0141\u0179\u017B"},
      {"Vietnamese", {"VI\u1EC6T", "\u01AF\u01A0"}, "BCDFGHJKLMNPQRSTVWXYZ\u01A0\u01AF\u1EC6"},
      {"Latin with an emoji", {"CAT\U0001F431"}, "BCDFGHJKLMNPQRSTVWXYZ"},
      // Chinese, Japanese, Korean: the characters of the words.
      {"Japanese", {"\u306D\u3053", "\u732B", "\u3053\u306D\u3053"}, "\u3053\u306D\u732B"},
      {"Korean", {"\uD55C\uAD6D", "\uD559\uAD50"}, "\uAD50\uAD6D\uD559\uD55C"},
      {"Chinese", {"\u4E2D\u6587"}, "\u4E2D\u6587"},
      // Mixed scripts: the letters used, whatever their script.
      {"Greek and Latin", {"\u0391\u039B\u03A6\u0391", "ALPHA"}, "AHLP\u0391\u039B\u03A6"},
      // No letters at all: what the words hold.
      {"Emoji", {"\U0001F431\U0001F436", "\U0001F431"}, "\U0001F431\U0001F436"},
  };
  for (const auto& c : cases) {
    const Alphabet a = FillAlphabet(c.words);
    EXPECT_FALSE(a.latinAsToday) << c.name;
    EXPECT_EQ(a.letters, Each(c.letters)) << c.name;
    // The reversed list must give the same letters, so the result cannot depend on the order of
    // the words.
    Words reversed(c.words.rbegin(), c.words.rend());
    EXPECT_EQ(FillAlphabet(reversed).letters, a.letters) << c.name << ": order of words";
  }
}

// For Greek, Cyrillic, Hebrew and Arabic, the whole language alphabet is filled in, plus any
// letters the words use beyond it. Every letter must be of the expected script and upper case, and
// points, harakat and archaic forms must be left out.
TEST(FillAlphabet, AlphabeticScriptsFillFromTheAlphabetOfTheirLanguage) {
  struct Case {
    const char* name;
    Words words;
    const char* script;
    const char* mustHave;  // letters of the alphabet the words need not use
    const char* mustLack;  // archaic, lower-case or non-letter characters
  };
  const Case cases[] = {
      {"Greek",
       {"\u0391\u039B\u03A6\u0391", "\u0392\u0389\u03A4\u0391"},
       "Grek",
       "\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039A\u039B\u039C\u039D\u039E\u039F"
       "\u03A0\u03A1\u03A3\u03A4\u03A5\u03A6\u03A7\u03A8\u03A9\u0389",
       "\u03C2\u03DC\u03D8\u0390\u03B1"},  // ς, digamma, koppa, ΐ, α
      {"Russian",
       {"\u041C\u0418\u0420"},
       "Cyrl",
       "\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D"
       "\u041E\u041F\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B\u042C"
       "\u042D\u042E\u042F",
       "\u0462\u0430"},  // yat, а
      {"Ukrainian letters the words use", {"\u0407\u0416\u0410\u041A"}, "Cyrl", "\u0407\u0416", ""},
      {"Hebrew",
       {"\u05E9\u05DC\u05D5\u05DD"},
       "Hebr",
       "\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DB\u05DA\u05DC\u05DE\u05DD"
       "\u05E0\u05DF\u05E1\u05E2\u05E4\u05E3\u05E6\u05E5\u05E7\u05E8\u05E9\u05EA",
       "\u05B8\u05F0"},  // a point, a Yiddish ligature
      {"Arabic",
       {"\u0645\u0631\u062D\u0628\u0627"},
       "Arab",
       "\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632\u0633\u0634\u0635\u0636"
       "\u0637\u0638\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u0648\u064A",
       "\u064E\u0651\u0640"},  // harakat, tatweel
  };
  for (const auto& c : cases) {
    const Alphabet a = FillAlphabet(c.words);
    EXPECT_FALSE(a.latinAsToday) << c.name;
    // std::string compares bytes, and UTF-8 byte order matches code-point order, so this checks
    // the code-point sort.
    EXPECT_TRUE(std::is_sorted(a.letters.begin(), a.letters.end())) << c.name;
    for (const auto& letter : a.letters) {
      EXPECT_EQ(DominantScript(letter), c.script) << c.name << ": " << letter;
      EXPECT_EQ(ToUpper(letter), letter) << c.name << ": " << letter;
    }
    for (const auto& letter : Each(c.mustHave))
      EXPECT_TRUE(Has(a, letter)) << c.name << ": " << letter;
    for (const auto& letter : Each(c.mustLack))
      EXPECT_FALSE(Has(a, letter)) << c.name << ": " << letter;
  }
}

// Only letters the words hold are coded, once each and sorted. Within Windows-1252, only A-Z and
// U+00C0 to U+00DF count, so × is coded while Œ, Š, digits and the hyphen are not. Beyond it, only
// letters are coded, so the Polish × is dropped.
TEST(CryptoAlphabet, CodesTheLettersTheWordsHold) {
  struct Case {
    const char* name;
    Words words;
    bool latinAsToday;
    const char* letters;
  };
  const Case cases[] = {
      {"SUN and SUNNY", {"SUN", "SUNNY"}, true, "NSUY"},
      // Windows-1252: A-Z, then U+00C0-U+00DF (with × and ß), nothing else.
      {"Windows-1252",
       {"\u00C9T\u00C9", "\u00D72-", "\u00DF", "\u0152UVRE", "\u0160KODA"},
       true,
       "ADEKORTUV\u00C9\u00D7\u00DF"},
      // Beyond it every letter is coded, and only letters.
      {"Polish", {"\u015AWI\u0118TO", "\u0160\u00D7"}, false, "IOTW\u0118\u015A\u0160"},
      {"Vietnamese", {"VI\u1EC6T"}, false, "ITV\u1EC6"},
      {"Greek",
       {"\u039A\u0391\u039B\u0397\u039C\u0395\u03A1\u0391"},
       false,
       "\u0391\u0395\u0397\u039A\u039B\u039C\u03A1"},
      {"Hindi clusters",
       {"\u0915\u093F\u0924\u093E\u092C"},
       false,
       "\u0915\u093F\u0924\u093E\u092C"},
      {"Japanese", {"\u306D\u3053\u732B"}, false, "\u3053\u306D\u732B"},
  };
  for (const auto& c : cases) {
    const Alphabet a = CryptoAlphabet(c.words);
    EXPECT_EQ(a.latinAsToday, c.latinAsToday) << c.name;
    EXPECT_EQ(a.letters, Each(c.letters)) << c.name;
  }
}

}  // namespace
}  // namespace lexi
