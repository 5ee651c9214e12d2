/*
 * Carries out the toolbar's Delete, Manipulate and special-character commands on a WordList and
 * its WordGrid, whose rows count from 1, so the vectors built here keep an empty entry 0. Delete
 * rewrites only the grid. Manipulate first commits the grid into Words and Clues, changes copies
 * of them, and then writes the copies back and shows them again. Reorderings move each clue
 * together with its word. Character insertion splices into a cell by user-perceived characters and
 * keeps the cell in normal form C.
 */
#include "wordlist/editing_commands.h"

#include <algorithm>
#include <numeric>

#include "text/text.h"

namespace lexi {

bool DeleteCurrentRow(WordList& list, WordGrid& grid, WordListUi& ui) {
  const int row = grid.CurrentCellRow;
  // Row 0 and rows past the grid's end are refused, as is any row when the list is empty.
  if (list.WordCount == 0 || row < 1 || row >= grid.RowCount()) return false;
  if (!ui.Confirm(Translate("WordList", kDeleteRowQuestion))) return false;
  grid.SetWord(row, {});
  grid.SetClue(row, {});

  // Entry 0 of each vector is a placeholder, so index r matches grid row r. Rows with an empty
  // word are dropped along with their clue, so deleting row 2 of four rows leaves three rows and
  // WordCount 3.
  std::vector<std::string> words(1), clues(1);
  for (int r = 1; r < grid.RowCount(); ++r) {
    if (grid.Word(r).empty()) continue;
    words.push_back(Trim(grid.Word(r)));
    clues.push_back(Trim(grid.Clue(r)));
  }
  grid.ClearCells();
  list.WordCount = static_cast<int>(words.size()) - 1;
  grid.SetRowCount(GridRowsFor(list.WordCount));
  for (int r = 1; r <= list.WordCount; ++r) {
    grid.SetWord(r, std::move(words[static_cast<size_t>(r)]));
    grid.SetClue(r, std::move(clues[static_cast<size_t>(r)]));
  }
  grid.ClearSpellingMarks();
  return true;
}

namespace {

// The order of rows 1..n after a stable sort; the same result as the
// adjacent-swap passes of the original, without their quadratic time on long
// lists.
template <typename Before>
void StableReorder(std::vector<std::string>& w, std::vector<std::string>& v, Before before) {
  const size_t n = w.size();
  // n counts slot 0 as well, so an n below 3 means at most one row and nothing to reorder.
  if (n < 3) return;
  std::vector<size_t> order(n - 1);
  std::iota(order.begin(), order.end(), size_t{1});
  // The stable sort keeps rows that compare equal in their old order, such as two words of the
  // same length under kSortByLength.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return before(w[a], w[b]); });
  std::vector<std::string> w2(1), v2(1);
  w2.reserve(n);
  v2.reserve(n);
  // Each index moves a word and its clue together, so v must be at least as long as w.
  for (const size_t i : order) {
    w2.push_back(std::move(w[i]));
    v2.push_back(std::move(v[i]));
  }
  w = std::move(w2);
  v = std::move(v2);
}

}  // namespace

ManipulateOutcome ManipulateWordList(WordList& list, WordGrid& grid, int choice,
                                     const ShuffleRows& shuffle) {
  ManipulateOutcome out;
  if (choice <= kNoChange || choice > kRandomizeOrder || list.WordCount == 0) return out;
  // The choices from kSortByLength onward reorder rows, which needs at least two rows.
  if (choice >= kSortByLength && list.WordCount == 1) return out;
  out.messages = CommitGridEdits(list, grid);

  // Only rows present in both Words and Clues are used: with WordCount 5 and a Words of size 4,
  // known is 3 and three rows are copied. If both vectors are empty, the resize below still gives
  // the copies their entry 0.
  const int known = static_cast<int>(std::min(list.Words.size(), list.Clues.size())) - 1;
  const size_t rows = static_cast<size_t>(std::max(0, std::min(list.WordCount, known)));
  std::vector<std::string> w(list.Words.begin(),
                             list.Words.begin() + std::min(rows + 1, list.Words.size()));
  std::vector<std::string> v(list.Clues.begin(),
                             list.Clues.begin() + std::min(rows + 1, list.Clues.size()));
  w.resize(rows + 1);
  v.resize(rows + 1);
  w[0].clear();
  v[0].clear();
  switch (choice) {
    case kCluesToLowerCase:
      for (size_t i = 1; i < v.size(); ++i) v[i] = LowerCase(v[i]);
      break;
    case kCluesToUpperCase:
      for (size_t i = 1; i < v.size(); ++i) v[i] = UpperCase(v[i]);
      break;
    case kWordsToLowerCase:
      for (size_t i = 1; i < w.size(); ++i) w[i] = LowerCase(w[i]);
      break;
    case kWordsToUpperCase:
      for (size_t i = 1; i < w.size(); ++i) w[i] = UpperCase(w[i]);
      break;
    case kSortByLength:
      StableReorder(w, v,
                    [](const std::string& a, const std::string& b) { return CharCount(a) > CharCount(b); });
      break;
    case kAlphabetize:
      // By character codes: capitals, then small letters, then the other
      // Windows-1252 characters, then every other character.
      StableReorder(w, v, [](const std::string& a, const std::string& b) { return CodeOrderLess(a, b); });
      break;
    case kRandomizeOrder:
      // Past the limit the list is left unchanged and changed stays false, although the grid was
      // already committed above.
      if (list.WordCount > kRandomizeMaxRows) {
        out.messages.push_back(Translate("WordList", kRandomizeLimitMessage));
        return out;
      }
      // Without a shuffle the rows keep their order, but the list is still marked modified and
      // shown again.
      if (shuffle) shuffle(w, v);
      break;
  }

  list.Words = std::move(w);
  list.Clues = std::move(v);
  list.Topic = grid.TopicBox;
  list.ExtraInfo = grid.ExtraInfoBox;
  // WordCount now follows the rows actually written back.
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  list.Modified = true;
  grid.ClearCells();
  ShowWordList(list, grid);
  out.changed = true;
  return out;
}

const std::array<unsigned char, 90> kSpecialCharacters = {
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201,  //
    224, 225, 226, 227, 228, 229, 230, 231, 232, 233,  //
    202, 203, 204, 205, 206, 207, 208, 209, 210, 211,  //
    234, 235, 236, 237, 238, 239, 240, 241, 242, 243,  //
    212, 213, 214, 140, 216, 217, 218, 219, 220, 221,  //
    244, 245, 246, 156, 248, 249, 250, 251, 252, 253,  //
    222, 223, 171, 161, 169, 164, 162, 128, 189, 185,  //
    254, 255, 187, 191, 153, 165, 163, 188, 190, 178,  //
    179, 215, 247, 172, 177, 176, 167, 182, 151, 174,
};

std::string SpecialCharacterCaption(unsigned char code) {
  const char ch = static_cast<char>(code);
  return DecodeCp1252(std::string_view(&ch, 1));
}

InsertedText InsertCharacter(const std::string& text, std::optional<int> caret,
                             std::string_view ch) {
  const int length = CharCount(text);
  // A negative caret counts as 0 and inserts at the start; a caret at or past the end, or no caret
  // at all, appends.
  const size_t at = caret && *caret < length ? FirstGraphemes(text, std::max(*caret, 0)).size()
                                             : text.size();
  // The caret goes just after the insertion; a combining mark joins the
  // character before it, so the characters up to there are counted again.
  std::string before = text.substr(0, at);
  before += ch;
  before = ToNfc(before).text;
  InsertedText out;
  out.caret = CharCount(before);
  // The tail is normalised together with the head because the first character after the insertion
  // may compose with the inserted one.
  out.text = ToNfc(before + text.substr(at)).text;
  return out;
}

std::optional<int> InsertSpecialCharacter(WordGrid& grid, std::optional<int> caret,
                                          unsigned char chosenChar) {
  if (!grid.CellChosen || chosenChar == 0) return std::nullopt;
  const int col = grid.CurrentCellCol;
  const int row = grid.CurrentCellRow;
  // Only word and clue cells in rows 1 and up, inside the grid, can receive a character.
  if ((col != kWordColumn && col != kClueColumn) || row < 1 || row >= grid.RowCount()) {
    return std::nullopt;
  }
  InsertedText inserted =
      InsertCharacter(grid.Cell(col, row), caret, SpecialCharacterCaption(chosenChar));
  grid.SetCell(col, row, std::move(inserted.text));
  return inserted.caret;
}

}  // namespace lexi
