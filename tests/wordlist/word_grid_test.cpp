/*
 * Tests the grid side of the word list. ShowWordList copies a WordList into a WordGrid.
 * CommitGridEdits reads the grid back into the list and returns any length complaints.
 * ConfirmSaveChanges asks through a WordListUi before a command goes on, and UpdateWordListStatus
 * fills two status panes. Shown pairs a list with a grid already showing it, so most tests edit
 * cells and then commit. The cases fix gap closing, trimming of blanks and control bytes, length
 * limits counted in characters a reader sees, which edits count as a change, and how an unsaved
 * change survives repeated commits and a declined save.
 */
#include "wordlist/word_grid.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexi {
namespace {

using testing::GridRows;
using testing::MakeList;
using testing::Rows;
using testing::RowsOf;
using testing::ScriptedUi;

// The list is moved in before the constructor body calls ShowWordList, so the grid mirrors the
// list from the start of every test.
struct Shown {
  WordList list;
  WordGrid grid;
  explicit Shown(WordList l) : list(std::move(l)) { ShowWordList(list, grid); }
};

TEST(WordGrid, HasHeadingsRowNumbersAndDefaultSize) {
  WordGrid grid;
  // Row 0 holds the headings and rows 1..200 hold entries, 201 rows in all. Row 201 is past the
  // end, so SetWord(201, ...) is dropped and Word(201) reads empty.
  EXPECT_EQ(grid.RowCount(), 201);
  EXPECT_EQ(grid.Cell(kCntColumn, 0), "Cnt");
  EXPECT_EQ(grid.Cell(kWordColumn, 0), "Word");
  EXPECT_EQ(grid.Cell(kClueColumn, 0), "Clue - Definition");
  EXPECT_EQ(grid.Cell(kCntColumn, 200), "200");
  grid.SetCell(kCntColumn, 3, "x");  // fixed cells ignore writes
  grid.SetWord(201, "beyond");
  EXPECT_EQ(grid.Cell(kCntColumn, 3), "3");
  EXPECT_EQ(grid.Word(201), "");
}

TEST(ShowWordList, SizesTheGridByTheListLength) {
  const struct {
    int rows;
    int gridRows;
  } cases[] = {{0, 201}, {2, 201}, {199, 201}, {200, 211}, {230, 241}};
  for (const auto& c : cases) {
    Rows rows;
    for (int i = 1; i <= c.rows; ++i) rows.emplace_back("w" + std::to_string(i), "");
    WordGrid grid;
    // A stale word on row 150 and a spelling mark must both be cleared by showing a new list,
    // unless the new list itself reaches row 150.
    grid.SetWord(150, "stale");
    grid.MarkSpellingError(kWordColumn, 1);
    ShowWordList(MakeList(rows), grid);
    EXPECT_EQ(grid.RowCount(), c.gridRows) << c.rows;
    EXPECT_EQ(GridRows(grid, c.rows), rows);
    EXPECT_EQ(grid.Word(150), c.rows >= 150 ? "w150" : "");
    EXPECT_FALSE(grid.HasSpellingMarks());
  }
}

// An empty list still sets the topic box, but the cells keep whatever they held.
TEST(ShowWordList, LeavesTheGridAloneForAnEmptyList) {
  WordGrid grid;
  grid.SetWord(1, "kept");
  WordList list;
  list.Topic = "T";
  ShowWordList(list, grid);
  EXPECT_EQ(grid.Word(1), "kept");
  EXPECT_EQ(grid.TopicBox, "T");
}

TEST(CommitGridEdits, ClosesGapsAndShowsTheNewRow) {
  Shown s(MakeList({{"ox", "beast"}, {"cat", "pet"}}));
  // A word on row 5 after two rows leaves rows 3 and 4 empty. The commit closes that gap, trims
  // the blanks, the tab and the control byte, and redraws the grid with hen on row 3.
  s.grid.SetWord(5, "  hen ");
  s.grid.SetClue(5, "\tbird\x01");
  EXPECT_TRUE(CommitGridEdits(s.list, s.grid).empty());
  EXPECT_TRUE(s.list.Modified);
  EXPECT_EQ(RowsOf(s.list), (Rows{{"ox", "beast"}, {"cat", "pet"}, {"hen", "bird"}}));
  // Size 4 is the placeholder slot plus the three rows.
  EXPECT_EQ(s.list.Words.size(), 4u);
  EXPECT_EQ(GridRows(s.grid, 5), (Rows{{"ox", "beast"}, {"cat", "pet"}, {"hen", "bird"}, {}, {}}));
}

// With no rows in the list, a word on row 5 alone is not taken in, and the earlier Modified flag
// is even cleared. Once row 1 holds a word, both rows commit in grid order.
TEST(CommitGridEdits, NeedsAFirstRowWhenTheListIsEmpty) {
  WordList list;
  list.Modified = true;
  WordGrid grid;
  grid.SetWord(5, "hen");
  CommitGridEdits(list, grid);
  EXPECT_FALSE(list.Modified);
  EXPECT_TRUE(list.Words.empty());

  grid.SetWord(1, "ox");
  CommitGridEdits(list, grid);
  EXPECT_TRUE(list.Modified);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", ""}, {"hen", ""}}));
}

// The limits are 30 characters for a word and 120 for a clue. Row 1 goes one over each limit; row
// 2 sits exactly on them and draws no complaint. Over-long text is still stored, so the same
// message returns at the next commit.
TEST(CommitGridEdits, ReportsLongEntriesAtEveryCommitAndKeepsThem) {
  const std::string word(31, 'w');
  const std::string clue(121, 'c');
  Shown s(MakeList({{"ox", ""}}));
  s.grid.SetWord(1, word);
  s.grid.SetClue(1, clue);
  s.grid.SetWord(2, std::string(30, 'x'));
  s.grid.SetClue(2, std::string(120, 'y'));
  // One message a commit: the word's complaint, then the clue's.
  const std::vector<std::string> expected = {
      word + "\rMaximum word length is 30 characters\r\r121 Characters\r" + clue +
      "\rMaximum clue length is 120 characters"};
  EXPECT_EQ(CommitGridEdits(s.list, s.grid), expected);
  EXPECT_EQ(s.list.Words[1], word);
  EXPECT_EQ(s.list.Clues[1], clue);
  EXPECT_EQ(CommitGridEdits(s.list, s.grid), expected);
}

TEST(CommitGridEdits, GathersManyLongRowsIntoOneMessage) {
  // A file full of over-long lines used to give one message box per row.
  Shown s(MakeList({}));
  // Every row from 1 to 150 is too long except row 2, which makes 149 long words. The fill letter
  // is 'a' + row % 26, so row 1 is 32 'b's and row 3 is 34 'd's.
  for (int row = 1; row <= 150; ++row) {
    s.grid.SetWord(row, row == 2 ? "short" : std::string(31 + row, 'a' + row % 26));
  }
  s.grid.SetClue(4, std::string(200, 'c'));
  s.grid.SetClue(5, std::string(130, 'd'));
  const auto messages = CommitGridEdits(s.list, s.grid);
  ASSERT_EQ(messages.size(), 1u);
  const std::string& m = messages[0];
  // rfind(..., 0) == 0 checks that the message begins with the word summary, which names only the
  // first three long rows. The clue summary comes later: the 200-character clue is cut to 150
  // characters plus "...", and the 130-character clue is shown whole.
  EXPECT_EQ(m.rfind("149 words are too long, among them:\rRow 1: " + std::string(32, 'b') +
                        "\rRow 3: " + std::string(34, 'd') + "\rRow 4: " +
                        std::string(35, 'e') + "\rMaximum word length is 30 characters\r\r",
                    0),
            0u)
      << m;
  EXPECT_NE(m.find("2 clues are too long:\rRow 4 (200 Characters): " + std::string(150, 'c') +
                   "...\rRow 5 (130 Characters): " + std::string(130, 'd') +
                   "\rMaximum clue length is 120 characters"),
            std::string::npos)
      << m;
  // Long words are reported but not dropped, so all 150 rows commit.
  EXPECT_EQ(s.list.WordCount, 150);
}

TEST(CommitGridEdits, ARowWithoutAWordGoesEvenWhenItsCellHoldsBlanks) {
  // Row 2 holds only blanks and row 3 is emptied, so both rows go and only ox remains.
  Shown s(MakeList({{"ox", "beast"}, {"cat", "pet"}, {"hen", "bird"}}));
  s.grid.SetWord(2, "   ");
  s.grid.SetClue(3, "");
  s.grid.SetWord(3, "");
  CommitGridEdits(s.list, s.grid);
  EXPECT_TRUE(s.list.Modified);
  EXPECT_EQ(RowsOf(s.list), (Rows{{"ox", "beast"}}));
}

TEST(CommitGridEdits, MessagesAreUtf8) {
  Shown s(MakeList({{"ox", ""}}));
  s.grid.SetWord(1, std::string(30, 'a') + "\u00E9");
  const auto messages = CommitGridEdits(s.list, s.grid);
  ASSERT_EQ(messages.size(), 1u);
  // The message begins with the word itself, so bytes 30 and 31 are the two UTF-8 bytes of the é
  // that follows the 30 'a's.
  EXPECT_EQ(messages[0].substr(30, 2), "\xC3\xA9");
}

TEST(CommitGridEdits, LengthLimitsCountCharactersAsAReaderSeesThem) {
  // 30 Greek letters, 30 letters with a combining accent, 30 emoji: each
  // within the word limit however many bytes it takes.
  std::string greek, accented, emoji;
  // Omega takes 2 bytes, e with a combining accent takes 3, and the emoji takes 4. Each is still
  // one character, so all three 30-character words pass. A 31st omega then draws exactly one
  // message.
  for (int i = 0; i < 30; ++i) greek += "\u03A9", accented += "e\u0301", emoji += "\U0001F600";
  Shown s(MakeList({{"ox", ""}}));
  s.grid.SetWord(1, greek);
  s.grid.SetWord(2, accented);
  s.grid.SetWord(3, emoji);
  EXPECT_TRUE(CommitGridEdits(s.list, s.grid).empty());
  s.grid.SetWord(1, greek + "\u03A9");
  EXPECT_EQ(CommitGridEdits(s.list, s.grid).size(), 1u);
}

// A grid with every cell cleared is not taken as deleting the whole list. The rows stay, yet
// Modified is set.
TEST(CommitGridEdits, EmptyingEveryWordKeepsThePreviousRows) {
  Shown s(MakeList({{"ox", "beast"}, {"cat", "pet"}}));
  s.grid.ClearCells();
  CommitGridEdits(s.list, s.grid);
  EXPECT_TRUE(s.list.Modified);
  EXPECT_EQ(RowsOf(s.list), (Rows{{"ox", "beast"}, {"cat", "pet"}}));
}

TEST(CommitGridEdits, DetectsEachKindOfChange) {
  const struct {
    const char* name;
    void (*edit)(WordGrid&);
    bool modified;
  } cases[] = {
      {"nothing", [](WordGrid&) {}, false},
      {"trailing blanks only", [](WordGrid& g) { g.SetWord(1, "ox  "); }, false},
      {"topic", [](WordGrid& g) { g.TopicBox = "Farm"; }, true},
      {"extra info", [](WordGrid& g) { g.ExtraInfoBox = "x"; }, true},
      {"case of a word", [](WordGrid& g) { g.SetWord(2, "Cat"); }, true},
      {"a clue", [](WordGrid& g) { g.SetClue(2, "kitten"); }, true},
      {"a row more", [](WordGrid& g) { g.SetWord(3, "cat"); }, true},
      {"blank word", [](WordGrid& g) { g.SetWord(2, " "); }, true},
  };
  // Trailing blanks are trimmed away and so count as no change, while a change in case alone does
  // count. A blank word removes row 2, which counts as a change too.
  for (const auto& c : cases) {
    Shown s(MakeList({{"ox", "beast"}, {"cat", "pet"}}));
    c.edit(s.grid);
    CommitGridEdits(s.list, s.grid);
    EXPECT_EQ(s.list.Modified, c.modified) << c.name;
  }
}

// Rows that repeat a word, in any case, are all kept. The second commit brings nothing new but
// does not reset the flag set by the first.
TEST(CommitGridEdits, KeepsDuplicatesAndAnEarlierChange) {
  Shown s(MakeList({{"Cat", ""}}));
  s.grid.SetWord(2, "cat");
  s.grid.SetWord(3, "cat");
  CommitGridEdits(s.list, s.grid);
  EXPECT_EQ(RowsOf(s.list), (Rows{{"Cat", ""}, {"cat", ""}, {"cat", ""}}));
  CommitGridEdits(s.list, s.grid);  // nothing new, but the change is not yet saved
  EXPECT_TRUE(s.list.Modified);
}

// With answer false and no threeWay, the first pass asks and is declined. That clears Modified
// without calling save, so the second pass finds nothing to ask about and exactly one question is
// recorded.
TEST(ConfirmSaveChanges, AsksOncePerChange) {
  Shown s(MakeList({{"ox", ""}}));
  ScriptedUi ui;
  ui.answer = false;
  int saves = 0;
  auto save = [&] {
    ++saves;
    return true;
  };
  s.grid.TopicBox = "Farm";
  for (int command = 0; command < 2; ++command) {
    CommitGridEdits(s.list, s.grid);
    ConfirmSaveChanges(s.list, ui, save);
  }
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Save Word List changes before proceeding?"});
  EXPECT_EQ(saves, 0);
  EXPECT_FALSE(s.list.Modified);
}

TEST(ConfirmSaveChanges, CancelOrAFailedSaveStopsTheCommandAndKeepsTheChange) {
  const struct {
    Answer answer;
    bool saveSucceeds;
    bool goOn;
    bool modified;
    int saves;
  } cases[] = {
      {Answer::Yes, true, true, false, 1},  {Answer::Yes, false, false, true, 1},
      {Answer::No, true, true, false, 0},   {Answer::Cancel, true, false, true, 0},
  };
  // Yes saves, and goes on only if the save succeeds. No drops the change and goes on. Cancel, or
  // a failed save, stops the command and leaves Modified set.
  for (const auto& c : cases) {
    WordList list = MakeList({{"ox", ""}});
    list.Modified = true;
    ScriptedUi ui;
    ui.threeWay = c.answer;
    int saves = 0;
    const bool goOn = ConfirmSaveChanges(list, ui, [&] {
      ++saves;
      return c.saveSucceeds;
    });
    const auto what = ::testing::Message() << int(c.answer) << " " << c.saveSucceeds;
    EXPECT_EQ(goOn, c.goOn) << what;
    EXPECT_EQ(list.Modified, c.modified) << what;
    EXPECT_EQ(saves, c.saves) << what;
  }
  // Nothing to save: no question, and the command goes on.
  WordList clean = MakeList({{"ox", ""}});
  ScriptedUi ui;
  ui.threeWay = Answer::Cancel;
  // When the list is not modified, no question is asked and the null callback is not reached.
  EXPECT_TRUE(ConfirmSaveChanges(clean, ui, nullptr));
  EXPECT_TRUE(ui.questions.empty());
}

// Pane 1 shows the name with its extension and pane 2 shows the row count.
TEST(UpdateWordListStatus, ShowsNameAndRowCount) {
  ScriptedUi ui;
  WordList list = MakeList({{"ox", ""}, {"cat", ""}});
  list.WLName1 = "farm";
  list.WordListExt = ".wlc";
  UpdateWordListStatus(list, ui);
  EXPECT_EQ(ui.panes[1], "farm.wlc");
  EXPECT_EQ(ui.panes[2], "2 Words Available");

  // A list with no rows shows the not-opened text, reports 0 words and clears WLName1.
  list = WordList{};
  list.WLName1 = "farm";
  UpdateWordListStatus(list, ui);
  EXPECT_EQ(ui.panes[1], "Word List not opened yet.");
  EXPECT_EQ(ui.panes[2], "0 Words Available");
  EXPECT_EQ(list.WLName1, "");
}

}  // namespace
}  // namespace lexi
