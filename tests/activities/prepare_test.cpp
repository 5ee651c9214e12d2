/*
 * Tests PrepareWords and Shuffle. PrepareWords copies a word list into the state's 1-based
 * PreparedWords and PreparedClues: it respells each word for the activity type, skips empty words,
 * draws 200 random rows from lists of 200 or more, and sets BuildStatus by type, word count and
 * clues. Shuffle then moves the prepared pairs into ActivityWords and ActivityClues in random
 * order, keeping each word with its clue. The Prepared helper runs PrepareWords once on a fresh
 * state marked ready, so any other status seen was set by PrepareWords.
 */
#include "activities/prepare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "activity_test_util.h"

namespace lexi {
namespace {

using testing::MakeList;
using testing::NumberedList;
using testing::NumberIn;

ActivityState Prepared(int type, const WordList& list, const Settings& settings = {},
                       uint64_t seed = 1) {
  ActivityState s;
  s.ActivityType = type;
  s.BuildStatus = kBuildReady;
  Random random(seed);
  PrepareWords(s, list, settings, random);
  return s;
}

TEST(PrepareWords, FewerThan200RowsKeepListOrder) {
  // 199 rows is one below the point where rows are drawn at random, so the list order is kept.
  const WordList list = NumberedList(199);
  const ActivityState s = Prepared(kFillIn, list);
  ASSERT_EQ(s.PreparedCount, 199);
  // 200 entries are slot 0 plus the 199 rows.
  ASSERT_EQ(s.PreparedWords.size(), 200u);
  EXPECT_EQ(s.PreparedWords[0], "");
  for (int i = 1; i <= 199; ++i) {
    EXPECT_EQ(s.PreparedWords[static_cast<size_t>(i)], list.Words[static_cast<size_t>(i)]);
    EXPECT_EQ(s.PreparedClues[static_cast<size_t>(i)], list.Clues[static_cast<size_t>(i)]);
  }
}

TEST(PrepareWords, From200RowsDraws200DistinctRowsInRandomOrder) {
  // At exactly 200 rows the draw still happens and reorders the same rows; at 350 it picks 200 of
  // them.
  for (int rows : {200, 350}) {
    SCOPED_TRACE(rows);
    const ActivityState s = Prepared(kFillIn, NumberedList(rows));
    ASSERT_EQ(s.PreparedCount, 200);
    std::set<int> drawn;
    bool inOrder = true;
    for (int i = 1; i <= 200; ++i) {
      const int row = NumberIn(s.PreparedWords[static_cast<size_t>(i)]);
      EXPECT_EQ(NumberIn(s.PreparedClues[static_cast<size_t>(i)]), row) << "clue left its word";
      EXPECT_GE(row, 1);
      EXPECT_LE(row, rows);
      drawn.insert(row);
      inOrder = inOrder && row == i;
    }
    EXPECT_EQ(drawn.size(), 200u) << "a row was drawn twice";
    // With the seed fixed, this checks that the draw moved at least one row.
    EXPECT_FALSE(inOrder);
  }
}

TEST(PrepareWords, SpellingRulesByType) {
  const std::string dejaVu = "d\u00E9j\u00E0 vu";
  struct Case {
    int type;
    std::string word;
    std::string prepared;
  } cases[] = {
      {kJuggle, dejaVu, "D\u00C9J\u00C0 VU"},
      {kCryptoList, dejaVu, "D\u00C9J\u00C0 VU"},
      {kSearchClues, dejaVu, "D\u00C9J\u00C0VU"},
      {kSearchFirstLetter, "solar system", "SOLARSYSTEM"},
      {kSearchWords, "  a b  ", "AB"},
      {kFillIn, dejaVu, dejaVu},
      {kMatching, "solar system", "solar system"},
      {kBingo, "solar system", "solar system"},
      // Letter puzzles take the plain letters; a word search also leaves out
      // punctuation, which no cell can show. Digits and symbols stay.
      {kSearchWords, "light-year", "LIGHTYEAR"},
      {kSearchClues, "rock 'n' roll!", "ROCKNROLL"},
      {kSearchWords, "H<sub>2</sub>O", "H2O"},
      {kSearchFirstLetter, "C++ 2<sup>10</sup>", "C++210"},
      {kCryptoList, "H<sub>2</sub>O", "H2O"},
      {kJuggle, "light-year x<sup>2</sup>", "LIGHT-YEAR X2"},
      {kFillIn, "H<sub>2</sub>O", "H<sub>2</sub>O"},
      {kMatching, "light-year", "light-year"},
      // Upper case follows Unicode; Greek capitals lose their accents, as
      // Greek print writes them, so Έ and Ε are one letter of the puzzle.
      {kSearchWords, "\xCE\xB1\xCF\x83\xCF\x84\xCE\xAD\xCF\x81\xCE\xB9",  // αστέρι
       "\xCE\x91\xCE\xA3\xCE\xA4\xCE\x95\xCE\xA1\xCE\x99"},                // ΑΣΤΕΡΙ
      {kCryptoList, "\u0386\u03B8\u03AE\u03BD\u03B1", "\u0391\u0398\u0397\u039D\u0391"},  // Αθήνα
      {kJuggle, "caf\u00E9", "CAF\u00C9"},  // a Latin accent stays
      {kJuggle, "stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},  // ß has no one-letter capital
  };
  // Word-search types drop blanks and punctuation; juggle and crypto keep them but use capitals.
  // Fill-in, matching and bingo keep the word as typed, markup included.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const WordList list = MakeList({{c.word, "clue"}, {"x", "clue"}});
    const ActivityState s = Prepared(c.type, list);
    ASSERT_GE(s.PreparedCount, 1);
    EXPECT_EQ(s.PreparedWords[1], c.prepared);
    // PrepareWords respells a copy and leaves the list itself untouched.
    EXPECT_EQ(list.Words[1], c.word) << "the word list keeps its spelling";
  }
}

TEST(PrepareWords, EmptyWordsAreSkippedAndDoNotCount) {
  // 24 words spread over 27 rows: enough for bingo; one fewer is not.
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= 24; ++i) {
    rows.emplace_back("W" + std::to_string(i), "");
    if (i % 10 == 0) rows.emplace_back("", "orphan clue");
  }
  // The rows after W10 and W20 have an empty word, so they are skipped and leave no empty prepared
  // entry between the words.
  ActivityState s = Prepared(kBingo, MakeList(rows));
  EXPECT_EQ(s.PreparedCount, 24);
  EXPECT_EQ(s.BuildStatus, kBuildReady);
  EXPECT_EQ(std::count(s.PreparedWords.begin() + 1, s.PreparedWords.end(), ""), 0);

  // The last row is W24, so popping it leaves 23 words, too few for bingo.
  rows.pop_back();
  s = Prepared(kBingo, MakeList(rows));
  EXPECT_EQ(s.PreparedCount, 23);
  EXPECT_EQ(s.BuildStatus, kBuildNotEnoughWords);
}

TEST(PrepareWords, StatusByTypeWordsAndClues) {
  struct Case {
    const char* name;
    int type;
    int words;
    bool missingClue;
    int magicSize;
    int ignoreMissing;
    int status;
  } cases[] = {
      {"empty list", kFillIn, 0, false, 4, 0, kBuildNoWords},
      {"bingo 23", kBingo, 23, false, 4, 0, kBuildNotEnoughWords},
      {"bingo 24", kBingo, 24, true, 4, 0, kBuildReady},
      {"multiple choice 3", kMultipleChoice, 3, false, 4, 0, kBuildNotEnoughWords},
      {"multiple choice 4", kMultipleChoice, 4, false, 4, 0, kBuildReady},
      {"matching 1", kMatching, 1, false, 4, 0, kBuildNotEnoughWords},
      {"magic 5 with 20", kMagicSquares, 20, false, 5, 0, kBuildNotEnoughWords},
      {"magic 4 with 20", kMagicSquares, 20, false, 4, 0, kBuildReady},
      {"magic 3 with 9", kMagicSquares, 9, false, 3, 0, kBuildReady},
      {"fill-in missing clue", kFillIn, 5, true, 4, 0, kBuildMissingClue},
      {"fill-in missing clue ignored", kFillIn, 5, true, 4, 1, kBuildReady},
      {"flash missing clue", kFlashCards, 5, true, 4, 0, kBuildMissingClue},
      {"crypto missing clue", kCryptoList, 5, true, 4, 0, kBuildReady},
      {"5 beats 4", kMatching, 1, true, 4, 0, kBuildMissingClue},
      {"search clues missing clue", kSearchClues, 5, true, 4, 0, kBuildMissingClue},
      {"search first letter missing clue", kSearchFirstLetter, 5, true, 4, 0, kBuildReady},
      {"search words missing clue", kSearchWords, 5, true, 4, 0, kBuildReady},
      {"search 1 word", kSearchWords, 1, false, 4, 0, kBuildNotEnoughWords},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WordList list = NumberedList(c.words);
    // The last row's clue is blanked. MissingClues = 1 lets fill-in build anyway. Crypto lists and
    // first-letter and whole-word searches build without clues; clue searches do not. Matching
    // with one clueless word reports the missing clue, not the short list.
    if (c.missingClue) list.Clues[static_cast<size_t>(c.words)].clear();
    Settings settings;
    settings.MagicSize = c.magicSize;
    settings.MissingClues = c.ignoreMissing;
    const ActivityState s = Prepared(c.type, list, settings);
    EXPECT_EQ(s.BuildStatus, c.status);
  }
}

TEST(PrepareWords, RowsWithOnlyEmptyWordsCountAsNoWords) {
  const ActivityState s = Prepared(kFillIn, MakeList({{"", "a"}, {"", "b"}}));
  EXPECT_EQ(s.BuildStatus, kBuildNoWords);
  EXPECT_EQ(s.PreparedCount, 0);
  // ActivityWords stays empty, so nothing is left to draw.
  EXPECT_TRUE(s.ActivityWords.empty());
}

TEST(Shuffle, EveryWordKeepsItsClueAndAppearsOnce) {
  ActivityState s = Prepared(kFillIn, NumberedList(30));
  Random random(7);
  // Shuffle fills ActivityWords and ActivityClues from the 30 prepared pairs with slot 0 empty.
  // Equal numbers in each word and clue show that every pair stayed together.
  Shuffle(s, random);
  ASSERT_EQ(s.ActivityWords.size(), 31u);
  ASSERT_EQ(s.ActivityClues.size(), 31u);
  EXPECT_EQ(s.ActivityWords[0], "");
  std::set<int> seen;
  for (size_t i = 1; i <= 30; ++i) {
    EXPECT_EQ(NumberIn(s.ActivityWords[i]), NumberIn(s.ActivityClues[i]));
    seen.insert(NumberIn(s.ActivityWords[i]));
  }
  EXPECT_EQ(seen.size(), 30u);

  ActivityState one = Prepared(kFillIn, NumberedList(1));
  // A single word can only land in slot 1.
  Shuffle(one, random);
  EXPECT_EQ(one.ActivityWords, (std::vector<std::string>{"", "W1"}));
}

}  // namespace
}  // namespace lexi
