/*
 * Keeps the default text and English title of each of the 40 instruction entries in one table, and
 * hands them out as two arrays of strings built once, on first use. DefaultInstruction and
 * InstructionTitle check the number before indexing, so the blank entry 0 is reached only through
 * DefaultInstructionTexts, which copies the whole text array. InstructionKey only formats a number
 * and checks no range.
 */
#include "settings/instruction_texts.h"

#include <cstdio>
#include <stdexcept>

namespace lexi {
namespace {

struct Entry {
  const char* title;
  const char* text;
};

// Index 0 is a blank pad so that entry n sits at index n (Inst01, "BINGO", at index 1). An empty
// title marks a text with no title of its own, such as the second and third lines of the Magic
// Squares directions at 17 and 18.
const std::array<Entry, kInstructionCount + 1> kEntries = {{
    {"", ""},
    {"BINGO", "BINGO"},
    {"FREE", "FREE"},
    {"SPACE", "SPACE"},
    {"CARD NO.", "CARD NO:"},
    {"CRYPTOLIST", "Crypto List"},
    {"", "Find the letters that were substituted in the original word."},
    {"SUBSTITUTION", "Letter Substitution Code Used:"},
    {"CODE", "Code:"},
    {"LETTER", "Letter:"},
    {"FILL-IN-THE BLANK", "Fill-in-the-Blank"},
    {"", "Fill in the blank with the term that is described."},
    {"FLASH CARDS", "Flash Cards"},
    {"JUGGLE LETTERS", "Juggle Letters"},
    {"", "Change the order of the letters to find the original word."},
    {"MAGIC SQUARE", "Magic Squares"},
    {"", "Match the definition with the vocabulary word.  Put your"},
    {"", "answers in the magic squares below.  When your answers are"},
    {"", "correct, all columns and rows will add to the same number."},
    {"MATCHING QUIZ", "Matching Quiz"},
    {"", "Place the letter of the matching description from the right"},
    {"", "column on the blank in front of the number of the left column."},
    {"", ""},
    {"MULTIPLE CHOICE", "Multiple Choice"},
    {"", "Place the letter of the term that matches the description"},
    {"", "on the blank in front of the number."},
    {"", ""},
    {"WORD SEARCH", "Word Search"},
    {"NO REVERSE", "Words are placed backwards, forward, diagonally, up and down."},
    {"DIAGONAL", "Words are placed diagonally left to right, and up and down."},
    {"DIRECTIONS", "Circle the hidden vocabulary words in the maze."},
    {"HIDDEN PHRASE", ""},
    {"WS - WITH CLUES", "Clues listed below can help you find the words."},
    {"WS - FIRST LETTER", "The first letters of the included words are listed below."},
    {"WS - WITH WORDS", "Words listed below are included in the maze."},
    {"WORD", "Word"},
    {"CLUE", "Clue/Definition"},
    {"", "Across"},
    {"", "Down"},
    {"", ""},
    {"", "Complete the grid so every row, column, and 3x3 minigrid contains every digit "
         "from 1 to 9 inclusively"},
}};

// Both arrays are built on the first call from the same table and live until the program ends, so
// the references that DefaultInstruction and InstructionTitle return stay valid.
const std::array<std::string, kInstructionCount + 1>& Texts(bool titles) {
  static const auto make = [](bool t) {
    std::array<std::string, kInstructionCount + 1> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = t ? kEntries[i].title : kEntries[i].text;
    return a;
  };
  static const auto kTitles = make(true);
  static const auto kTexts = make(false);
  return titles ? kTitles : kTexts;
}

// Rejects 0 as well as numbers past 40, so the blank pad can't be reached through the lookups; the
// caller must handle the std::out_of_range.
void CheckRange(int n) {
  if (n < 1 || n > kInstructionCount) throw std::out_of_range("instruction number");
}

}  // namespace

// Pads to two digits: 7 gives "Inst07" and 40 gives "Inst40". Nothing is range-checked here, so
// 100 gives "Inst100".
std::string InstructionKey(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "Inst%02d", n);
  return buf;
}

const std::string& DefaultInstruction(int n) {
  CheckRange(n);
  return Texts(false)[static_cast<size_t>(n)];
}

const std::string& InstructionTitle(int n) {
  CheckRange(n);
  return Texts(true)[static_cast<size_t>(n)];
}

// Language keeps its default "en", which matches the English texts copied in.
InstructionTexts DefaultInstructionTexts() {
  InstructionTexts t;
  t.Inst = Texts(false);
  return t;
}

}  // namespace lexi
