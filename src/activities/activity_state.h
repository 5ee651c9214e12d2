// The one record of the current activity: what the generators write and the
// page drawers, printing, export and the text form read.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lexi {

// Activity types. 0 is "none chosen"; 5, 7, 8, 12 and 16 are unused.
enum ActivityTypeId : int {
  kNoActivity = 0,
  kBingo = 1,
  kCryptoList = 2,
  kFillIn = 3,
  kFlashCards = 4,
  kJuggle = 6,
  kMagicSquares = 9,
  kMatching = 10,
  kMultipleChoice = 11,
  kSearchClues = 13,
  kSearchFirstLetter = 14,
  kSearchWords = 15,
};

// BuildStatus values.
enum BuildStatusId : int {
  kBuildReady = 1,
  kBuildNoWords = 3,
  kBuildNotEnoughWords = 4,
  kBuildMissingClue = 5,
};

// Word search grid bounds: the activity uses columns 1..cols and rows
// 1..rows of a 38 x 27 array; every other cell stays '?'.
inline constexpr int kGridCols = 38;  // columns 0..37
inline constexpr int kGridRows = 27;  // rows 0..26
inline constexpr int kMaxPlacedWords = 160;
inline constexpr int kAnswerMapSize = 203;  // items 1..202
inline constexpr char kEmptyCell = '?';

using LetterGrid = std::array<std::array<char, kGridRows>, kGridCols>;  // [col][row]

// One placed word of a word search: direction code ('H', 'V', 'U', 'B'),
// start and end cell.
struct Placement {
  int Code = 0;
  int StartCol = 0, StartRow = 0, EndCol = 0, EndRow = 0;
};

struct ActivityState {
  int ActivityType = kNoActivity;
  int LastBuiltType = kNoActivity;
  bool PanelReady = false;
  int BuildStatus = kBuildReady;
  int FormNumber = 0;
  int WordsUsed = 0;
  int PreparedCount = 0;
  int MinimumWords = 0;
  // String lists: entry 0 is an empty placeholder, item i is entry i.
  std::vector<std::string> PreparedWords, PreparedClues;
  std::vector<std::string> ActivityWords, ActivityClues;
  std::vector<std::string> ActivityExtra;
  std::array<int, kAnswerMapSize> AnswerMap{};
  int MatchTotal = 0;
  int CryptoLetterCount = 0;
  std::string CryptoLetters;
  std::string CryptoCode;
  std::string BingoCentreWord1, BingoCentreWord2;
  // Word search.
  LetterGrid KeyGrid{};
  LetterGrid StudentGrid{};
  std::vector<Placement> Placements;   // in placing order, at most 160
  std::vector<bool> WordPlaced;        // index = prepared word number (1-based)
};

}  // namespace lexi
