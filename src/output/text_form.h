// The plain-text form of an activity: fixed-pitch lines that mirror the
// printed page (heading, directions, body), for the text export and the
// text copy to the clipboard.
//
// Lines are UTF-8 strings; columns count user-perceived characters from 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "activities/activity_state.h"
#include "settings/instruction_texts.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi {

// Line-building helpers.

// Appends c to s until s has n characters (nothing when s is already that long).
std::string PadRight(std::string s, char c, int n);
// Puts (n - length) div 2 blanks before s, then pads it with blanks to n.
std::string Centre(std::string s, int n);
// Removes trailing blanks.
std::string TrimEnd(std::string s);
// Inserts s before the column-th character of line; the rest moves right and
// nothing is overwritten. A column past the end pads the line with blanks
// first; a column below 1 inserts at the start.
std::string PutAt(std::string line, std::string_view s, int column);
// width blanks.
std::string BlankLine(int width);
// Takes the next line of at most width characters off rest (the text still
// to be wrapped) and returns it; the caller loops while rest is not empty.
// Breaks at blanks; a word that does not fit is cut after width - 1
// characters. Sub/superscript tags are dropped unless the rest starts with
// its first tag. A width below 2 counts as 2 so that every call makes progress.
std::string TextWrap(std::string& rest, int width);

// True for the activity types that have a text form: the list activities
// and the word searches (not bingo cards or flash cards).
bool HasTextForm(int activityType);

// The length of the longest of ActivityWords 1 to the last item.
int MaxWordLength(const ActivityState& state);

// Renders the current activity as text lines of the TextLine width: the
// School or General heading, the directions and the body of the type. Reads
// the form, heading texts and activity options from settings, the topic from
// the word list.
std::vector<std::string> BuildActivityText(const ActivityState& state, const Settings& settings,
                                           const InstructionTexts& texts,
                                           const WordList& wordList);

}  // namespace lexi
