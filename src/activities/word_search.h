// The word search builder: places the shuffled prepared words in the letter
// grid, writes the hidden phrase, fills the student copy with consonants and
// makes the sorted clue list (activity types 13, 14 and 15).
#pragma once

#include <string>

#include "activities/activity_state.h"
#include "activities/random.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi {

// Grid size bounds; settings outside them are clamped when a grid is built
// or filled.
inline constexpr int kMinSearchCols = 3;
inline constexpr int kMaxSearchCols = 36;
inline constexpr int kMinSearchRows = 3;
inline constexpr int kMaxSearchRows = 20;

// What a grid build did, for tests and benchmarks.
struct SearchGridStats {
  int Attempts = 0;  // the attempt counter at the end (dead-cell visits included)
  int Scans = 0;     // systematic scans run
  int WalkPlaced = 0;  // words placed before the pass over the leftovers
};

// Shuffles the prepared words, then builds KeyGrid, Placements, WordPlaced
// and NotPlaced for a grid of WSTotalCols x WSTotalRows, with the hidden phrase WSHidden and
// reversed spellings when WSReverse is 1. Sets WordsUsed to the number of
// words placed (at most 160), writes the start cell to WSStartCol and
// WSStartRow and advances FormNumber by 1. StudentGrid is left cleared until
// FillEmptyCells.
void BuildSearchGrid(ActivityState& state, Settings& settings, Random& random,
                     SearchGridStats* stats = nullptr);

// Turns the empty cells of KeyGrid into blanks and gives StudentGrid the key's
// letters with a fresh random consonant in every blank cell. Placed letters
// and the hidden phrase stay; every call draws new consonants.
void FillEmptyCells(ActivityState& state, const Settings& settings, Random& random);

// ActivityExtra := the clue list of the placed words for ActivityType, sorted
// by character codes: 13 the clue + " (n)", 14 the first letter, n underscores
// (at most 18) and " (n)", 15 the word. Does nothing when no word is placed.
void BuildSearchClueList(ActivityState& state);
// The clue list's entry for placed word i (1-based): the word, its clue or its
// first letter, as the activity's kind lists it.
std::string SearchClueEntry(const ActivityState& state, int i);

// "58 of 60 words placed — not placed: PHOTOSYNTHESIS (longer than 12
// columns), ..." for the words the last grid left out; empty when it placed
// every word.
std::string NotPlacedSummary(const ActivityState& state);
// An UnplacedWord's Reason, kept in English for the data files, in the
// program's language for the window.
std::string ShownReason(const std::string& reason);

struct WordSearchOutcome {
  bool Built = false;       // false: Message says why (one of the BuildStatus texts)
  std::string Message;
  int WordsUsed = 0;
  // For the options panel's word count label and the status bar; empty when
  // no word could be placed (the caller then leaves both as they are).
  std::string SeaWdCntLbl;  // "<n> Words"
  std::string StatusWC;     // "<n> Words Used"
  std::string NotPlaced;    // NotPlacedSummary, empty when every word was placed
};

// The word search build (types 13 to 15, from ActivityType): prepares the
// words, builds the grid and, when at least one word was placed, fills the
// empty cells and builds the clue list.
// The caller shows Message on failure; on success, when WordsUsed is not 0, it
// shows the two texts, redraws the preview and then runs FitSearchToOnePage
// and ShowFittedSearchValues.
WordSearchOutcome BuildWordSearch(ActivityState& state, const WordList& list,
                                  Settings& settings, Random& random);

}  // namespace lexi
