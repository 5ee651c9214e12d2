/*
 * Implements the grid model and the two steps that move data between it and the WordList.
 * ShowWordList copies the list into the grid. CommitGridEdits reads the grid back, closing blank
 * rows and gathering length complaints, and when it changes the list it shows the list again so
 * grid and list agree. Word and clue cells live in two parallel vectors indexed by row; row 0 is
 * reserved, and Cell makes its headings instead of storing them. ConfirmSaveChanges and
 * UpdateWordListStatus reach the user only through WordListUi.
 */
#include "wordlist/word_grid.h"

#include <algorithm>

#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

// Out-of-range rows get a reference to this string, so Word and Clue can always return a const
// reference.
const std::string kEmpty;

// Rows named in a gathered length complaint.
constexpr size_t kNamedRows = 3;
constexpr size_t kShownCharacters = 150;  // a clue cell's limit

// Keeps the first 150 graphemes and marks a cut with "..."; the test compares byte sizes, so text
// of exactly 150 graphemes gets no marker.
std::string Shown(std::string_view text) {
  std::string shown(FirstGraphemes(text, static_cast<int>(kShownCharacters)));
  if (shown.size() < text.size()) shown += "...";
  return shown;
}

struct LongEntry {
  int row;
  std::string text;
};

// One complaint for all the words (or clues) over the limit: a single one
// as it always read, several as their count and the first few rows.
std::string LengthComplaint(const std::vector<LongEntry>& entries, bool clues) {
  // No long entries gives no complaint, so the caller joins the word and clue complaints only when
  // both exist.
  if (entries.empty()) return {};
  const std::string limit = clues ? Translate("WordList", "Maximum clue length is 120 characters")
                                  : Translate("WordList", "Maximum word length is 30 characters");
  // A single long word reads as its shown text and the limit; a single long clue also starts with
  // its character count.
  if (entries.size() == 1) {
    const LongEntry& e = entries.front();
    if (!clues) return Shown(e.text) + "\r" + limit;
    return Translate("WordList", "%n Characters", nullptr, CharCount(e.text)) + "\r" +
           Shown(e.text) + "\r" + limit;
  }
  const int count = static_cast<int>(entries.size());
  // With more than three entries only the first three rows are named and the heading says "among
  // them": 5 long words read "5 words are too long, among them:" followed by three rows.
  const bool some = entries.size() > kNamedRows;
  std::string text =
      clues ? (some ? Translate("WordList", "%n clues are too long, among them:", nullptr, count)
                    : Translate("WordList", "%n clues are too long:", nullptr, count))
            : (some ? Translate("WordList", "%n words are too long, among them:", nullptr, count)
                    : Translate("WordList", "%n words are too long:", nullptr, count));
  for (size_t i = 0; i < entries.size() && i < kNamedRows; ++i) {
    const LongEntry& e = entries[i];
    const std::string row = std::to_string(e.row);
    text += "\r";
    text +=
        clues
            ? Args(Translate("WordList", "Row %1 (%n Characters): %2", nullptr, CharCount(e.text)),
                   {row, Shown(e.text)})
            : Args(Translate("WordList", "Row %1: %2"), {row, Shown(e.text)});
  }
  return text + "\r" + limit;
}

}  // namespace

// Both vectors start with 201 entries, row 0 included, and only SetRowCount resizes them, so their
// sizes stay equal.
WordGrid::WordGrid() : words_(kGridDefaultRows), clues_(kGridDefaultRows) {}

void WordGrid::SetRowCount(int rows) {
  // A count below 2 is raised to 2, so the header row and one data row remain: SetRowCount(0)
  // leaves rows 0 and 1.
  const auto n = static_cast<size_t>(std::max(rows, 2));
  words_.resize(n);
  clues_.resize(n);
}

const std::string& WordGrid::Word(int row) const {
  // Row 0 is refused as well, so the stored entry 0 is never read and headings come only from
  // Cell.
  if (row < 1 || row >= RowCount()) return kEmpty;
  return words_[static_cast<size_t>(row)];
}

const std::string& WordGrid::Clue(int row) const {
  if (row < 1 || row >= RowCount()) return kEmpty;
  return clues_[static_cast<size_t>(row)];
}

void WordGrid::SetWord(int row, std::string text) {
  if (row >= 1 && row < RowCount()) words_[static_cast<size_t>(row)] = std::move(text);
}

void WordGrid::SetClue(int row, std::string text) {
  if (row >= 1 && row < RowCount()) clues_[static_cast<size_t>(row)] = std::move(text);
}

std::string WordGrid::Cell(int col, int row) const {
  if (row < 0 || row >= RowCount()) return {};
  switch (col) {
    case kCntColumn:
      return row == 0 ? kCntHeading : std::to_string(row);
    case kWordColumn:
      return row == 0 ? kWordHeading : Word(row);
    case kClueColumn:
      return row == 0 ? kClueHeading : Clue(row);
    default:
      return {};
  }
}

void WordGrid::SetCell(int col, int row, std::string text) {
  // Column 0 and unknown columns pass neither test and change nothing; row 0 is refused inside
  // SetWord and SetClue.
  if (col == kWordColumn) SetWord(row, std::move(text));
  if (col == kClueColumn) SetClue(row, std::move(text));
}

void WordGrid::ClearCells() {
  for (auto& w : words_) w.clear();
  for (auto& c : clues_) c.clear();
}

int GridRowsFor(int wordCount) {
  // 150 words give 201 rows, 200 words give 211 and 500 give 511: ten spare rows after the last
  // word.
  return wordCount >= 200 ? wordCount + 11 : kGridDefaultRows;
}

void ShowWordList(const WordList& list, WordGrid& grid) {
  grid.TopicBox = list.Topic;
  grid.ExtraInfoBox = list.ExtraInfo;
  // An empty Words leaves the earlier cells and the row count as they were.
  if (list.Words.empty()) return;
  const int length = static_cast<int>(list.Words.size());
  // length includes entry 0, so a 300-row list (length 301) gets 311 grid rows.
  grid.SetRowCount(length > 200 ? length + 10 : kGridDefaultRows);
  grid.ClearCells();
  // WordCount may run ahead of Words after a Delete; show what exists.
  const int rows = std::min({list.WordCount, length - 1, static_cast<int>(list.Clues.size()) - 1});
  // Words and Clues of size 5 with WordCount 7 show rows 1 to 4.
  for (int i = 1; i <= rows; ++i) {
    grid.SetWord(i, list.Words[static_cast<size_t>(i)]);
    grid.SetClue(i, list.Clues[static_cast<size_t>(i)]);
  }
  // Each mark names a cell of the old contents, so the marks are dropped once the cells are
  // rewritten.
  grid.ClearSpellingMarks();
}

std::vector<std::string> CommitGridEdits(WordList& list, WordGrid& grid) {
  std::vector<std::string> messages;
  // A list that was never filled, with a blank first word cell, counts as nothing entered:
  // Modified is cleared and nothing else changes.
  if (list.Words.empty() && Trim(grid.Word(1)).empty()) {
    list.Modified = false;
    return messages;
  }
  std::vector<std::string> w(1), c(1);
  std::vector<LongEntry> longWords, longClues;
  for (int row = 1; row < grid.RowCount(); ++row) {
    // A row is a word and its clue: without a word (blanks are none) the
    // row goes, as a saved file would leave it out.
    std::string word = Trim(grid.Word(row));
    if (word.empty()) continue;
    std::string clue = Trim(grid.Clue(row));
    // listRow is the row the word gets after blank rows close up, so complaints use the committed
    // numbering: with cat in grid row 1, row 2 blank and dog in row 3, dog is reported as row 2.
    const int listRow = static_cast<int>(w.size());
    // Overlong entries are reported but still kept in the list.
    if (CharCount(word) > kMaxWordLength) longWords.push_back({listRow, word});
    if (CharCount(clue) > kMaxClueLength) longClues.push_back({listRow, clue});
    w.push_back(std::move(word));
    c.push_back(std::move(clue));
  }
  // One message a commit, however many rows are too long.
  std::string complaint = LengthComplaint(longWords, false);
  if (const std::string more = LengthComplaint(longClues, true); !more.empty()) {
    complaint += (complaint.empty() ? "" : "\r\r") + more;
  }
  if (!complaint.empty()) messages.push_back(std::move(complaint));

  if (w.size() != list.Words.size()) list.Modified = true;
  if (grid.TopicBox != list.Topic) list.Modified = true;
  if (grid.ExtraInfoBox != list.ExtraInfo) list.Modified = true;
  // Rows are compared one by one only when the sizes and boxes agree; an earlier Modified is not
  // cleared here.
  if (!list.Modified && w.size() > 1) {
    for (size_t i = 1; i < w.size(); ++i) {
      if (i >= list.Clues.size() || w[i] != list.Words[i] || c[i] != list.Clues[i]) {
        list.Modified = true;
        break;
      }
    }
  }

  // A grid with no word leaves Words, Clues, Topic and ExtraInfo as they were, even when Modified
  // was just set.
  if (list.Modified && w.size() > 1) {
    list.Words = std::move(w);
    list.Clues = std::move(c);
    list.Topic = grid.TopicBox;
    list.ExtraInfo = grid.ExtraInfoBox;
    list.WordCount = static_cast<int>(list.Words.size()) - 1;
    ShowWordList(list, grid);
  }
  return messages;
}

bool ConfirmSaveChanges(WordList& list, WordListUi& ui, const std::function<bool()>& save) {
  if (!list.Modified) return true;
  switch (ui.AskYesNoCancel(Translate("WordList", kSaveChangesQuestion))) {
    case Answer::Cancel:
      return false;
    case Answer::No:
      list.Modified = false;
      return true;
    case Answer::Yes:
      break;
  }
  // Yes with no save function, or a save that returns false, keeps Modified set and stops the
  // command that asked.
  if (!save || !save()) return false;
  list.Modified = false;
  return true;
}

std::string WordsAvailableText(int count) {
  return Translate("WordList", "%n Word(s) Available", nullptr, count);
}

void UpdateWordListStatus(WordList& list, WordListUi& ui) {
  if (list.WordCount != 0) {
    ui.SetStatusPane(1, list.WLName1.empty() ? Translate("WordList", kUnsavedListStatus)
                                             : list.WLName1 + list.WordListExt);
  } else {
    // An empty list loses its file name here, so the status and a later Save have no name to
    // offer.
    list.WLName1.clear();
    ui.SetStatusPane(1, Translate("WordList", kNoListStatus));
  }
  ui.SetStatusPane(2, WordsAvailableText(list.WordCount));
}

}  // namespace lexi
