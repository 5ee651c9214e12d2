/*
 * Tests BuildListActivity, which turns a word list into a finished activity of the state's
 * ActivityType and reports a ListBuildOutcome: whether it was built, a status text or an error
 * message, and the counts it ended up with. The asked count is clamped to the control's range and
 * written back to Settings as the wanted count. A short list lowers only WordsUsed, so
 * ListBuildInputFromSettings can repeat the same request on the next build. Each test seeds its
 * own Random, and a failed build must clear the state so nothing is drawn.
 */
#include "activities/list_build.h"

#include <gtest/gtest.h>

#include "activity_test_util.h"

namespace lexi {
namespace {

using testing::MakeList;
using testing::NumberedList;

// Holds what one build leaves behind: the state, the settings it wrote back and the outcome.
struct Build {
  ActivityState state;
  Settings settings;
  ListBuildOutcome outcome;
};

// The settings are copied into the Build before the call so that the test can read what the build
// writes back; the state starts fresh with only the type set.
Build RunBuild(int type, const WordList& list, ListBuildInput input, Settings settings = {},
               uint64_t seed = 1) {
  Build b;
  b.settings = settings;
  b.state.ActivityType = type;
  Random random(seed);
  b.outcome = BuildListActivity(b.state, b.settings, list, random, input);
  return b;
}

TEST(BuildListActivity, AShortListLowersTheCountUsedNotTheCountWanted) {
  struct Case {
    int type;
    int words;
    int asked;
    int wanted;  // the asked count in the control's range
    int used;
    // Points at the Settings field of the case's type, where the build stores the wanted count.
    int Settings::*option;
  } cases[] = {
      {kCryptoList, 30, 25, 25, 25, &Settings::ActCrypto},
      {kCryptoList, 7, 25, 25, 7, &Settings::ActCrypto},
      {kFillIn, 10, 50, 50, 10, &Settings::ActBlank},
      {kJuggle, 5, 3, 3, 3, &Settings::ActJuggle},
      {kMultipleChoice, 4, 10, 10, 4, &Settings::ActMult},
      {kMultipleChoice, 30, 2, 4, 4, &Settings::ActMult},   // the control's least value
      {kCryptoList, 80, 70, 50, 50, &Settings::ActCrypto},  // ... and its largest
  };
  // For example, crypto asked for 25 with 7 words wants 25, stores 25 in ActCrypto and uses 7.
  // Multiple choice asked for 2 is raised to 4, and crypto asked for 70 is cut to 50.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " asked " + std::to_string(c.asked));
    // The input is {MaxWords, ExtraClues}; no extra clues are asked here.
    Build b = RunBuild(c.type, NumberedList(c.words), {c.asked, 0});
    ASSERT_TRUE(b.outcome.Built) << b.outcome.Message;
    EXPECT_EQ(b.state.WordsUsed, c.used);
    EXPECT_EQ(b.outcome.MaxWords, c.wanted);
    EXPECT_EQ(b.outcome.WordsWanted, c.wanted);
    EXPECT_EQ(b.settings.*c.option, c.wanted);
    EXPECT_EQ(b.outcome.StatusText, std::to_string(c.used) + " Words Used");
    EXPECT_EQ(b.outcome.Message, "");
  }
}

TEST(BuildListActivity, ALongerListGetsTheWantedCountBack) {
  // A 2-word list once turned every later quiz into a 2-question quiz.
  for (int type : {kMatching, kFillIn}) {
    SCOPED_TRACE(type);
    Settings settings;
    ActivityState state;
    state.ActivityType = type;
    Random random(5);
    // The first build stores the wanted count rather than the 2 words it used, so the second build
    // reads a count large enough to take all 25 words.
    const ListBuildInput asked = ListBuildInputFromSettings(type, settings);
    ASSERT_TRUE(BuildListActivity(state, settings, NumberedList(2), random, asked).Built);
    EXPECT_EQ(state.WordsUsed, 2);
    const ListBuildOutcome again = BuildListActivity(state, settings, NumberedList(25), random,
                                                     ListBuildInputFromSettings(type, settings));
    ASSERT_TRUE(again.Built);
    EXPECT_EQ(state.WordsUsed, 25);
  }
}

TEST(BuildListActivity, FlashCardsUseEveryWordAndBingo25) {
  // Flash cards take every word, whatever count is asked, and report no MaxWords.
  Build flash = RunBuild(kFlashCards, NumberedList(7), {3, 0});
  ASSERT_TRUE(flash.outcome.Built);
  EXPECT_EQ(flash.state.WordsUsed, 7);
  EXPECT_FALSE(flash.outcome.MaxWords.has_value());

  // Bingo takes 25 of 30 words; a full card needs no forced free space.
  Build bingo = RunBuild(kBingo, NumberedList(30), {0, 0});
  ASSERT_TRUE(bingo.outcome.Built);
  EXPECT_EQ(bingo.state.WordsUsed, 25);
  EXPECT_FALSE(bingo.outcome.ForceFreeSpace);
  EXPECT_EQ(bingo.outcome.StatusText, "25 Words Used");
}

TEST(BuildListActivity, BingoNeeds24AndForcesTheFreeSpaceAt24) {
  Settings settings;
  settings.BingoFree = 0;
  // BingoFree starts at 0 to show that a failed build leaves it as set and that 24 words switch it
  // on.
  Build few = RunBuild(kBingo, NumberedList(23), {}, settings);
  EXPECT_FALSE(few.outcome.Built);
  // The message is a title and a body joined by \r.
  EXPECT_EQ(few.outcome.Message,
            "Error - Not Enough Words\rBingo needs at least 24 words; the word list has 23.");
  EXPECT_EQ(few.state.WordsUsed, 0);
  EXPECT_EQ(few.settings.BingoFree, 0);

  Build exact = RunBuild(kBingo, NumberedList(24), {}, settings);
  ASSERT_TRUE(exact.outcome.Built);
  EXPECT_TRUE(exact.outcome.ForceFreeSpace);
  EXPECT_EQ(exact.settings.BingoFree, 1);
  EXPECT_EQ(exact.state.ActivityWords.size(), 26u);
}

TEST(BuildListActivity, MatchingExtraCluesLimitedByThePreparedWords) {
  struct Case {
    int words, asked, extra;
    int used, total, extraUsed;
  } cases[] = {
      {12, 10, 4, 10, 12, 2},
      {20, 10, 4, 10, 14, 4},
      {8, 10, 3, 8, 8, 0},
      {12, 10, 0, 10, 10, 0},
  };
  // Extra clues are limited by the prepared words left beyond the asked count. 12 words, 10 asked
  // and 4 extra give 2 extra and MatchTotal 12. 20 words give all 4. 8 words give none and use all
  // 8.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.words) + " words");
    Build b = RunBuild(kMatching, NumberedList(c.words), {c.asked, c.extra});
    ASSERT_TRUE(b.outcome.Built) << b.outcome.Message;
    EXPECT_EQ(b.state.WordsUsed, c.used);
    EXPECT_EQ(b.state.MatchTotal, c.total);
    EXPECT_EQ(b.outcome.ExtraUsed, c.extraUsed);
    // The teacher's counts stay as asked.
    EXPECT_EQ(b.settings.ActMatch, c.asked);
    EXPECT_EQ(b.settings.ActExtra, c.extra);
    EXPECT_EQ(b.outcome.MaxWords, c.asked);
    EXPECT_EQ(b.outcome.ExtraClues, c.extra);
  }
}

TEST(BuildListActivity, MagicSizeDecidesTheWordsNeeded) {
  Settings settings;
  settings.MagicSize = 4;
  // Asking for size 5 stores MagicSize 5 even though the build fails for lack of words.
  Build five = RunBuild(kMagicSquares, NumberedList(20), {5, 0}, settings);
  EXPECT_FALSE(five.outcome.Built);
  EXPECT_EQ(
      five.outcome.Message,
      "Error - Not Enough Words\rMagic Squares needs at least 25 words; the word list has 20.");
  EXPECT_EQ(five.settings.MagicSize, 5);

  // The same state, the size lowered: builds without choosing the activity again.
  Random random(3);
  // The state of the failed build is reused as it stands. MaxWords 4 is the square's size, and 16
  // = 4 × 4 words are used.
  const ListBuildOutcome four =
      BuildListActivity(five.state, five.settings, NumberedList(20), random, {4, 0});
  ASSERT_TRUE(four.Built) << four.Message;
  EXPECT_EQ(five.state.WordsUsed, 16);
  EXPECT_EQ(four.MaxWords, 4);
  EXPECT_EQ(four.StatusText, "16 Words Used");
}

TEST(BuildListActivity, FailuresLeaveNothingToDraw) {
  Build ok = RunBuild(kFillIn, NumberedList(5), {25, 0});
  ASSERT_TRUE(ok.outcome.Built);
  ASSERT_EQ(ok.state.WordsUsed, 5);

  WordList missing = NumberedList(5);
  // One blank clue makes fill-in fail, and the words of the earlier good build must be cleared
  // along with it.
  missing.Clues[3].clear();
  Random random(1);
  const ListBuildOutcome failed =
      BuildListActivity(ok.state, ok.settings, missing, random, {25, 0});
  EXPECT_FALSE(failed.Built);
  EXPECT_EQ(failed.Message, "Error - All Words Must Have Clues");
  EXPECT_EQ(ok.state.WordsUsed, 0);
  EXPECT_TRUE(ok.state.ActivityWords.empty());
  EXPECT_EQ(failed.StatusText, "");
  EXPECT_FALSE(failed.MaxWords.has_value());
  EXPECT_EQ(ok.settings.ActBlank, 25) << "the wanted count of the last good build stays";

  // A list with no rows reports that it has no words.
  Build none = RunBuild(kCryptoList, MakeList({}), {25, 0});
  EXPECT_EQ(none.outcome.Message, "Error - No Words in Wordlist");

  // Words of only emoji hold no letter a crypto list could code.
  Build emoji = RunBuild(kCryptoList,
                         MakeList({{"\xF0\x9F\x98\x80", "a"},
                                   {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", "b"}}),
                         {25, 0});
  EXPECT_FALSE(emoji.outcome.Built);
  // Only the title before \r is compared; the body is not fixed here.
  EXPECT_EQ(emoji.outcome.Message.substr(0, emoji.outcome.Message.find('\r')),
            "Error - No Letters to Code");
  EXPECT_EQ(emoji.state.WordsUsed, 0);

  Build searchType = RunBuild(kSearchWords, NumberedList(5), {25, 0});
  EXPECT_FALSE(searchType.outcome.Built) << "word searches have their own build";
}

TEST(BuildListActivity, InputFromSettingsRepeatsTheLastBuild) {
  Settings settings;
  settings.ActMult = 7;
  settings.MagicSize = 3;
  settings.ActExtra = 2;
  // Each type reads its own Settings field: ActMult for multiple choice, MagicSize for magic
  // squares and ActExtra for the matching extra clues.
  EXPECT_EQ(ListBuildInputFromSettings(kMultipleChoice, settings).MaxWords, 7);
  EXPECT_EQ(ListBuildInputFromSettings(kMagicSquares, settings).MaxWords, 3);
  EXPECT_EQ(ListBuildInputFromSettings(kMatching, settings).ExtraClues, 2);

  // A second build from the written-back settings asks for what the first
  // one was asked for, not for what a short list let it use.
  Build first = RunBuild(kMatching, NumberedList(12), {10, 4});
  const ListBuildInput again = ListBuildInputFromSettings(kMatching, first.settings);
  EXPECT_EQ(again.MaxWords, 10);
  EXPECT_EQ(again.ExtraClues, 4);
}

TEST(BuildListActivity, SameSeedSameActivity) {
  const WordList list = NumberedList(40);
  for (int type : {kBingo, kCryptoList, kFillIn, kFlashCards, kJuggle, kMagicSquares, kMatching,
                   kMultipleChoice}) {
    SCOPED_TRACE(type);
    // Magic squares take a size, so 5 asks for 25 of the 40 words; the other types ask for 20
    // words and 3 extra clues.
    const ListBuildInput input{type == kMagicSquares ? 5 : 20, 3};
    const Build a = RunBuild(type, list, input, {}, 99);
    const Build b = RunBuild(type, list, input, {}, 99);
    const Build c = RunBuild(type, list, input, {}, 100);
    ASSERT_TRUE(a.outcome.Built);
    EXPECT_EQ(a.state.ActivityWords, b.state.ActivityWords);
    EXPECT_EQ(a.state.ActivityClues, b.state.ActivityClues);
    EXPECT_EQ(a.state.ActivityExtra, b.state.ActivityExtra);
    EXPECT_EQ(a.state.AnswerMap, b.state.AnswerMap);
    EXPECT_EQ(a.state.CryptoCode, b.state.CryptoCode);
    EXPECT_NE(a.state.ActivityClues, c.state.ActivityClues) << "another seed, another order";
  }
}

}  // namespace
}  // namespace lexi
