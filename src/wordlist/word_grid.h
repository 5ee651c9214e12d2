// The word list grid of the "Word Lists" page as a plain model: the "Topic:"
// and "Extra Info:" boxes and the cells of the three-column grid. The window
// mirrors it in its widgets; the commands here work on the model only.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text/translate.h"
#include "wordlist/answer.h"
#include "wordlist/word_list.h"

namespace lexi {

// Rows of a fresh grid: the header row plus 200 data rows.
inline constexpr int kGridDefaultRows = 201;

// Grid columns.
enum WordGridColumn : int { kCntColumn = 0, kWordColumn = 1, kClueColumn = 2 };

// Column headings of row 0.
inline constexpr const char* kCntHeading = QT_TRANSLATE_NOOP("WordList", "Cnt");
inline constexpr const char* kWordHeading = QT_TRANSLATE_NOOP("WordList", "Word");
inline constexpr const char* kClueHeading = QT_TRANSLATE_NOOP("WordList", "Clue - Definition");

class WordGrid {
 public:
  WordGrid();

  // Rows including the header row 0; data rows are 1 to RowCount() - 1.
  int RowCount() const { return static_cast<int>(words_.size()); }
  // Keeps the cells of the rows that remain; new rows are empty. At least
  // the header row and one data row remain.
  void SetRowCount(int rows);

  // Word and clue cells (UTF-8). Rows outside 1..RowCount()-1 read as
  // empty and ignore writes.
  const std::string& Word(int row) const;
  const std::string& Clue(int row) const;
  void SetWord(int row, std::string text);
  void SetClue(int row, std::string text);

  // Any cell as shown: row 0 holds the headings, column 0 the row numbers.
  std::string Cell(int col, int row) const;
  // Writes a word or clue cell; the heading row and the "Cnt" column are
  // fixed and ignore writes.
  void SetCell(int col, int row, std::string text);

  // Empties the word and clue cells of every data row.
  void ClearCells();

  // Spelling-error marks on cells, placed by the spell checker.
  void MarkSpellingError(int col, int row) { spellingMarks_.insert({col, row}); }
  bool HasSpellingMark(int col, int row) const { return spellingMarks_.count({col, row}) != 0; }
  bool HasSpellingMarks() const { return !spellingMarks_.empty(); }
  void ClearSpellingMarks() { spellingMarks_.clear(); }

  // The two boxes above the grid (UTF-8).
  std::string TopicBox;
  std::string ExtraInfoBox;

  // The last cell the user clicked (0 until a cell is clicked) and whether a
  // cell is chosen as the place to insert a special character.
  int CurrentCellRow = 0;
  int CurrentCellCol = 0;
  bool CellChosen = false;

 private:
  std::vector<std::string> words_;
  std::vector<std::string> clues_;
  std::set<std::pair<int, int>> spellingMarks_;
};

// 201 rows, or wordCount + 11 rows for a list of 200 rows or more, so that
// long lists read from files stay visible and editable.
int GridRowsFor(int wordCount);

// Copies the WordList into the boxes and the grid. Changes nothing in the
// list. With an empty Words the grid is not touched (the boxes are).
void ShowWordList(const WordList& list, WordGrid& grid);

// Takes the grid and the boxes into the WordList: trims every entry, closes
// the gaps of rows without a word (an empty or blank word cell) and sets
// Modified when anything differs. Returns the messages to show in error
// boxes (UTF-8; the parts are separated by a carriage return, "\r"): at most
// one, gathering every word and clue over its length limit. Never clears an
// earlier Modified except when nothing was ever entered.
std::vector<std::string> CommitGridEdits(WordList& list, WordGrid& grid);

// How the word list commands reach the user. The window implements it with
// message boxes and the status bar; tests with scripted answers.
class WordListUi {
 public:
  virtual ~WordListUi() = default;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(const std::string& text) = 0;
  // A Yes/No/Cancel question: Yes is the default button, Escape cancels.
  virtual Answer AskYesNoCancel(const std::string& text) {
    return Confirm(text) ? Answer::Yes : Answer::No;
  }
  // Status bar pane 1 to 4 (name, rows available, rows used, hint); UTF-8.
  virtual void SetStatusPane(int pane, const std::string& text) = 0;
};

inline constexpr const char* kSaveChangesQuestion =
    QT_TRANSLATE_NOOP("WordList", "Save Word List changes before proceeding?");
inline constexpr const char* kNoListStatus =
    QT_TRANSLATE_NOOP("WordList", "Word List not opened yet.");
// Pane one for a list with rows but no file yet (typed after New).
inline constexpr const char* kUnsavedListStatus =
    QT_TRANSLATE_NOOP("WordList", "Word List not saved yet.");

// When Modified is set, asks whether to save (Yes, No, Cancel) and on Yes
// runs save, which returns true when the list was saved. Returns whether the
// command that asked may go on: false for Cancel, and for Yes when the save
// did not happen (cancelled or failed); Modified then stays set, so nothing
// is lost and the question comes again. After No or a save Modified is
// cleared, so the question is asked once per change.
bool ConfirmSaveChanges(WordList& list, WordListUi& ui, const std::function<bool()>& save);

// Status panes 1 and 2: the file name (or "Word List not opened yet.", which
// also empties WLName1) and the number of rows available.
void UpdateWordListStatus(WordList& list, WordListUi& ui);
// Pane two's text: "1 Word Available", "12 Words Available".
std::string WordsAvailableText(int count);

}  // namespace lexi
