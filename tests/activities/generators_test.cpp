/*
 * Tests the generators that turn a shuffled word list into bingo cards, crypto lists, juggled
 * letters, magic squares, matching quizzes and multiple-choice questions. Each test builds an
 * ActivityState as Shuffle leaves it, seeds a Random so the result repeats, calls one Make*
 * function and checks the arrays it fills: ActivityWords, ActivityClues, ActivityExtra, AnswerMap
 * and the crypto fields. All these arrays are read from index 1, with slot 0 unused. The helper
 * words are named "W<n>" with clues "clue <n>", so NumberIn recovers which word or clue landed in
 * each cell. A generator that refuses its input must leave WordsUsed at 0 so nothing is drawn.
 */
#include "activities/generators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "activity_test_util.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using testing::NumberIn;

// A state as Shuffle leaves it: words "W1".."Wn" with clues "clue 1".."clue n"
// in that (already random) order.
ActivityState Shuffled(int n) {
  ActivityState s;
  // Slot 0 holds an empty entry so that words and clues can be read from index 1 to n, as the
  // generators read them.
  s.ActivityWords.assign(1, "");
  s.ActivityClues.assign(1, "");
  for (int i = 1; i <= n; ++i) {
    s.ActivityWords.push_back("W" + std::to_string(i));
    s.ActivityClues.push_back("clue " + std::to_string(i));
  }
  // Every prepared word counts as used; tests that want fewer lower WordsUsed afterwards, leaving
  // spare prepared words behind.
  s.PreparedCount = n;
  s.WordsUsed = n;
  return s;
}

// Writes the given words over W1..Wn in slots 1..n but keeps the numbered clues, so clue i still
// reads "clue i".
ActivityState WithWords(const std::vector<std::string>& words) {
  ActivityState s = Shuffled(static_cast<int>(words.size()));
  std::copy(words.begin(), words.end(), s.ActivityWords.begin() + 1);
  return s;
}

// A seed whose first draw from 1..hi gives the wanted value.
uint64_t SeedFirstDrawing(int hi, int wanted) {
  // The search has no upper bound and returns only once some seed draws the wanted value, so
  // callers must pass a value within 1..hi.
  for (uint64_t seed = 0;; ++seed)
    if (Random(seed).Uniform(1, hi) == wanted) return seed;
}

// Sorts bytes, not graphemes; two strings that hold the same multi-byte letters in another order
// still sort to equal byte strings, which is all a permutation check needs.
std::string Sorted(std::string text) {
  std::sort(text.begin(), text.end());
  return text;
}

// --- Bingo ---

TEST(MakeBingoCards, TwentyFourWordsForceTheFreeSpaceAndMoveTheCentres) {
  // 24 words leave a 5x5 card one cell short, so the generator must turn the free space on by
  // itself, changing BingoFree from 0 to 1.
  ActivityState s = Shuffled(24);
  Settings settings;
  settings.BingoFree = 0;
  Random random(7);
  ASSERT_TRUE(MakeBingoCards(s, settings, random));
  EXPECT_EQ(settings.BingoFree, 1);
  // 26 entries are slot 0 plus cells 1..25, with cell 13 at the centre of the card.
  ASSERT_EQ(s.ActivityWords.size(), 26u);
  ASSERT_EQ(s.ActivityExtra.size(), 26u);
  EXPECT_EQ(s.ActivityWords[25], s.ActivityWords[13]) << "the centre word moves to cell 25";
  EXPECT_EQ(s.ActivityExtra[25], s.ActivityExtra[13]);
  EXPECT_EQ(s.BingoCentreWord1, s.ActivityWords[13]);
  EXPECT_EQ(s.BingoCentreWord2, s.ActivityExtra[13]);
  // With the free space in cell 13 each card shows every word exactly once.
  for (const auto* card : {&s.ActivityWords, &s.ActivityExtra}) {
    std::set<std::string> shown;
    for (int cell = 1; cell <= 25; ++cell)
      if (cell != 13) shown.insert((*card)[static_cast<size_t>(cell)]);
    EXPECT_EQ(shown.size(), 24u);
  }
}

TEST(MakeBingoCards, CardOneIsTheShuffleAndCardTwoTheLast25) {
  // With 25 words both cards hold the whole list. With 60 the last 25 (W36..W60) share nothing
  // with the first 25, which is what lets the order check below work.
  for (int n : {25, 60}) {
    SCOPED_TRACE(n);
    ActivityState s = Shuffled(n);
    Settings settings;
    settings.BingoFree = 0;
    Random random(3);
    ASSERT_TRUE(MakeBingoCards(s, settings, random));
    EXPECT_EQ(settings.BingoFree, 0) << "left as the user set it";
    ASSERT_EQ(s.ActivityExtra.size(), 26u);
    std::set<std::string> card1(s.ActivityWords.begin() + 1, s.ActivityWords.begin() + 26);
    std::set<std::string> card2(s.ActivityExtra.begin() + 1, s.ActivityExtra.end());
    std::set<std::string> last25;
    // Here i runs from n - 24 to n: W36..W60 for 60 words, W1..W25 for 25.
    for (int i = n - 24; i <= n; ++i) last25.insert("W" + std::to_string(i));
    EXPECT_EQ(card2, last25);
    EXPECT_EQ(s.BingoCentreWord1, s.ActivityWords[13]);
    EXPECT_EQ(s.BingoCentreWord2, s.ActivityExtra[13]);
    if (n == 60) {
      // Sharing no word, the cards keep the order the shuffle gave them.
      for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(NumberIn(s.ActivityWords[static_cast<size_t>(i)]), i);
        // Card two runs backwards from the end of the list: cell 1 holds Wn and cell 25 holds
        // W(n-24), so for n = 60 that is W60 down to W36.
        EXPECT_EQ(NumberIn(s.ActivityExtra[static_cast<size_t>(i)]), n + 1 - i);
      }
    }
  }
}

// Two students must never win on the same call: across a whole set of
// forms, no two cards share a row, column or diagonal as a set of words,
// for many seeds and list lengths, and the same seed gives the same set.
TEST(MakeBingoCards, NoTwoCardsOfASetShareALine) {
  // The lengths run from the 24-word minimum up to 60 words, which is more than two disjoint cards
  // of 25 need.
  for (int n : {24, 25, 26, 30, 37, 49, 50, 60}) {
    for (uint64_t seed = 0; seed < 12; ++seed) {
      SCOPED_TRACE(::testing::Message() << n << " words, seed " << seed);
      // Builds four forms of two cards each, eight cards in all. Every card made so far goes into
      // BingoEarlierCards before the next form is made. A single Random drives both the
      // permutation for each form and the generator, so the whole set depends on the seed alone.
      const auto makeSet = [&] {
        Random random(seed);
        std::vector<std::array<std::string, 25>> cards;
        ActivityState s;
        for (int form = 1; form <= 4; ++form) {
          // Each form starts from a fresh shuffle, as NewActivity gives it.
          s = Shuffled(n);
          // The permutation is read at indices 1..n, the same 1-based layout as the state's
          // vectors; each form renames its words in that random order.
          const std::vector<int> order = random.Permutation(n);
          for (int i = 1; i <= n; ++i)
            s.ActivityWords[static_cast<size_t>(i)] = "W" + std::to_string(order[static_cast<size_t>(i)]);
          s.BingoEarlierCards = cards;
          Settings settings;
          EXPECT_TRUE(MakeBingoCards(s, settings, random));
          cards.push_back(BingoCard(s, 1));
          cards.push_back(BingoCard(s, 2));
        }
        return cards;
      };
      const auto cards = makeSet();
      for (size_t a = 0; a < cards.size(); ++a)
        for (size_t b = a + 1; b < cards.size(); ++b)
          EXPECT_FALSE(BingoCardsShareALine(cards[a], cards[b])) << "cards " << a << " and " << b;
      // Building again from the same seed must give all eight cards back exactly.
      EXPECT_EQ(cards, makeSet());
    }
  }
}

TEST(BingoCardsShareALine, RowsColumnsAndDiagonalsAsSetsOfWords) {
  std::array<std::string, 25> a;
  // Card a holds W1..W25 in cells 0..24.
  for (int i = 0; i < 25; ++i) a[static_cast<size_t>(i)] = "W" + std::to_string(i + 1);
  std::array<std::string, 25> turned;
  // Reversing the cells sends cell i to 24 - i. Row r becomes row 4 - r, column c becomes column 4
  // - c, and each diagonal maps onto itself, so every line matches some line of a as a set of
  // words.
  for (int i = 0; i < 25; ++i) turned[static_cast<size_t>(i)] = a[static_cast<size_t>(24 - i)];
  EXPECT_TRUE(BingoCardsShareALine(a, turned)) << "a card turned round shares every line";
  std::array<std::string, 25> fresh;
  for (int i = 0; i < 25; ++i) fresh[static_cast<size_t>(i)] = "X" + std::to_string(i);
  EXPECT_FALSE(BingoCardsShareALine(a, fresh));
  // The middle row without its centre cell: under the free space a card
  // whose middle row holds the same four words wins with it.
  std::array<std::string, 25> b = fresh;
  // a's middle-row cells 10, 11, 13 and 14 land in b's cells 13, 14, 10 and 11. b's centre keeps
  // its own word X12, so the match has to leave cell 12 out.
  b[10] = a[13];
  b[11] = a[14];
  b[13] = a[10];
  b[14] = a[11];
  EXPECT_TRUE(BingoCardsShareALine(a, b));
  // A diagonal in another order.
  std::array<std::string, 25> c = fresh;
  // c's anti-diagonal (cells 4, 8, 12, 16, 20) receives a's main diagonal (cells 0, 6, 12, 18, 24)
  // in mixed order, so a line can match a line of another shape on the other card.
  c[4] = a[0], c[8] = a[24], c[12] = a[6], c[16] = a[18], c[20] = a[12];
  EXPECT_TRUE(BingoCardsShareALine(a, c));
}

TEST(MakeBingoCards, RefusesFewerThan24Words) {
  ActivityState s = Shuffled(23);
  Settings settings;
  Random random(1);
  EXPECT_FALSE(MakeBingoCards(s, settings, random));
  // Shuffled(23) set WordsUsed to 23; the refusal must bring it down to 0.
  EXPECT_EQ(s.WordsUsed, 0);
}

// --- Crypto list ---

// Greek capitals are written without accents, so ά and α code as one letter.
TEST(MakeCryptoList, AccentedAndPlainGreekLettersAreOneLetter) {
  ActivityState s = WithWords({"\u03AC\u03BB\u03C6\u03B1", "\u0391\u039B\u0386"});  // άλφα, ΑΛΆ
  Random random(4);
  ASSERT_TRUE(MakeCryptoList(s, random));
  // Both words come back in capitals without accents, so the accented and plain first letters
  // become the same letter.
  EXPECT_EQ(s.ActivityWords[1], "\u0391\u039B\u03A6\u0391");
  EXPECT_EQ(s.ActivityWords[2], "\u0391\u039B\u0391");
  EXPECT_EQ(s.CryptoLetterCount, 3) << s.CryptoLetters;  // Α Λ Φ
  // The two words share their first letter, so both coded clues must open with the same code
  // symbol.
  EXPECT_EQ(GraphemeAt(s.ActivityClues[1], 0), GraphemeAt(s.ActivityClues[2], 0));
}

TEST(MakeCryptoList, CodeIsAPermutationOfTheLettersUsed) {
  for (uint64_t seed = 0; seed < 50; ++seed) {
    ActivityState s = WithWords({"sun", "SUNNY"});
    Random random(seed);
    ASSERT_TRUE(MakeCryptoList(s, random));
    // For every seed CryptoLetters lists the letters used, here N, S, U and Y from "sun" and
    // "SUNNY" in sorted order. CryptoCode is a rearrangement of the same four letters.
    EXPECT_EQ(s.CryptoLetters, "NSUY");
    EXPECT_EQ(s.CryptoLetterCount, 4);
    EXPECT_EQ(Sorted(s.CryptoCode), "NSUY");
    // AnswerMap[k] is the 1-based position in CryptoLetters of the letter at code position k. For
    // example, if AnswerMap[1] is 3, then CryptoCode[0] must equal CryptoLetters[2], which is U.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(s.CryptoCode[static_cast<size_t>(k - 1)],
                s.CryptoLetters[static_cast<size_t>(s.AnswerMap[static_cast<size_t>(k)] - 1)]);
    // The entry just past the last letter is 0, closing the map.
    EXPECT_EQ(s.AnswerMap[5], 0);
    EXPECT_EQ(s.ActivityWords[1], "SUN");
    ASSERT_EQ(s.ActivityClues[1].size(), 3u);
    ASSERT_EQ(s.ActivityClues[2].size(), 5u);
    // The letters here are single bytes, so the coded clue of SUN must be the first three symbols
    // of the coded SUNNY.
    EXPECT_EQ(s.ActivityClues[1], s.ActivityClues[2].substr(0, 3));
    // Decoding: the code letter at position q stands for the plain letter at q of the code.
    for (int i = 1; i <= 2; ++i) {
      std::string decoded;
      for (char c : s.ActivityClues[static_cast<size_t>(i)])
        decoded.push_back(s.CryptoCode[s.CryptoLetters.find(c)]);
      EXPECT_EQ(decoded, s.ActivityWords[static_cast<size_t>(i)]);
    }
  }
}

TEST(MakeCryptoList, OtherCharactersBecomeBlanksAndAccentsAreCoded) {
  ActivityState s = WithWords({"\xC3\xA9t\xC3\xA9-2 o'k"});  // "été-2 o'k"
  Random random(3);
  ASSERT_TRUE(MakeCryptoList(s, random));
  // Letters are upper-cased, while the hyphen, digit, blank and apostrophe stay in the word as
  // they were.
  EXPECT_EQ(s.ActivityWords[1], "\xC3\x89T\xC3\x89-2 O'K");
  // Only K, O, T and É are coded, and É appears once although the word holds it twice.
  EXPECT_EQ(s.CryptoLetters, "KOT\xC3\x89");
  const std::vector<std::string_view> coded = Graphemes(s.ActivityClues[1]);
  // The nine graphemes are É T É - 2 blank O ' K. The non-letters at 3, 4, 5 and 7 code as blanks,
  // and the letters at 0, 1, 2, 6 and 8 code as letters.
  ASSERT_EQ(coded.size(), 9u);
  for (size_t i : {3u, 4u, 5u, 7u}) EXPECT_EQ(coded[i], " ") << i;
  for (size_t i : {0u, 1u, 2u, 6u, 8u}) EXPECT_TRUE(IsCryptoLetter(coded[i])) << i;
}

TEST(MakeCryptoList, LettersOutsideTheCodeRange) {
  EXPECT_TRUE(IsCryptoLetter("\xC3\x97"));   // U+00D7
  EXPECT_TRUE(IsCryptoLetter("\xC3\x9F"));   // U+00DF
  EXPECT_FALSE(IsCryptoLetter("\xC3\xA0"));  // lower-case, upper-cased before coding
  EXPECT_FALSE(IsCryptoLetter("\xC5\xB8"));  // Ÿ lies outside the range
  EXPECT_FALSE(IsCryptoLetter("a"));
  // Nothing to code: no puzzle, and nothing left to draw.
  for (const std::string word : {"123", "\xF0\x9F\x98\x80\xF0\x9F\x8C\x8D"}) {
    ActivityState s = WithWords({word});
    Random random(1);
    EXPECT_FALSE(MakeCryptoList(s, random)) << word;
    EXPECT_EQ(s.WordsUsed, 0);
  }
}

// --- Juggle letters ---

TEST(MakeJuggles, EachJuggleIsAPermutationOfItsUpperCaseWord) {
  // The list mixes a long word, a one-letter word and a word with accents and a blank. Each juggle
  // must be an anagram of the upper-cased word.
  ActivityState s = WithWords({"photosynthesis", "a", "d\xC3\xA9j\xC3\xA0 vu", "mitochondria"});
  Random random(11);
  ASSERT_TRUE(MakeJuggles(s, random));
  // ActivityExtra holds each juggle at its word's index: slot 0 plus four juggles.
  ASSERT_EQ(s.ActivityExtra.size(), 5u);
  EXPECT_EQ(s.ActivityWords[3], "D\xC3\x89J\xC3\x80 VU");
  // A one-letter word can only juggle to itself.
  EXPECT_EQ(s.ActivityExtra[2], "A");
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(Sorted(s.ActivityExtra[i]), Sorted(s.ActivityWords[i]));
}

// Blanks, a mark typed on a blank and a lone mark at the start stay in
// their places; only letters move, so every letter and mark comes back and
// no blank lands at an end.
TEST(MakeJuggles, BlanksAndLoneMarksStayWhereTheyAre) {
  const std::string dot = "\xCC\x87";  // U+0307 combining dot above
  struct Case {
    std::string word;
    std::vector<size_t> fixed;  // cluster positions that must not move
  };
  // The fixed lists give grapheme positions. In "A BC" the blank at 1 stays put. In the third case
  // the dot sits on the blank at position 1. In the fourth a lone dot at 0 and the blank at 3
  // stay. In the last the dotted blank at 2 stays.
  const Case cases[] = {
      {"A BC", {1}},
      {"SOLAR SYSTEM", {5}},
      {"\xE1\xB8\xB0 " + dot + "Q", {1}},  // Ḱ, a blank with a dot, Q
      {dot + "AB C", {0, 3}},
      {"AB " + dot, {2}},
  };
  for (const auto& c : cases) {
    // The juggle must hold the same graphemes as the word, none lost, repeated or split from its
    // base.
    std::multiset<std::string_view> expected;
    const std::vector<std::string_view> letters = Graphemes(c.word);
    expected.insert(letters.begin(), letters.end());
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      ActivityState s = WithWords({c.word});
      Random random(seed);
      ASSERT_TRUE(MakeJuggles(s, random));
      const std::string& juggled = s.ActivityExtra[1];
      const std::vector<std::string_view> got = Graphemes(juggled);
      EXPECT_EQ(std::multiset<std::string_view>(got.begin(), got.end()), expected)
          << c.word << " gave " << juggled;
      ASSERT_EQ(got.size(), letters.size()) << juggled;
      for (size_t k : c.fixed) EXPECT_EQ(got[k], letters[k]) << c.word << " gave " << juggled;
    }
  }
}

TEST(MakeJuggles, TwoLetterWordSwapsThreeTimesInFour) {
  // The first position is drawn again once when it comes out 1.
  int swapped = 0;
  // With 2000 runs the standard deviation of the measured rate is about 0.01, well inside the
  // ±0.04 allowed.
  const int runs = 2000;
  for (int seed = 0; seed < runs; ++seed) {
    ActivityState s = WithWords({"ab"});
    Random random(static_cast<uint64_t>(seed));
    ASSERT_TRUE(MakeJuggles(s, random));
    swapped += s.ActivityExtra[1] == "BA";
  }
  // Redrawing once when the draw is 1 leaves it at 1 with chance 1/2 × 1/2 = 1/4, so "ab" becomes
  // "BA" three times in four.
  EXPECT_NEAR(static_cast<double>(swapped) / runs, 0.75, 0.04);
}

// --- Magic squares ---

TEST(MagicSquareTemplate, EveryTemplateIsAMagicSquare) {
  for (int n = 3; n <= 5; ++n) {
    // The magic constant n(n² + 1)/2 is 15 for n = 3, 34 for n = 4 and 65 for n = 5.
    const int sum = n * (n * n + 1) / 2;
    for (int entry = 1; entry <= 10; ++entry) {
      SCOPED_TRACE(std::to_string(n) + " entry " + std::to_string(entry));
      // A template spells n*n letters from A, read row by row, with A standing for 1; entries
      // 1..10 must all be valid magic squares for sizes 3 to 5.
      const std::string_view t = MagicSquareTemplate(n, entry);
      ASSERT_EQ(t.size(), static_cast<size_t>(n * n));
      std::string letters(t);
      std::string first;
      for (int i = 0; i < n * n; ++i) first.push_back(static_cast<char>('A' + i));
      EXPECT_EQ(Sorted(letters), first);
      // Maps cell (r, c) to the number its letter stands for: A is 1, B is 2, and so on.
      auto at = [&](int r, int c) { return t[static_cast<size_t>(r * n + c)] - 'A' + 1; };
      int diag = 0, anti = 0;
      for (int i = 0; i < n; ++i) {
        int row = 0, col = 0;
        for (int j = 0; j < n; ++j) {
          row += at(i, j);
          col += at(j, i);
        }
        EXPECT_EQ(row, sum);
        EXPECT_EQ(col, sum);
        diag += at(i, i);
        anti += at(i, n - 1 - i);
      }
      EXPECT_EQ(diag, sum);
      EXPECT_EQ(anti, sum);
    }
  }
  // For 3x3, entries past 8 wrap round: entry 9 gives the square of entry 1 and entry 10 that of
  // entry 2.
  EXPECT_EQ(MagicSquareTemplate(3, 9), MagicSquareTemplate(3, 1));
  EXPECT_EQ(MagicSquareTemplate(3, 10), MagicSquareTemplate(3, 2));
  // Size 6, and entry 11 of size 4, give an empty template.
  EXPECT_TRUE(MagicSquareTemplate(6, 1).empty());
  EXPECT_TRUE(MagicSquareTemplate(4, 11).empty());
}

TEST(MakeMagicSquare, EntryOneOfThreeByThree) {
  // Twelve words are prepared but only nine are used, so the map may point at clues 1..9 only.
  ActivityState s = Shuffled(12);
  s.WordsUsed = 9;
  // The seed makes the first draw in 1..10 come out as 1, which selects template entry 1: rows 8 1
  // 6, 3 5 7, 4 9 2.
  Random random(SeedFirstDrawing(10, 1));
  ASSERT_TRUE(MakeMagicSquare(s, 3, random));
  const int expected[] = {8, 1, 6, 3, 5, 7, 4, 9, 2};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(s.AnswerMap[static_cast<size_t>(i)], expected[i - 1]);
  EXPECT_EQ(s.AnswerMap[10], 0);
  // Cell A holds the word of clue 8; the clues stay in the shuffled order.
  EXPECT_EQ(s.ActivityWords[1], "W8");
  EXPECT_EQ(s.ActivityClues[8], "clue 8");
  // ActivityExtra keeps the shuffled words in their order, W1 in slot 1, while ActivityWords is
  // rearranged by cell.
  EXPECT_EQ(s.ActivityExtra[1], "W1");
}

TEST(MakeMagicSquare, EveryCellHoldsTheWordOfItsClue) {
  for (int n = 3; n <= 5; ++n) {
    for (uint64_t seed = 0; seed < 10; ++seed) {
      // Three spare prepared words beyond n*n check that only the WordsUsed words go into the
      // square.
      ActivityState s = Shuffled(n * n + 3);
      s.WordsUsed = n * n;
      Random random(seed);
      ASSERT_TRUE(MakeMagicSquare(s, n, random));
      for (int i = 1; i <= n * n; ++i)
        EXPECT_EQ(NumberIn(s.ActivityWords[static_cast<size_t>(i)]),
                  s.AnswerMap[static_cast<size_t>(i)]);
    }
  }
}

TEST(MakeMagicSquare, RefusesTooFewWordsOrABadSize) {
  Random random(1);
  ActivityState s = Shuffled(16);
  // A 5x5 square needs 25 words, and 16 are too few.
  EXPECT_FALSE(MakeMagicSquare(s, 5, random));
  EXPECT_EQ(s.WordsUsed, 0);
  s = Shuffled(40);
  // Sizes 6 and 2 are refused even with 40 words prepared.
  EXPECT_FALSE(MakeMagicSquare(s, 6, random));
  EXPECT_FALSE(MakeMagicSquare(s, 2, random));
}

// --- Matching quiz ---

TEST(MakeMatchingQuiz, WordRMatchesClueAnswerMapR) {
  // With extra 2, MatchTotal (12) is above WordsUsed (10), and the checks run over all 12 rows.
  for (int extra : {0, 2}) {
    SCOPED_TRACE(extra);
    ActivityState s = Shuffled(10 + extra);
    s.WordsUsed = 10;
    s.MatchTotal = 10 + extra;
    Random random(5);
    ASSERT_TRUE(MakeMatchingQuiz(s, random));
    std::set<int> clues;
    for (int r = 1; r <= s.MatchTotal; ++r) {
      // p is the clue row that row r's word belongs to. Collecting every p checks that each clue
      // row is matched exactly once.
      const int p = s.AnswerMap[static_cast<size_t>(r)];
      EXPECT_EQ(NumberIn(s.ActivityWords[static_cast<size_t>(r)]),
                NumberIn(s.ActivityClues[static_cast<size_t>(p)]));
      clues.insert(p);
    }
    EXPECT_EQ(clues.size(), static_cast<size_t>(s.MatchTotal));
    // The map ends with 0 just past the last row.
    EXPECT_EQ(s.AnswerMap[static_cast<size_t>(s.MatchTotal + 1)], 0);
    EXPECT_EQ(s.ActivityClues[1], "clue 1") << "clues stay in shuffled order";
  }
}

TEST(MakeMatchingQuiz, RefusesMoreCluesThanWords) {
  ActivityState s = Shuffled(10);
  s.WordsUsed = 10;
  // MatchTotal 12 is more than the 10 prepared words can fill.
  s.MatchTotal = 12;
  Random random(1);
  EXPECT_FALSE(MakeMatchingQuiz(s, random));
  EXPECT_EQ(s.WordsUsed, 0);
}

// --- Multiple choice ---

// The four words of a choices line "A. x    B. y ...".
std::vector<std::string> ChoicesOf(const std::string& line, const std::string& separator) {
  // Finds each label "A. " to "D. " and cuts the text up to the separator before the next label;
  // the last choice runs to the end of the line. A missing label records a failure but does not
  // stop the loop.
  std::vector<std::string> words;
  for (int m = 0; m < 4; ++m) {
    const std::string label = std::string(1, static_cast<char>('A' + m)) + ". ";
    const auto start = line.find(label);
    EXPECT_NE(start, std::string::npos) << line;
    const auto from = start + label.size();
    const auto end =
        m == 3 ? line.size() : line.find(separator + static_cast<char>('B' + m) + ".", from);
    words.push_back(line.substr(from, end - from));
  }
  return words;
}

TEST(MakeMultipleChoice, AnswerLetterPointsAtTheQuestionsWord) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    // Nine words are prepared and six are used as questions, so ActivityWords shrinks to the six
    // question lines plus slot 0.
    ActivityState s = Shuffled(9);
    s.WordsUsed = 6;
    Random random(seed);
    ASSERT_TRUE(MakeMultipleChoice(s, random));
    ASSERT_EQ(s.ActivityWords.size(), 7u);
    ASSERT_EQ(s.ActivityExtra.size(), 7u);
    for (int i = 1; i <= 6; ++i) {
      const auto choices = ChoicesOf(s.ActivityWords[static_cast<size_t>(i)], "    ");
      // AnswerMap holds 1..4 for A..D, and ActivityExtra holds the same answer as a letter.
      const int answer = s.AnswerMap[static_cast<size_t>(i)];
      ASSERT_GE(answer, 1);
      ASSERT_LE(answer, 4);
      EXPECT_EQ(s.ActivityExtra[static_cast<size_t>(i)],
                std::string(1, static_cast<char>('A' + answer - 1)));
      EXPECT_EQ(NumberIn(choices[static_cast<size_t>(answer - 1)]), i) << "the question's own word";
      EXPECT_EQ(NumberIn(s.ActivityClues[static_cast<size_t>(i)]), i);
      EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 4u);
      // The choices kept one by one are the ones printed, in the printed order.
      ASSERT_EQ(s.ChoiceWords.size(), 7u);
      const auto& kept = s.ChoiceWords[static_cast<size_t>(i)];
      // ChoiceWords[i] holds the four choices in printed order, so it must match the parsed line
      // entry by entry.
      EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.end()), choices);
    }
  }
}

TEST(MakeMultipleChoice, FourWordsOfferAllFourEveryTime) {
  ActivityState s = Shuffled(4);
  Random random(9);
  // With exactly four words, every question must offer all four as its choices.
  ASSERT_TRUE(MakeMultipleChoice(s, random));
  for (int i = 1; i <= 4; ++i) {
    auto choices = ChoicesOf(s.ActivityWords[static_cast<size_t>(i)], "    ");
    std::sort(choices.begin(), choices.end());
    EXPECT_EQ(choices, (std::vector<std::string>{"W1", "W2", "W3", "W4"}));
  }
}

TEST(MakeMultipleChoice, SeparatorNarrowsAfterTwelveCharacters) {
  for (const auto& [longest, separator] :
       {std::pair<std::string, std::string>{"twelve-chars", "    "}, {"thirteen-char", "  "}}) {
    SCOPED_TRACE(longest);
    // The longest word sets the gap: a word of 12 characters keeps four blanks between the
    // choices, one of 13 narrows the gap to two.
    ActivityState s = WithWords({"a", "b", "c", "d"});
    s.ActivityWords[2] = longest;
    Random random(2);
    ASSERT_TRUE(MakeMultipleChoice(s, random));
    const std::string& line = s.ActivityWords[1];
    EXPECT_NE(line.find(separator + "B. "), std::string::npos) << line;
    // No wider run of blanks before "B. " shows that the gap is exactly the separator and is not
    // padded any further.
    EXPECT_EQ(line.find(separator + "  B. "), std::string::npos) << line;
    EXPECT_NE(line.back(), ' ') << "trailing blanks removed";
  }
}

TEST(MakeMultipleChoice, RefusesFewerThanFourWords) {
  ActivityState s = Shuffled(3);
  Random random(1);
  // Three words cannot fill four choices.
  EXPECT_FALSE(MakeMultipleChoice(s, random));
  EXPECT_EQ(s.WordsUsed, 0);
}

}  // namespace
}  // namespace lexi
