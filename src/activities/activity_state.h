// The one record of the current activity: what the generators write and the
// page drawers, printing, export and the text form read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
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
// 1..rows of a 38 x 27 array; every other cell stays "?".
inline constexpr int kGridCols = 38;  // columns 0..37
inline constexpr int kGridRows = 27;  // rows 0..26
inline constexpr int kMaxPlacedWords = 160;
inline constexpr int kAnswerMapSize = 203;  // items 1..202

// One cell of a word search grid: one letter as a reader sees it (a grapheme
// cluster, UTF-8), "?" while empty, " " once a blank of the key. The bytes
// are held in place, so grids copy and compare like plain arrays; a cluster
// longer than kCapacity bytes (a long emoji sequence, a stack of marks) does not fit a cell,
// and the builder never places a word holding one. Text given to the
// constructor beyond kCapacity bytes is cut at the last whole code point.
class GridCell {
 public:
  static constexpr std::size_t kCapacity = 15;

  constexpr GridCell() = default;
  constexpr GridCell(std::string_view text) {  // NOLINT: a cell is its text
    std::size_t n = text.size();
    if (n > kCapacity) {
      n = kCapacity;
      while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    }
    for (std::size_t i = 0; i < n; ++i) bytes_[i] = text[i];
    size_ = static_cast<unsigned char>(n);
  }
  constexpr GridCell(const char* text) : GridCell(std::string_view(text)) {}  // NOLINT
  GridCell(const std::string& text) : GridCell(std::string_view(text)) {}    // NOLINT

  static constexpr bool Fits(std::string_view text) { return text.size() <= kCapacity; }

  constexpr std::string_view view() const { return std::string_view(bytes_.data(), size_); }
  std::string str() const { return std::string(view()); }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }
  // The cell holds the one ASCII character c ("?", " ", ...).
  constexpr bool Is(char c) const { return size_ == 1 && bytes_[0] == c; }

  // Two word compares: bytes past the size are always zero.
  friend bool operator==(const GridCell& a, const GridCell& b) {
    std::uint64_t wa[2], wb[2];
    std::memcpy(wa, &a, sizeof wa);
    std::memcpy(wb, &b, sizeof wb);
    return ((wa[0] ^ wb[0]) | (wa[1] ^ wb[1])) == 0;
  }

 private:
  std::array<char, kCapacity> bytes_{};
  unsigned char size_ = 0;
};
static_assert(sizeof(GridCell) == 16);

inline constexpr GridCell kEmptyCell{"?"};

using LetterGrid = std::array<std::array<GridCell, kGridRows>, kGridCols>;  // [col][row]

// One placed word of a word search: direction code ('H', 'V', 'U', 'B'),
// start and end cell.
struct Placement {
  int Code = 0;
  int StartCol = 0, StartRow = 0, EndCol = 0, EndRow = 0;
};

// A word of a word search that found no place, and why ("longer than 12
// columns", "no room left", ...).
struct UnplacedWord {
  std::string Word;
  std::string Reason;
  friend bool operator==(const UnplacedWord&, const UnplacedWord&) = default;
};

struct ActivityState {
  int ActivityType = kNoActivity;
  int LastBuiltType = kNoActivity;
  bool PanelReady = false;
  int BuildStatus = kBuildReady;
  int FormNumber = 0;
  // Within a set of several forms (Multiple Forms, and the exports of more
  // than one form) each page says "Form N of M"; 0 outside a set.
  int FormInSet = 0;
  int FormsInSet = 0;
  int WordsUsed = 0;
  int PreparedCount = 0;
  int MinimumWords = 0;
  // String lists: entry 0 is an empty placeholder, item i is entry i.
  std::vector<std::string> PreparedWords, PreparedClues;
  std::vector<std::string> ActivityWords, ActivityClues;
  std::vector<std::string> ActivityExtra;
  std::array<int, kAnswerMapSize> AnswerMap{};
  // Multiple choice: the four choices of question i in the order printed
  // (A to D); ActivityWords holds them only joined into the printed line.
  std::vector<std::array<std::string, 4>> ChoiceWords;
  int MatchTotal = 0;
  // The crypto code in UTF-8, one letter (grapheme cluster) per position:
  // the plain letter at position k of CryptoCode is written as letter k of
  // CryptoLetters. CryptoLetterCount counts letters, not bytes.
  int CryptoLetterCount = 0;
  std::string CryptoLetters;
  std::string CryptoCode;
  std::string BingoCentreWord1, BingoCentreWord2;
  // Bingo: the cards already printed in the set being made (Multiple Forms,
  // the PDF and image exports), each cells 1..25 as entries 0..24 with the
  // centre word in cell 13. New cards share no row, column or diagonal with
  // them. Empty outside such a set.
  std::vector<std::array<std::string, 25>> BingoEarlierCards;
  // Word search.
  LetterGrid KeyGrid{};
  LetterGrid StudentGrid{};
  std::vector<Placement> Placements;   // in placing order, at most 160
  std::vector<bool> WordPlaced;        // index = prepared word number (1-based)
  std::vector<UnplacedWord> NotPlaced;  // the words left out, in prepared order
};

}  // namespace lexi
