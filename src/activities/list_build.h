// The build of bingo cards, crypto lists, fill-in-the-blanks, flash cards,
// juggle letters, magic squares, matching and multiple choice quizzes:
// prepare, decide the number of items, shuffle, generate.
#pragma once

#include <optional>
#include <string>

#include "activities/activity_state.h"
#include "activities/random.h"
#include "settings/settings_values.h"
#include "text/translate.h"
#include "wordlist/word_list.h"

namespace lexi {

// A crypto list whose words hold no letter to code (only emoji, digits or
// signs): the build refuses with this message, as with too few words.
inline constexpr const char* kNoLettersToCodeMessage =
    QT_TRANSLATE_NOOP("Activities",
                      "Error - No Letters to Code\rA crypto list codes the letters of its words; "
                      "these words hold none.");

// The options panel controls the build reads.
struct ListBuildInput {
  // "Max Words" (PActMaxWords): the requested count, or for magic squares
  // the size 3..5. Brought into the control's range for the type. Ignored
  // for bingo and flash cards.
  int MaxWords = 0;
  // "Extra Clues" (PActExtraSpinner), matching quiz only: 0..4.
  int ExtraClues = 0;
};

// The control values as the options panel set-up shows them: the type's
// "Max Words" setting (or MagicSize) and ActExtra. Every build writes the
// counts back, so this is also what NewActivity and headless callers pass.
ListBuildInput ListBuildInputFromSettings(int type, const Settings& settings);

struct ListBuildOutcome {
  bool Built = false;
  // When the build failed: the BuildStatus message ("Error - Not Enough
  // Words" ...) to show in a message box. Empty on success.
  std::string Message;
  // Values the controls must show afterwards; unset means leave the control.
  // They are the teacher's wanted counts (brought into the controls'
  // ranges), not the counts this build could use.
  std::optional<int> MaxWords;
  std::optional<int> ExtraClues;
  // What this build used of them: the words (WordsUsed) and, for the
  // matching quiz, the extra clues (MatchTotal - WordsUsed). Lower than
  // the wanted counts when the list is short.
  int WordsWanted = 0;
  int ExtraUsed = 0;
  // Bingo with exactly 24 words: "Include Free Space" must be checked and
  // disabled (BingoFree is already 1). False on other bingo builds, where the
  // box may be enabled again.
  bool ForceFreeSpace = false;
  // The status bar word count pane: WordsUsed + " Words Used".
  std::string StatusText;
};

// Builds types 1, 2, 3, 4, 6, 9, 10 and 11 (state.ActivityType) from the
// word list. Writes the wanted counts into the settings (ActCrypto,
// ActBlank, ActJuggle, ActMult, ActMatch and ActExtra, MagicSize) and, for
// 24-word bingo, BingoFree := 1. A short list lowers only the counts this
// build uses (WordsUsed, MatchTotal): the wanted counts stay, so a longer
// list gets them back.
//
// On failure the prepared and shuffled lists are empty and WordsUsed is 0,
// so nothing of an earlier activity is drawn.
//
// After a successful build the caller shows the activities page, sets the
// controls from the outcome, shows StatusText in the status bar, then runs
// RedrawActivityPreview, FitListToOnePage and ShowFittedListValues.
// NewActivity additionally advances FormNumber (by 2 for bingo with two
// cards per page) before redrawing; the "Max Words" handler of a matching
// quiz advances it by 1.
ListBuildOutcome BuildListActivity(ActivityState& state, Settings& settings, const WordList& list,
                                   Random& random, const ListBuildInput& input);

}  // namespace lexi
