/*
 * Exercises the word list editing commands on a WordList and the WordGrid that shows it: deleting
 * the current row, the reorder and case choices of ManipulateWordList, and inserting special
 * characters. The Editing fixture shows a list in the grid before each command. It also hands
 * ManipulateWordList a reversing shuffler, so a randomized order can be predicted. Grid edits
 * reach list.Words only through CommitGridEdits, which some tests call themselves and others
 * expect a command to call before it works.
 */
#include "wordlist/editing_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "test_support.h"
#include "text/text.h"

namespace lexi {
namespace {

using testing::GridRows;
using testing::MakeList;
using testing::Rows;
using testing::RowsOf;
using testing::ScriptedUi;

class Editing : public ::testing::Test {
 protected:
  // Replaces the fixture's list and fills the grid from it. The commands read the grid, so every
  // test calls this before it runs one.
  void Show(WordList l) {
    list = std::move(l);
    ShowWordList(list, grid);
  }
  ManipulateOutcome Manipulate(int choice) {
    // Reverses the entries from index 1 onward and leaves slot 0 in place, so w1..w200 become
    // w200..w1. The counter shows whether the shuffler ran at all.
    return ManipulateWordList(list, grid, choice, [&](auto& w, auto& v) {
      ++shuffles;
      std::reverse(w.begin() + 1, w.end());
      std::reverse(v.begin() + 1, v.end());
    });
  }
  WordList list;
  WordGrid grid;
  ScriptedUi ui;
  int shuffles = 0;
};

// Builds rows w1/c1 through wn/cn. An n of 0 or less gives no rows.
Rows Numbered(int n) {
  Rows rows;
  for (int i = 1; i <= n; ++i) rows.emplace_back("w" + std::to_string(i), "c" + std::to_string(i));
  return rows;
}

TEST_F(Editing, DeleteMovesTheRowsBelowUp) {
  Show(MakeList(Numbered(5)));
  // Row 3 holds w3. The mark on row 2 sits above the deleted row, yet the check below expects
  // every spelling mark to be cleared.
  grid.CurrentCellRow = 3;
  grid.MarkSpellingError(kWordColumn, 2);
  ASSERT_TRUE(DeleteCurrentRow(list, grid, ui));
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Delete selected word and clue from list?"});
  EXPECT_EQ(GridRows(grid, 5),
            (Rows{{"w1", "c1"}, {"w2", "c2"}, {"w4", "c4"}, {"w5", "c5"}, {"", ""}}));
  // The count column still shows 5 on the last row, which the move up has left blank.
  EXPECT_EQ(grid.Cell(kCntColumn, 5), "5");
  EXPECT_EQ(list.WordCount, 4);
  EXPECT_EQ(list.Words.size(), 6u);  // taken over at the next commit
  EXPECT_FALSE(grid.HasSpellingMarks());
  CommitGridEdits(list, grid);
  EXPECT_TRUE(list.Modified);
  EXPECT_EQ(RowsOf(list), (Rows{{"w1", "c1"}, {"w2", "c2"}, {"w4", "c4"}, {"w5", "c5"}}));
}

TEST_F(Editing, DeleteAsksOnlyWhenThereIsARowAndStopsOnNo) {
  Show(MakeList(Numbered(2)));
  // CurrentCellRow starts with no row chosen, so nothing is asked. With an empty list nothing is
  // asked either.
  EXPECT_FALSE(DeleteCurrentRow(list, grid, ui));  // no row clicked yet
  EXPECT_TRUE(ui.questions.empty());
  grid.CurrentCellRow = 1;
  ui.answer = false;
  EXPECT_FALSE(DeleteCurrentRow(list, grid, ui));
  EXPECT_EQ(grid.Word(1), "w1");
  WordList empty;
  ui.questions.clear();
  EXPECT_FALSE(DeleteCurrentRow(empty, grid, ui));
  EXPECT_TRUE(ui.questions.empty());
}

TEST_F(Editing, DeleteKeepsLongListsEditable) {
  Show(MakeList(Numbered(230)));
  grid.CurrentCellRow = 1;
  ASSERT_TRUE(DeleteCurrentRow(list, grid, ui));
  EXPECT_EQ(list.WordCount, 229);
  // The grid keeps 11 rows beyond the word count: 229 words give 240 rows here, just as 200 and
  // 230 words give 211 and 241 rows in the file command tests.
  EXPECT_EQ(grid.RowCount(), 240);
  EXPECT_EQ(grid.Word(229), "w230");
}

TEST_F(Editing, SortByLengthPutsLongestFirstAndKeepsTies) {
  Show(MakeList({{"ox", "1"}, {"horse", "2"}, {"cat", "3"}, {"zebra", "4"}}));
  // horse and zebra both have five letters and keep their starting order, with cat and ox after
  // them.
  EXPECT_TRUE(Manipulate(kSortByLength).changed);
  EXPECT_EQ(RowsOf(list), (Rows{{"horse", "2"}, {"zebra", "4"}, {"cat", "3"}, {"ox", "1"}}));
  EXPECT_EQ(GridRows(grid, 4), RowsOf(list));
}

TEST_F(Editing, AlphabetizeComparesCharacterCodes) {
  Show(MakeList({{"cherry", "3"},
                 {"\u00E9t\u00E9", "4"},
                 {"apple", "1"},
                 {"Banana", "2"},
                 {"apple", "5"},
                 {"app", "6"}}));
  // Comparing by character code puts Banana before every lowercase word, and app before apple. The
  // two apple rows keep their order (clues 1 then 5), and the accented word comes after cherry.
  Manipulate(kAlphabetize);
  EXPECT_EQ(RowsOf(list), (Rows{{"Banana", "2"},
                                {"app", "6"},
                                {"apple", "1"},
                                {"apple", "5"},
                                {"cherry", "3"},
                                {"\u00E9t\u00E9", "4"}}));
}

TEST_F(Editing, CaseChoicesFollowWindows1252AndUnicode) {
  const struct {
    int choice;
    Rows rows;
  } cases[] = {
      {kCluesToLowerCase, {{"\u00C9t\u00E9", "\u00E9t\u00E9 sun"}, {"Ox", "\u00E9t\u00E9"}}},
      {kCluesToUpperCase, {{"\u00C9t\u00E9", "\u00C9T\u00C9 SUN"}, {"Ox", "\u00C9T\u00C9"}}},
      {kWordsToLowerCase, {{"\u00E9t\u00E9", "\u00C9T\u00C9 Sun"}, {"ox", "\u00C9t\u00E9"}}},
      {kWordsToUpperCase, {{"\u00C9T\u00C9", "\u00C9T\u00C9 Sun"}, {"OX", "\u00C9t\u00E9"}}},
  };
  // Each case starts from the same two rows and changes only its own column. The Greek and
  // Cyrillic row after the loop checks case mapping for letters that Windows-1252 lacks.
  for (const auto& c : cases) {
    Show(MakeList({{"\u00C9t\u00E9", "\u00C9T\u00C9 Sun"}, {"Ox", "\u00C9t\u00E9"}}));
    Manipulate(c.choice);
    EXPECT_EQ(RowsOf(list), c.rows) << c.choice;
  }
  Show(MakeList({{"\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2", "\u0436\u0438\u0437\u043D\u044C"}}));
  Manipulate(kWordsToUpperCase);
  Manipulate(kCluesToUpperCase);
  EXPECT_EQ(RowsOf(list), (Rows{{"\u039A\u038C\u03A3\u039C\u039F\u03A3", "\u0416\u0418\u0417\u041D\u042C"}}));
}

TEST_F(Editing, NoChangeDoesNothingButEveryChoiceMarksTheList) {
  Show(MakeList({{"OX", ""}}));
  EXPECT_FALSE(Manipulate(kNoChange).changed);
  EXPECT_FALSE(list.Modified);
  EXPECT_FALSE(Manipulate(kSortByLength).changed);  // one row cannot be reordered
  EXPECT_FALSE(list.Modified);
  // A case choice reports a change and marks the list even though OX is already uppercase.
  EXPECT_TRUE(Manipulate(kWordsToUpperCase).changed);
  EXPECT_EQ(list.Words[1], "OX");
  EXPECT_TRUE(list.Modified);
}

TEST_F(Editing, ManipulateCommitsTheGridFirst) {
  Show(MakeList({{"ox", ""}}));
  grid.SetWord(3, "hen");
  grid.TopicBox = "Farm";
  Manipulate(kWordsToUpperCase);
  // The word typed into grid row 3 and the Topic box are committed before the upper-casing runs.
  // The blank row 2 is dropped, so HEN becomes the second row.
  EXPECT_EQ(RowsOf(list), (Rows{{"OX", ""}, {"HEN", ""}}));
  EXPECT_EQ(list.Topic, "Farm");
  EXPECT_EQ(GridRows(grid, 3), (Rows{{"OX", ""}, {"HEN", ""}, {}}));
}

TEST_F(Editing, RandomizeTakesAtMost200Rows) {
  Show(MakeList(Numbered(201)));
  // With 201 rows the command returns the limit message, never calls the shuffler and leaves the
  // list in order. With 200 rows it goes ahead.
  const ManipulateOutcome out = Manipulate(kRandomizeOrder);
  EXPECT_FALSE(out.changed);
  EXPECT_EQ(out.messages, std::vector<std::string>{"Maximum 200 words can be randomized."});
  EXPECT_EQ(shuffles, 0);
  EXPECT_EQ(RowsOf(list), Numbered(201));

  Show(MakeList(Numbered(200)));
  EXPECT_TRUE(Manipulate(kRandomizeOrder).changed);
  EXPECT_EQ(shuffles, 1);
  EXPECT_EQ(RowsOf(list).front(), (std::pair<std::string, std::string>{"w200", "c200"}));
  EXPECT_EQ(list.WordCount, 200);
  // Slot 0 of Words stays empty because the shuffler never touches index 0.
  EXPECT_EQ(list.Words[0], "");
}

TEST(SpecialCharacters, TableHoldsNinetyDistinctCodesInLayoutOrder) {
  // The 90 distinct codes fill nine rows of ten, so row r, column c is at index (r-1)*10 + (c-1);
  // for example, row 5, column 4 is index 43. Captions come back as UTF-8 bytes.
  EXPECT_EQ(kSpecialCharacters.size(), 90u);
  EXPECT_EQ(std::set<unsigned char>(kSpecialCharacters.begin(), kSpecialCharacters.end()).size(),
            90u);
  EXPECT_EQ(kSpecialCharacters[0], 192);
  EXPECT_EQ(kSpecialCharacters[4 * 10 + 3], 140);  // row 5, column 4: OE ligature
  EXPECT_EQ(kSpecialCharacters[6 * 10 + 7], 128);  // row 7, column 8: euro sign
  EXPECT_EQ(kSpecialCharacters[89], 174);
  EXPECT_EQ(SpecialCharacterCaption(140), "\xC5\x92");
  EXPECT_EQ(SpecialCharacterCaption(128), "\xE2\x82\xAC");
  EXPECT_EQ(SpecialCharacterCaption(241), "\xC3\xB1");
}

TEST(SpecialCharacters, InsertsAtTheCaretOrAppends) {
  const struct {
    const char* text;
    std::optional<int> caret;
    const char* result;
    int newCaret;
  } cases[] = {
      {"pina", 2, "pi\u00F1na", 3},
      {"pina", std::nullopt, "pina\u00F1", 5},
      {"pina", 4, "pina\u00F1", 5},
      {"pina", 0, "\u00F1pina", 1},
      {"", 3, "\u00F1", 1},
      // Characters, not bytes: the caret counts what a reader sees.
      {"\u00E9t\u00E9", 1, "\u00E9\u00F1t\u00E9", 2},
      {"\u732Bx", 1, "\u732B\u00F1x", 2},
  };
  // The new caret sits just after the inserted character. With no caret the character is appended,
  // and a caret past the end (3 in an empty text) puts it at the end.
  for (const auto& c : cases) {
    const InsertedText out = InsertCharacter(c.text, c.caret, "\u00F1");
    EXPECT_EQ(out.text, c.result) << c.text;
    EXPECT_EQ(out.caret, c.newCaret) << c.text;
  }
}

TEST(SpecialCharacters, InsertsIntoTheChosenCellBeyondTheTypingLimit) {
  WordGrid grid;
  grid.SetWord(2, std::string(30, 'a'));
  grid.CurrentCellRow = 2;
  grid.CurrentCellCol = kWordColumn;
  // Inserting needs CellChosen to be set, and code 0 inserts nothing. The 31 returned is the caret
  // after the new character, one past the 30-character word limit that typing keeps. The count
  // column takes no insertion.
  EXPECT_EQ(InsertSpecialCharacter(grid, std::nullopt, 241), std::nullopt);  // no cell chosen
  grid.CellChosen = true;
  EXPECT_EQ(InsertSpecialCharacter(grid, std::nullopt, 0), std::nullopt);
  EXPECT_EQ(InsertSpecialCharacter(grid, std::nullopt, 241), 31);
  EXPECT_EQ(grid.Word(2), std::string(30, 'a') + "\u00F1");
  grid.CurrentCellCol = kCntColumn;
  EXPECT_EQ(InsertSpecialCharacter(grid, 1, 241), std::nullopt);
}

}  // namespace
}  // namespace lexi
