// The generators of bingo cards, crypto lists, juggle letters, magic
// squares, matching quizzes and multiple choice quizzes. Each runs after
// Shuffle with WordsUsed (and for matching MatchTotal) decided, and writes
// its results into the ActivityState. Every random choice comes from the
// given Random, so the same seed gives the same activity.
//
// Each returns false, with WordsUsed set to 0 (nothing to draw), when the
// state does not hold the words it needs; BuildListActivity never calls
// them that way.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "activities/activity_state.h"
#include "activities/random.h"
#include "settings/settings_values.h"

namespace lexi {

// Bingo: card 1 is ActivityWords 1..25, card 2 ActivityExtra 1..25 (cell 13
// the centre). Needs at least 24 shuffled words. With exactly 24 the free
// space is forced on (settings.BingoFree := 1) and each centre word moves
// to cell 25 of its card. Card 1 holds the first 25 shuffled words, card 2
// the last 25; a card that would share a row, column or diagonal (as a set
// of words) with the other card or with state.BingoEarlierCards is
// rearranged with fresh draws until it shares none, whenever the words
// allow it.
bool MakeBingoCards(ActivityState& state, Settings& settings, Random& random);

// Card k (1 or 2) of the current bingo activity, cells 1..25 as entries
// 0..24 with the centre word in cell 13; empty texts when not built.
std::array<std::string, 25> BingoCard(const ActivityState& state, int card);

// Whether two bingo cards share a row, column or diagonal as a set of
// words. A line through the centre counts with and without the centre
// cell, so the answer holds with the free space on or off.
bool BingoCardsShareALine(const std::array<std::string, 25>& a,
                          const std::array<std::string, 25>& b);

// Crypto list: ActivityWords 1..WordsUsed in upper case, ActivityClues the
// same words in code, one letter (grapheme cluster) per letter of the word; CryptoLetters, CryptoCode, CryptoLetterCount and the
// code permutation in AnswerMap 1..CryptoLetterCount.
bool MakeCryptoList(ActivityState& state, Random& random);

// Juggle letters: ActivityWords 1..WordsUsed in upper case, ActivityExtra
// each with its letters in random order.
bool MakeJuggles(ActivityState& state, Random& random);

// Magic square of size 3..5: needs WordsUsed = size² shuffled words.
// AnswerMap item i is the clue number of cell i; ActivityWords item i the
// word of cell i; ActivityExtra the shuffled order (ActivityClues stays in it).
bool MakeMagicSquare(ActivityState& state, int magicSize, Random& random);

// Matching quiz over MatchTotal clues: ActivityWords item r is the word of
// clue AnswerMap(r); items 1..WordsUsed form the word column.
bool MakeMatchingQuiz(ActivityState& state, Random& random);

// Multiple choice: ActivityWords item i is the line of four lettered choices
// of question i (ActivityClues item i), ActivityExtra item i the letter of
// the right answer, AnswerMap item i its position 1..4. Needs 4 prepared words.
bool MakeMultipleChoice(ActivityState& state, Random& random);

// Template `entry` (1..10) of the magic squares of size 3..5: character i is
// the letter ("A" = 1) of the clue number of cell i, row by row. Empty when
// size or entry is out of range.
std::string_view MagicSquareTemplate(int size, int entry);

// The 58 letters a crypto list of a Windows-1252 word list codes: "A" to
// "Z" and U+00C0 to U+00DF (one letter, UTF-8). Lists beyond Windows-1252
// code every letter of their words.
bool IsCryptoLetter(std::string_view letter);

}  // namespace lexi
