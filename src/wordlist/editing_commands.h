// The editing commands of the "Word Lists" toolbar that go beyond typing:
// Delete, Manipulate and the special characters.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/translate.h"
#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace lexi {

inline constexpr const char* kDeleteRowQuestion =
    QT_TRANSLATE_NOOP("WordList", "Delete selected word and clue from list?");
inline constexpr const char* kRandomizeLimitMessage =
    QT_TRANSLATE_NOOP("WordList", "Maximum 200 words can be randomized.");
inline constexpr const char* kNoInsertPositionMessage =
    QT_TRANSLATE_NOOP("WordList", "Table position to insert character not selected.");
inline constexpr int kRandomizeMaxRows = 200;

// Delete: after a Yes to kDeleteRowQuestion, empties the current row and
// closes the gap in the grid; WordCount follows the grid, Words and Clues
// wait for the next CommitGridEdits. Does nothing when the list has no rows
// or no row was clicked. Returns true when the row was deleted.
bool DeleteCurrentRow(WordList& list, WordGrid& grid, WordListUi& ui);

// The Manipulate dialogue's choices, in the order of its radio group.
enum ManipulateChoice : int {
  kNoChange = 0,
  kCluesToLowerCase = 1,
  kCluesToUpperCase = 2,
  kWordsToLowerCase = 3,
  kWordsToUpperCase = 4,
  kSortByLength = 5,
  kAlphabetize = 6,
  kRandomizeOrder = 7,
};

inline constexpr const char* kManipulateDialogTitle =
    QT_TRANSLATE_NOOP("WordList", "Manipulate Word List");
inline const std::array<const char*, 8> kManipulateChoiceTexts = {
    QT_TRANSLATE_NOOP("WordList", "No Change"),
    QT_TRANSLATE_NOOP("WordList", "Clues - to Lower Case"),
    QT_TRANSLATE_NOOP("WordList", "Clues - to Upper Case"),
    QT_TRANSLATE_NOOP("WordList", "Words - to Lower Case"),
    QT_TRANSLATE_NOOP("WordList", "Words - to Upper Case"),
    QT_TRANSLATE_NOOP("WordList", "Sort Words by Length"),
    QT_TRANSLATE_NOOP("WordList", "Alphabetize Words"),
    QT_TRANSLATE_NOOP("WordList", "Randomize Word Order")};

// Puts rows 1..n of the two parallel lists (entry 0 empty) into a uniformly
// random order, each word keeping its clue. The caller supplies it from the
// activity shuffle.
using ShuffleRows =
    std::function<void(std::vector<std::string>& words, std::vector<std::string>& clues)>;

struct ManipulateOutcome {
  bool changed = false;               // the list was rearranged and shown again
  std::vector<std::string> messages;  // error boxes, in order (UTF-8)
};

// Applies one Manipulate choice. Stops at once for "No Change", an empty
// list, or a reordering of a single row; otherwise commits the grid first.
ManipulateOutcome ManipulateWordList(WordList& list, WordGrid& grid, int choice,
                                     const ShuffleRows& shuffle);

// The special-character window: 90 characters named by their Windows-1252
// codes, 9 rows of 10, in layout order (row by row).
inline constexpr int kSpecialCharRows = 9;
inline constexpr int kSpecialCharCols = 10;
extern const std::array<unsigned char, 90> kSpecialCharacters;
inline constexpr const char* kSpecialCharDialogTitle =
    QT_TRANSLATE_NOOP("WordList", "Click Character to Insert");

// The character of a code, as the button shows it and the cell gets it (UTF-8).
std::string SpecialCharacterCaption(unsigned char code);

struct InsertedText {
  std::string text;
  int caret = 0;  // user-perceived characters before the caret, just after the insertion
};

// Inserts the character ch (UTF-8) after `caret` user-perceived characters
// when the caret is known and inside the text; otherwise appends it.
InsertedText InsertCharacter(const std::string& text, std::optional<int> caret,
                             std::string_view ch);

// Inserts the chosen character into the current cell of the grid (see
// InsertCharacter); a code of 0 changes nothing. Returns the new caret, or
// nothing when no cell is chosen (show kNoInsertPositionMessage) or the
// cell is not a word or clue cell.
std::optional<int> InsertSpecialCharacter(WordGrid& grid, std::optional<int> caret,
                                          unsigned char chosenChar);

}  // namespace lexi
