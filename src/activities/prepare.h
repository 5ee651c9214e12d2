// Word preparation and shuffling, the first two steps of every activity.
#pragma once

#include <string>

#include "activities/activity_state.h"
#include "activities/random.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi {

// The least PreparedCount the type accepts (MagicSize² for magic squares).
int MinimumWordsFor(int activityType, int magicSize);

// True for the types that need a clue for every prepared word.
bool TypeNeedsClues(int activityType);

// Fills PreparedWords, PreparedClues, PreparedCount and MinimumWords from the
// word list and sets BuildStatus to 3, 4 or 5 when a check fails (never to 1).
// Reads ActivityType, MagicSize and MissingClues.
void PrepareWords(ActivityState& state, const WordList& list, const Settings& settings,
                  Random& random);

// Replaces ActivityWords and ActivityClues by the prepared rows in a random
// order, each word keeping its clue.
void Shuffle(ActivityState& state, Random& random);

// The message of a failed BuildStatus ("Error - Not Enough Words" ...), or
// an empty text for 1.
std::string BuildStatusMessage(int buildStatus);

// The same for a failed preparation; "Error - Not Enough Words" goes on to
// say how many words the activity needs and how many the list gave, so the
// teacher knows what to add.
std::string BuildStatusMessage(const ActivityState& state);

// Empties the working lists derived from the word list (on clear and load).
void ClearActivityLists(ActivityState& state);

}  // namespace lexi
