/*
 * Tests the word search builder. BuildSearchGrid lays prepared words onto KeyGrid and records
 * Placements, WordPlaced, WordsUsed and NotPlaced; FillEmptyCells turns the key into the student
 * copy; BuildSearchClueList writes ActivityExtra; BuildWordSearch runs all of these from a word
 * list. Tests set up a state with PreparedState and GridSettings, build with a seeded Random and
 * check the result with ExpectSoundGrid. The fill must follow the build on the same Random, since
 * it reads the finished key. Cells and words are numbered from 1.
 */
#include "activities/word_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "activity_test_util.h"
#include "text/unicode_text.h"

namespace lexi {

// Failure messages show a cell as its text.
void PrintTo(const GridCell& cell, std::ostream* os) { *os << '"' << cell.view() << '"'; }

namespace {

using testing::ReadPlacement;

// Twenty-five words of 3 to 9 letters, shared by several tests.
const std::vector<std::string> kSpaceWords = {
    "PLANET", "ORBIT",  "GALAXY", "COMET",   "ASTEROID", "METEOR",    "NEBULA",
    "GRAVITY", "SATELLITE", "ECLIPSE", "TELESCOPE", "MERCURY", "VENUS", "EARTH",
    "MARS",   "JUPITER", "SATURN", "URANUS",  "NEPTUNE",  "PLUTO",     "SUN",
    "MOON",   "STAR",   "COSMOS", "ROCKET"};

// A state holding prepared words (upper case, as the word search prepares
// them) with a clue each.
ActivityState PreparedState(const std::vector<std::string>& words, int type = kSearchWords) {
  // Slot 0 of the prepared words and clues stays empty so that word i sits at index i.
  ActivityState s;
  s.ActivityType = type;
  s.PreparedWords.assign(1, "");
  s.PreparedClues.assign(1, "");
  for (const auto& w : words) {
    s.PreparedWords.push_back(w);
    s.PreparedClues.push_back("clue of " + w);
  }
  s.PreparedCount = static_cast<int>(words.size());
  return s;
}

Settings GridSettings(int cols, int rows, int reverse, const std::string& hidden = "") {
  Settings st;
  st.WSTotalCols = cols;
  st.WSTotalRows = rows;
  st.WSReverse = reverse;
  st.WSHidden = hidden;
  return st;
}


// Backwards letter by letter (grapheme clusters, not bytes).
std::string Reversed(const std::string& w) {
  // Reversing cluster by cluster keeps multi-byte letters intact; reversing bytes would break the
  // UTF-8.
  std::vector<std::string_view> letters = Graphemes(w);
  std::reverse(letters.begin(), letters.end());
  std::string out;
  for (std::string_view c : letters) out += c;
  return out;
}

// WordPlaced and ActivityWords share indices, both starting at 1.
std::vector<std::string> PlacedWords(const ActivityState& s) {
  std::vector<std::string> out;
  for (size_t i = 1; i < s.WordPlaced.size(); ++i)
    if (s.WordPlaced[i]) out.push_back(s.ActivityWords[i]);
  return out;
}

// The checks every built grid must pass: each record lies inside the grid
// with the shape of its direction and reads a placed word (reversed only when
// allowed); the record count matches WordsUsed and WordPlaced; nothing
// outside the grid is written.
void ExpectSoundGrid(const ActivityState& s, int cols, int rows, bool reverse) {
  const auto placed = PlacedWords(s);
  // The placed flags, the records and WordsUsed must agree, one record per placed word.
  ASSERT_EQ(static_cast<int>(placed.size()), s.WordsUsed);
  ASSERT_EQ(static_cast<int>(s.Placements.size()), s.WordsUsed);
  std::multiset<std::string> expected(placed.begin(), placed.end());
  std::multiset<std::string> found;
  for (const auto& p : s.Placements) {
    ASSERT_GE(std::min(p.StartCol, p.EndCol), 1);
    ASSERT_LE(std::max(p.StartCol, p.EndCol), cols);
    ASSERT_GE(std::min(p.StartRow, p.EndRow), 1);
    ASSERT_LE(std::max(p.StartRow, p.EndRow), rows);
    // The start-to-end deltas fix the direction. For example, "U 2 2 7 7" gives w = 5 and h = 5, a
    // diagonal down and to the right. B rises as it goes right, so h = -w, and it is allowed only
    // with reverse.
    const int w = p.EndCol - p.StartCol, h = p.EndRow - p.StartRow;
    switch (p.Code) {
      case 'H': EXPECT_TRUE(w > 0 && h == 0); break;
      case 'V': EXPECT_TRUE(w == 0 && h > 0); break;
      case 'U': EXPECT_TRUE(w > 0 && h == w); break;
      case 'B': EXPECT_TRUE(reverse && w > 0 && h == -w); break;
      default: ADD_FAILURE() << "code " << p.Code;
    }
    const std::string read = ReadPlacement(s, p);
    // A reading counts forwards while that word still has unmatched copies; otherwise it must be a
    // reversed placed word. The multisets make a word listed twice need two placements.
    if (expected.count(read) > found.count(read)) {
      found.insert(read);
    } else {
      ASSERT_TRUE(reverse) << read << " reads backwards";
      const std::string back = Reversed(read);
      ASSERT_GT(expected.count(back), found.count(back)) << read << " is no placed word";
      found.insert(back);
    }
  }
  // Scans the whole array. Every cell outside columns 1 to cols and rows 1 to rows must still be
  // kEmptyCell.
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      if (x < 1 || x > cols || y < 1 || y > rows) {
        ASSERT_EQ(s.KeyGrid[x][y], kEmptyCell);
      }
    }
  }
}

TEST(WordSearchGrid, EveryPlacementReadsItsWordInsideTheGrid) {
  struct Case {
    int cols, rows, reverse;
  };
  // Includes a 3 by 3 grid, too small for most words, and a 10 by 4 grid without reversal.
  const Case cases[] = {{20, 15, 1}, {20, 15, 0}, {36, 20, 1}, {7, 5, 1}, {3, 3, 1}, {10, 4, 0}};
  for (const auto& c : cases) {
    std::set<int> codes;
    int reversedSeen = 0;
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(::testing::Message() << c.cols << "x" << c.rows << " reverse " << c.reverse
                                      << " seed " << seed);
      ActivityState s = PreparedState(kSpaceWords);
      Settings st = GridSettings(c.cols, c.rows, c.reverse);
      Random r(seed);
      BuildSearchGrid(s, st, r);
      ExpectSoundGrid(s, c.cols, c.rows, c.reverse == 1);
      // Stops at the first broken grid instead of repeating the failure for the remaining seeds.
      if (HasFatalFailure()) return;
      for (const auto& p : s.Placements) {
        codes.insert(p.Code);
        const auto placed = PlacedWords(s);
        const std::string read = ReadPlacement(s, p);
        // A reading that is not a placed word forwards can only be a reversed placement;
        // ExpectSoundGrid has already checked that.
        if (std::find(placed.begin(), placed.end(), read) == placed.end()) ++reversedSeen;
      }
    }
    // Narrow grids place too few words to expect every direction.
    if (c.cols >= 7) {
      EXPECT_GT(codes.count('H') + codes.count('V') + codes.count('U'), 2u);
      // B is seen exactly when reversal is allowed, and so are backwards readings.
      EXPECT_EQ(codes.count('B') == 1, c.reverse == 1);
      EXPECT_EQ(reversedSeen > 0, c.reverse == 1);
    }
  }
}

TEST(WordSearchGrid, GridsOfTwentyByFifteenPlaceMostOfTwentyFiveWords) {
  int placed = 0;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    ActivityState s = PreparedState(kSpaceWords);
    Settings st = GridSettings(20, 15, 1);
    Random r(seed);
    BuildSearchGrid(s, st, r);
    placed += s.WordsUsed;
  }
  // 50 grids of 25 words could place 1250; more than 1000 means an average above 20 a grid.
  EXPECT_GT(placed, 50 * 20);
}

TEST(WordSearchGrid, SameSeedGivesTheSameGrid) {
  auto build = [](uint64_t seed) {
    ActivityState s = PreparedState(kSpaceWords);
    Settings st = GridSettings(20, 15, 1, "Go team");
    Random r(seed);
    BuildSearchGrid(s, st, r);
    FillEmptyCells(s, st, r);
    return std::make_pair(s, st);
  };
  // The same seed repeats key, student copy, placements and start cell; seed 8 must give a
  // different key.
  const auto [a, sa] = build(7);
  const auto [b, sb] = build(7);
  const auto [c, sc] = build(8);
  EXPECT_EQ(a.KeyGrid, b.KeyGrid);
  EXPECT_EQ(a.StudentGrid, b.StudentGrid);
  ASSERT_EQ(a.Placements.size(), b.Placements.size());
  for (size_t i = 0; i < a.Placements.size(); ++i) {
    EXPECT_EQ(a.Placements[i].Code, b.Placements[i].Code);
    EXPECT_EQ(a.Placements[i].StartCol, b.Placements[i].StartCol);
    EXPECT_EQ(a.Placements[i].EndRow, b.Placements[i].EndRow);
  }
  EXPECT_EQ(sa.WSStartCol, sb.WSStartCol);
  EXPECT_EQ(sa.WSStartRow, sb.WSStartRow);
  EXPECT_NE(a.KeyGrid, c.KeyGrid);
}

TEST(WordSearchGrid, BuildAdvancesFormNumberAndWritesTheStartCell) {
  ActivityState s = PreparedState(kSpaceWords);
  // Starts at 4. After 40 builds it must be 44, so each build adds one.
  s.FormNumber = 4;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Settings st = GridSettings(6, 4, 1);
    // 99 is outside any grid, so the build must overwrite it.
    st.WSStartCol = st.WSStartRow = 99;
    Random r(seed);
    BuildSearchGrid(s, st, r);
    EXPECT_GE(st.WSStartCol, 1);
    EXPECT_LE(st.WSStartCol, 6);
    EXPECT_GE(st.WSStartRow, 1);
    EXPECT_LE(st.WSStartRow, 4);
  }
  EXPECT_EQ(s.FormNumber, 44);
}

TEST(WordSearchGrid, SizesOutsideTheRangeAreClamped) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    ActivityState big = PreparedState(kSpaceWords);
    // 80 by 50 is cut to 36 by 20, and 0 by -4 is raised to 3 by 3.
    Settings st = GridSettings(80, 50, 1);
    Random r(seed);
    BuildSearchGrid(big, st, r);
    ExpectSoundGrid(big, 36, 20, true);

    ActivityState small = PreparedState({"AB", "CD"});
    Settings tiny = GridSettings(0, -4, 1);
    BuildSearchGrid(small, tiny, r);
    ExpectSoundGrid(small, 3, 3, true);
    // The fill clamps the same way: it writes cell (3, 3) but leaves column 4 untouched.
    FillEmptyCells(small, tiny, r);
    EXPECT_NE(small.StudentGrid[3][3], kEmptyCell);
    EXPECT_EQ(small.StudentGrid[4][1], kEmptyCell);
  }
}

// With two words the random phase only ever tries word 1, so word 2 can only
// come from the systematic scan, which never uses direction B.
TEST(WordSearchGrid, SystematicScanPlacesOnlyHorizontalVerticalAndDown) {
  std::set<int> word1Codes, word2Codes;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    ActivityState s = PreparedState({"PLANET", "COMET"});
    Settings st = GridSettings(12, 10, 1);
    Random r(seed);
    BuildSearchGrid(s, st, r);
    ExpectSoundGrid(s, 12, 10, true);
    for (const auto& p : s.Placements) {
      const std::string read = ReadPlacement(s, p);
      // Word 2 is recognised whichever way it reads.
      const bool isWord2 = read == s.ActivityWords[2] || Reversed(read) == s.ActivityWords[2];
      (isWord2 ? word2Codes : word1Codes).insert(p.Code);
    }
  }
  EXPECT_EQ(word2Codes.count('B'), 0u);
  // Over 400 seeds, the scan uses each of H, U and V at least once.
  EXPECT_EQ(word2Codes.size(), 3u);  // H, U and V all occur
  EXPECT_EQ(word1Codes.count('B'), 1u);
}

// Words that can never be placed cost no attempts and are reported.
TEST(WordSearchGrid, HopelessWordsAreReportedWithoutAttempts) {
  struct Case {
    int cols, rows;
    std::vector<std::string> words;
    std::vector<UnplacedWord> report;
  };
  // A word longer than the larger side is reported against that side: columns when cols is at
  // least rows, rows otherwise. So 3 by 3 says columns and 5 by 8 says 8 rows.
  const Case cases[] = {
      {3, 3, {"ABCD", "EFGH"}, {{"ABCD", "longer than 3 columns"}, {"EFGH", "longer than 3 columns"}}},
      {5, 8, {"ABCDEFGHIJ", "K"}, {{"ABCDEFGHIJ", "longer than 8 rows"}, {"K", "a single letter"}}},
  };
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      ActivityState s = PreparedState(c.words);
      Settings st = GridSettings(c.cols, c.rows, 1);
      Random r(seed);
      SearchGridStats stats;
      BuildSearchGrid(s, st, r, &stats);
      EXPECT_EQ(s.WordsUsed, 0);
      EXPECT_TRUE(s.Placements.empty());
      // Neither word is ever tried in the grid; at most one attempt is counted.
      EXPECT_LE(stats.Attempts, 1);
      EXPECT_EQ(s.NotPlaced, c.report);
      for (int x = 1; x <= c.cols; ++x)
        for (int y = 1; y <= c.rows; ++y) EXPECT_EQ(s.KeyGrid[x][y], kEmptyCell);
    }
  }
}

TEST(WordSearchGrid, OneLetterWordIsNeverPlaced) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // CAT and DOG always fit a 10 by 8 grid; "A" is only reported.
    ActivityState s = PreparedState({"A", "CAT", "DOG"});
    Settings st = GridSettings(10, 8, 1);
    Random r(seed);
    BuildSearchGrid(s, st, r);
    const auto placed = PlacedWords(s);
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "A"), 0);
    EXPECT_EQ(s.WordsUsed, 2);
    EXPECT_EQ(s.NotPlaced, (std::vector<UnplacedWord>{{"A", "a single letter"}}));
  }
}

TEST(WordSearchGrid, PlacementsStopAtOneHundredSixty) {
  std::vector<std::string> words;
  // Two-letter words of distinct letters from B to Z, such as "BC", 24 for each first letter,
  // stopping at 200.
  for (char a = 'B'; a <= 'Z' && words.size() < 200; ++a)
    for (char b = 'B'; b <= 'Z' && words.size() < 200; ++b)
      if (a != b) words.push_back(std::string{a, b});
  bool capped = false;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    ActivityState s = PreparedState(words);
    Settings st = GridSettings(36, 20, 1);
    Random r(seed);
    BuildSearchGrid(s, st, r);
    ExpectSoundGrid(s, 36, 20, true);
    // The count never passes kMaxPlacedWords and reaches it for at least one of the ten seeds.
    EXPECT_LE(s.WordsUsed, kMaxPlacedWords);
    capped = capped || s.WordsUsed == kMaxPlacedWords;
  }
  EXPECT_TRUE(capped);
}

// The grid read row by row as one text, as the phrase runs.
std::string RowByRow(const ActivityState& s, int cols, int rows) {
  // Rows top to bottom, columns left to right, the order in which the phrase is laid.
  std::string out;
  for (int y = 1; y <= rows; ++y)
    for (int x = 1; x <= cols; ++x) out += s.KeyGrid[x][y].view();
  return out;
}

TEST(WordSearchPhrase, WrittenWithoutPunctuationOnConsecutiveCells) {
  // The words share no letter with the phrase, so its letters are the
  // phrase's own.
  const std::vector<std::string> words = {"BRICK", "PLUSH", "WINDY", "FUZZ"};
  struct Case {
    int cols, rows;
  };
  // Grids 4 and 5 columns wide are narrower than the six letters of GOTEAM, so the phrase must
  // wrap onto the next row.
  const Case cases[] = {{20, 15}, {4, 6}, {6, 4}, {5, 9}};
  for (const auto& c : cases) {
    bool wrapped = false;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(::testing::Message() << c.cols << "x" << c.rows << " seed " << seed);
      ActivityState s = PreparedState(words);
      Settings st = GridSettings(c.cols, c.rows, 1, "Go, team.");
      Random r(seed);
      BuildSearchGrid(s, st, r);
      ExpectSoundGrid(s, c.cols, c.rows, true);
      const std::string text = RowByRow(s, c.cols, c.rows);
      // No word shares a letter with the phrase, so the first and last phrase letters bound the
      // phrase. The span between them must be exactly GOTEAM: consecutive cells in row order, with
      // the comma, blank and period dropped.
      const auto first = text.find_first_of("GOTEAM");
      const auto last = text.find_last_of("GOTEAM");
      ASSERT_NE(first, std::string::npos);
      EXPECT_EQ(text.substr(first, last - first + 1), "GOTEAM");
      // Converts a text offset into a row. For example, first = 25 with 20 columns gives row 2.
      // The phrase never starts in the first or the last row.
      const int startRow = static_cast<int>(first) / c.cols + 1;
      EXPECT_NE(startRow, 1);
      EXPECT_NE(startRow, c.rows);
      wrapped = wrapped || static_cast<int>(last) / c.cols + 1 != startRow;
    }
    if (c.cols < 6) {
      EXPECT_TRUE(wrapped);
    }
  }
}

TEST(WordSearchPhrase, WordsCrossItOnlyWhereTheLettersAgree) {
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    ActivityState s = PreparedState(kSpaceWords);
    // A 12 by 9 grid, so the 25 words must cross the phrase; ExpectSoundGrid then shows that every
    // crossing kept both the word and GOTEAM.
    Settings st = GridSettings(12, 9, 1, "Go, team");
    Random r(seed);
    BuildSearchGrid(s, st, r);
    ExpectSoundGrid(s, 12, 9, true);
    EXPECT_NE(RowByRow(s, 12, 9).find("GOTEAM"), std::string::npos) << seed;
  }
}

TEST(WordSearchPhrase, StopsAtTheLastCell) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // No words, and a 26-letter phrase for a grid of only 15 cells. Unused key cells read as '?'.
    ActivityState s = PreparedState({});
    Settings st = GridSettings(5, 3, 1, "abcdefghijklmnopqrstuvwxyz");
    Random r(seed);
    BuildSearchGrid(s, st, r);
    const std::string text = RowByRow(s, 5, 3);
    // Starts at column 1 of row 2 or 3 and runs to the end of the grid.
    EXPECT_TRUE(text == "?????ABCDEFGHIJ" || text == "??????????ABCDE") << text;
    ExpectSoundGrid(s, 5, 3, true);
  }
}

TEST(WordSearchPhrase, TakesTheCaseOfTheFirstPreparedWord) {
  struct Case {
    std::string firstWord;
    bool lower;
  };
  const Case cases[] = {
      {"XYZ", false},
      {"X\xC3\x89", true},  // XÉ: a second character above 'Z'
      {"X-Y", false},
      {"X", false},     // no second character: upper case like the words
  };
  for (const auto& c : cases) {
    ActivityState s = PreparedState({c.firstWord, "QUIZ"});
    // A mixed-case phrase, written as "go" or "GO" depending on the first prepared word.
    Settings st = GridSettings(12, 8, 1, "gO");
    Random r(3);
    BuildSearchGrid(s, st, r);
    const std::string text = RowByRow(s, 12, 8);
    EXPECT_NE(text.find(c.lower ? "go" : "GO"), std::string::npos) << c.firstWord;
  }
}

TEST(WordSearchFill, EveryEmptyCellGetsAConsonant) {
  const std::string consonants = "BCDFGHJKLMNPQRSTVWXYZ";
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    ActivityState s = PreparedState(kSpaceWords);
    Settings st = GridSettings(20, 15, 1, "I see");
    Random r(seed);
    BuildSearchGrid(s, st, r);
    // A copy of the key taken before the fill, so the test can tell which cells the build left
    // empty.
    const LetterGrid built = s.KeyGrid;
    FillEmptyCells(s, st, r);
    const LetterGrid firstStudent = s.StudentGrid;
    FillEmptyCells(s, st, r);
    int redrawn = 0;
    for (int x = 1; x <= 20; ++x) {
      for (int y = 1; y <= 15; ++y) {
        const GridCell key = s.KeyGrid[x][y], student = s.StudentGrid[x][y];
        if (built[x][y] == kEmptyCell) {
          // A cell left empty becomes a blank in the key and a single consonant byte in the
          // student copy. Filled cells are copied unchanged.
          ASSERT_EQ(key, GridCell(" "));
          ASSERT_EQ(student.size(), 1u);
          ASSERT_NE(consonants.find(student.view()), std::string::npos) << student.view();
          // Counts cells that differ between two fills of the same key.
          redrawn += student != firstStudent[x][y];
        } else {
          ASSERT_EQ(key, built[x][y]);
          ASSERT_EQ(student, key);
        }
      }
    }
    EXPECT_GT(redrawn, 0);  // every fill draws new consonants
  }
}

ActivityState PlacedListState(int type) {
  ActivityState s = PreparedState({}, type);
  // Word 4, MOON, is not placed and has no clue. Word 3 has 22 letters. Word 5 begins with É, two
  // bytes whose first is above 'Z'.
  s.ActivityWords = {"", "PLANET", "ORBIT", "ASTRONAUTICALENGINEERS", "MOON", "\xC3\x89TOILE"};
  s.ActivityClues = {"", "a world", "a path", "rocket people", "", "a star"};
  s.PreparedCount = 5;
  s.WordPlaced = {false, true, true, true, false, true};
  s.WordsUsed = 4;
  return s;
}

TEST(WordSearchClues, ListByTypeSortedByCharacterCodes) {
  struct Case {
    int type;
    std::vector<std::string> expected;
  };
  // Entries are sorted by their byte values, so entries starting with É come after every ASCII
  // one. Clue entries sort by clue text: "a path", "a star", "a world", "rocket people".
  const Case cases[] = {
      {kSearchClues, {"", "a path (5)", "a star (6)", "a world (6)", "rocket people (22)"}},
      {kSearchFirstLetter,
       {"", "A__________________ (22)", "O_____ (5)", "P______ (6)", "\xC3\x89______ (6)"}},
      {kSearchWords, {"", "ASTRONAUTICALENGINEERS", "ORBIT", "PLANET", "\xC3\x89TOILE"}},
  };
  for (const auto& c : cases) {
    ActivityState s = PlacedListState(c.type);
    BuildSearchClueList(s);
    EXPECT_EQ(s.ActivityExtra, c.expected) << c.type;
  }
}

// With only MOON placed, the list is just MOON and the old "old" entry is gone. When nothing is
// placed, ActivityExtra is left as the earlier call wrote it.
TEST(WordSearchClues, OnePlacedWordListsItNonePlacedKeepsTheList) {
  ActivityState s = PlacedListState(kSearchWords);
  s.WordPlaced = {false, false, false, false, true, false};
  s.WordsUsed = 1;
  s.ActivityExtra = {"", "old"};
  BuildSearchClueList(s);
  EXPECT_EQ(s.ActivityExtra, (std::vector<std::string>{"", "MOON"}));

  s.WordPlaced.assign(6, false);
  s.WordsUsed = 0;
  BuildSearchClueList(s);
  EXPECT_EQ(s.ActivityExtra, (std::vector<std::string>{"", "MOON"}));
}

// Builds a WordList with slot 0 empty and WordCount set to the number of rows.
WordList ListOf(const std::vector<std::pair<std::string, std::string>>& rows) {
  WordList list;
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  for (const auto& [w, c] : rows) {
    list.Words.push_back(w);
    list.Clues.push_back(c);
  }
  list.WordCount = static_cast<int>(rows.size());
  return list;
}

TEST(WordSearchBuild, RefusesWithTheBuildStatusMessage) {
  struct Case {
    int type;
    WordList list;
    std::string message;
  };
  // The messages are compared in full, including the '\r' between title and detail.
  const Case cases[] = {
      {kSearchWords, WordList{}, "Error - No Words in Wordlist"},
      {kSearchWords, ListOf({{"comet", ""}}),
       "Error - Not Enough Words\rWord Search needs at least 2 words; the word list has 1."},
      {kSearchClues, ListOf({{"comet", "icy"}, {"moon", ""}}),
       "Error - All Words Must Have Clues"},
  };
  for (const auto& c : cases) {
    ActivityState s;
    s.ActivityType = c.type;
    Settings st;
    Random r(1);
    const WordSearchOutcome out = BuildWordSearch(s, c.list, st, r);
    EXPECT_FALSE(out.Built);
    EXPECT_EQ(out.Message, c.message);
    // A FormNumber still 0 shows the refusal came before BuildSearchGrid.
    EXPECT_EQ(s.FormNumber, 0);  // no grid was built
  }
}

TEST(WordSearchBuild, BuildsFillsAndListsThePlacedWords) {
  // "solar system" is counted as 11 letters, so its blank is not counted. comet has no clue, which
  // the first-letter type accepts.
  const WordList list =
      ListOf({{"solar system", "the sun and its planets"}, {"comet", ""}, {"moon", "satellite"}});
  ActivityState s;
  s.ActivityType = kSearchFirstLetter;
  Settings st = GridSettings(15, 10, 1);
  Random r(5);
  const WordSearchOutcome out = BuildWordSearch(s, list, st, r);
  ASSERT_TRUE(out.Built);
  EXPECT_EQ(out.Message, "");
  EXPECT_EQ(out.WordsUsed, 3);
  EXPECT_EQ(out.SeaWdCntLbl, "3 Words");
  EXPECT_EQ(out.StatusWC, "3 Words Used");
  EXPECT_EQ(s.ActivityExtra, (std::vector<std::string>{"", "C_____ (5)", "M____ (4)",
                                                        "S___________ (11)"}));
  ExpectSoundGrid(s, 15, 10, true);
  // After the fill, no student cell is left blank.
  for (int x = 1; x <= 15; ++x)
    for (int y = 1; y <= 10; ++y) EXPECT_NE(s.StudentGrid[x][y], GridCell(" "));
}

TEST(WordSearchBuild, NothingPlacedLeavesTheTextsEmpty) {
  // Both words are longer than 5 in a 5 by 5 grid. The build still counts as built, with empty
  // word-count texts.
  const WordList list = ListOf({{"constellation", "a"}, {"astronomers", "b"}});
  ActivityState s;
  s.ActivityType = kSearchWords;
  s.ActivityExtra = {"", "earlier"};
  Settings st = GridSettings(5, 5, 1);
  Random r(2);
  const WordSearchOutcome out = BuildWordSearch(s, list, st, r);
  EXPECT_TRUE(out.Built);
  EXPECT_EQ(out.WordsUsed, 0);
  EXPECT_EQ(out.SeaWdCntLbl, "");
  EXPECT_EQ(out.StatusWC, "");
}

}  // namespace
}  // namespace lexi

namespace lexi {
namespace {

// Whether the word (grapheme clusters) fits any window of the finished key
// in the allowed directions, cells empty or holding the same letter.
bool FitsAnywhere(const ActivityState& s, const std::string& word, int cols, int rows,
                  bool reverse) {
  // The four steps are H, V, U (down and right) and B (up and right). B is tried only with
  // reverse, and so are backwards readings in any direction.
  const std::vector<std::string_view> fwd = Graphemes(word);
  const std::vector<std::string_view> back(fwd.rbegin(), fwd.rend());
  const int len = static_cast<int>(fwd.size());
  const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (int d = 0; d < (reverse ? 4 : 3); ++d) {
    for (int x = 1; x <= cols; ++x) {
      for (int y = 1; y <= rows; ++y) {
        const int ex = x + (len - 1) * steps[d][0], ey = y + (len - 1) * steps[d][1];
        // Skips any start from which the word would end outside the grid.
        if (ex < 1 || ex > cols || ey < 1 || ey > rows) continue;
        for (const std::vector<std::string_view>* letters : {&fwd, &back}) {
          if (letters == &back && !reverse) continue;
          bool ok = true;
          for (int j = 0; j < len && ok; ++j) {
            const GridCell& c = s.KeyGrid[x + j * steps[d][0]][y + j * steps[d][1]];
            // '?' marks a key cell left empty by the build. A window fits when each cell is empty
            // or already holds the same cluster.
            ok = c.Is('?') || c.view() == (*letters)[static_cast<size_t>(j)];
          }
          if (ok) return true;
        }
      }
    }
  }
  return false;
}

// Every word is placed and reads back, or is reported with a reason that
// holds; the phrase keeps its cells.
TEST(WordSearchLeftovers, EveryWordThatFitsIsPlacedTheRestReported) {
  const std::vector<std::string> science = {
      "ATOM",    "MOLECULE", "ELEMENT", "COMPOUND", "MIXTURE", "SOLUTION", "ACID",   "BASE",
      "ENERGY",  "FORCE",    "MOTION",  "FRICTION", "GRAVITY", "MASS",     "VOLUME", "DENSITY",
      "CELL",    "ORGANISM", "HABITAT", "SPECIES",  "FOSSIL",  "MINERAL",  "ROCK",   "EROSION",
      "CLIMATE", "WEATHER",  "OXYGEN",  "CARBON",   "NUCLEUS", "PHOTOSYNTHESIS"};
  const std::vector<std::string> greek = {"ΠΛΑΝΗΤΗΣ", "ΤΡΟΧΙΑ", "ΓΑΛΑΞΙΑΣ", "ΚΟΜΗΤΗΣ",
                                          "ΑΣΤΕΡΟΕΙΔΗΣ", "ΜΕΤΕΩΡΟ", "ΝΕΦΕΛΩΜΑ", "ΒΑΡΥΤΗΤΑ",
                                          "ΔΟΡΥΦΟΡΟΣ", "ΕΚΛΕΙΨΗ", "ΤΗΛΕΣΚΟΠΙΟ", "ΓΗ"};
  std::vector<std::string> many;
  // The same generator as random60 in the golden test: 60 words of 4 to 12 letters from
  // Random(77).
  Random words(77);
  for (int i = 0; i < 60; ++i) {
    std::string w;
    const int len = words.Uniform(4, 12);
    for (int j = 0; j < len; ++j) w += static_cast<char>('A' + words.Uniform(0, 25));
    many.push_back(w);
  }
  struct Case {
    const std::vector<std::string>* list;
    int cols, rows, reverse;
    std::string phrase;
  };
  // Mixes cases with and without reversal and a phrase, a Greek list, and 60 random words in grids
  // from 10 by 8 to 36 by 20.
  const Case cases[] = {
      {&science, 15, 15, 1, ""},       {&science, 20, 15, 0, ""},
      {&science, 12, 12, 1, "Go team"}, {&science, 10, 8, 0, ""},
      {&kSpaceWords, 15, 15, 1, "Look up"}, {&greek, 12, 10, 1, ""},
      {&many, 36, 20, 1, ""},          {&many, 36, 20, 0, "Science is fun"},
      {&many, 20, 15, 1, ""},
  };
  for (const auto& c : cases) {
    int reported = 0;
    for (uint64_t seed = 1; seed <= 15; ++seed) {
      SCOPED_TRACE(::testing::Message() << c.list->front() << " " << c.cols << "x" << c.rows
                                        << " reverse " << c.reverse << " seed " << seed);
      ActivityState s = PreparedState(*c.list);
      Settings st = GridSettings(c.cols, c.rows, c.reverse, c.phrase);
      Random r(seed);
      BuildSearchGrid(s, st, r);
      ExpectSoundGrid(s, c.cols, c.rows, c.reverse == 1);
      if (HasFatalFailure()) return;
      // The phrase's ASCII letters, upper-cased with blanks removed; "Look up" becomes LOOKUP. It
      // must still read intact row by row.
      if (!c.phrase.empty()) {
        std::string letters;
        for (char ch : c.phrase)
          if (ch != ' ') letters += static_cast<char>(ch >= 'a' ? ch - 'a' + 'A' : ch);
        EXPECT_NE(RowByRow(s, c.cols, c.rows).find(letters), std::string::npos);
      }
      // Every listed word ends up either placed or reported, never both and never neither.
      EXPECT_EQ(s.WordsUsed + static_cast<int>(s.NotPlaced.size()),
                static_cast<int>(c.list->size()));
      for (const UnplacedWord& u : s.NotPlaced) {
        ++reported;
        const int len = GraphemeCount(u.Word);
        // "no room left" is checked against the finished key: no window in any allowed direction
        // may fit the word.
        if (u.Reason == "no room left") {
          EXPECT_FALSE(FitsAnywhere(s, u.Word, c.cols, c.rows, c.reverse == 1)) << u.Word;
        } else {
          const int most = std::max(c.cols, c.rows);
          EXPECT_EQ(u.Reason, "longer than " + std::to_string(most) +
                                  (c.cols >= c.rows ? " columns" : " rows"))
              << u.Word;
          EXPECT_GT(len, most) << u.Word;
        }
      }
    }
    // PHOTOSYNTHESIS never fits 12 or fewer columns and rows.
    if (c.list == &science && c.cols <= 12) {
      // Over 15 seeds, each of these grids reports at least PHOTOSYNTHESIS, so at least 15
      // reports.
      EXPECT_GE(reported, 15);
    }
  }
}

}  // namespace
}  // namespace lexi
