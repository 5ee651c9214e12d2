#include "activities/word_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "activities/prepare.h"
#include "text/text.h"

namespace lexi {
namespace {

// The builder works on a flat copy of KeyGrid (column by column, as KeyGrid
// lies) so that every direction is a fixed index step; KeyGrid gets it back
// at the end.
constexpr int kStride = kGridRows;  // index step from one column to the next
constexpr int kWorkCells = kGridCols * kGridRows;

constexpr int kMaxSearchWords = 202;  // word items 1..202
constexpr int kMaxLetters = std::max(kMaxSearchCols, kMaxSearchRows);

// Letters that blank out a spelling: they never equal a grid cell, which holds
// '?' or a letter of a word or of the phrase.
constexpr char kNoLetter = '\0';

enum Direction { kDirH = 0, kDirV = 1, kDirU = 2, kDirB = 3 };
constexpr int kDirNumber[4] = {1, 2, 3, 4};
constexpr int kDirCode[4] = {'H', 'V', 'U', 'B'};
constexpr int kDirStep[4] = {kStride, 1, kStride + 1, kStride - 1};

constexpr char kConsonants[] = "BCDFGHJKLMNPQRSTVWXYZ";

// A set of word numbers 0..255, one bit each.
using WordBits = std::array<uint64_t, 4>;

// kStrideBits[s][r]: the word numbers w with w mod s = r, for the strides 2
// and 3 of the random phase.
constexpr std::array<std::array<WordBits, 3>, 4> kStrideBits = [] {
  std::array<std::array<WordBits, 3>, 4> out{};
  for (int s = 2; s <= 3; ++s)
    for (int w = 0; w < 256; ++w) out[s][w % s][w / 64] |= uint64_t{1} << (w % 64);
  return out;
}();

// The words of `bits` numbered from `from` to `to`, in its first `used` words.
WordBits Between(WordBits bits, int used, int from, int to) {
  for (int k = 0; k < used; ++k) {
    const int lo = std::clamp(from - 64 * k, 0, 64);
    const int hi = std::clamp(to - 64 * k + 1, 0, 64);  // bits below hi
    const uint64_t above = lo >= 64 ? 0 : ~uint64_t{0} << lo;
    const uint64_t below = hi >= 64 ? ~uint64_t{0} : (uint64_t{1} << hi) - 1;
    bits[k] &= above & below;
  }
  return bits;
}

int ClampCols(int cols) { return std::clamp(cols, kMinSearchCols, kMaxSearchCols); }
int ClampRows(int rows) { return std::clamp(rows, kMinSearchRows, kMaxSearchRows); }

class GridBuilder {
 public:
  GridBuilder(ActivityState& s, Random& random, int cols, int rows, bool reverse)
      : s_(s), random_(random), cols_(cols), rows_(rows), reverse_(reverse) {}

  void Reset();
  void LoadWords();
  void WritePhrase(const std::string& phrase);
  void PlaceWords();
  void StoreGrid();

  void SetCursor(int x, int y) { cx_ = x; cy_ = y; }

  SearchGridStats stats;

 private:
  static int Index(int x, int y) { return x * kStride + y; }
  bool Inside(int x, int y) const { return x >= 1 && x <= cols_ && y >= 1 && y <= rows_; }
  bool HasLetter(int w, char c) const {
    const auto b = static_cast<unsigned char>(c);
    return (masks_[w][b >> 6] >> (b & 63)) & 1u;
  }
  bool AllPlaced() const { return unplaced_ == 0 || full_; }
  bool NoneAllowed() const { return forbid_[kDirH] && forbid_[kDirU] && forbid_[kDirV]; }

  bool Attempt();
  void TryAtCursor(int w);
  bool MoveCursor(int s);
  bool Scan();
  bool ScanCell(int x, int y);
  void SetScanPermissions(int x, int y);
  void TryDirection(int d, int w);
  bool TryWindow(int d, int w, int startIdx, int k);
  void Record(int d, int w, int startIdx);

  ActivityState& s_;
  Random& random_;
  const int cols_, rows_;
  const bool reverse_;
  int count_ = 0;       // prepared words taken into the build
  int unplaced_ = 0;    // words whose length is not 0
  bool full_ = false;   // Placements holds its 160 words

  std::array<char, kWorkCells> grid_;
  std::array<bool, kWorkCells> dead_;
  std::array<int, kMaxSearchWords + 1> length_;
  // Spellings are 1-based: letter j of word w is fwd_[w][j].
  std::array<std::array<char, kMaxLetters + 1>, kMaxSearchWords + 1> fwd_, rev_;
  // Bit c set: byte c occurs in the word.
  std::array<std::array<uint64_t, 4>, kMaxSearchWords + 1> masks_;

  WordBits unplacedBits_{};
  int bitWords_ = 1;  // words of unplacedBits_ that can hold a bit
  std::array<bool, 4> forbid_{};
  int slotA_ = 0, slotB_ = 0, slotC_ = 0, banned_ = 0;
  int cx_ = 1, cy_ = 1;
  int sweep_ = 1, colMarker_ = 0, rowMarker_ = 0, attempts_ = 0;
  bool placedNow_ = false;
};

void GridBuilder::Reset() {
  grid_.fill(kEmptyCell);
  dead_.fill(false);
  for (auto& col : s_.StudentGrid) col.fill(kEmptyCell);
  s_.Placements.clear();
  s_.WordsUsed = 0;
  slotA_ = slotB_ = slotC_ = banned_ = 0;
}

void GridBuilder::LoadWords() {
  const int prepared = static_cast<int>(s_.ActivityWords.size()) - 1;
  count_ = std::clamp(prepared, 0, kMaxSearchWords);
  s_.WordPlaced.assign(static_cast<size_t>(count_ + 1), false);
  s_.Placements.reserve(static_cast<size_t>(std::min(count_, kMaxPlacedWords)));
  const int maxFit = std::max(cols_, rows_);
  unplaced_ = 0;
  unplacedBits_ = {};
  bitWords_ = count_ / 64 + 1;
  for (int w = 1; w <= count_; ++w) {
    const std::string& word = s_.ActivityWords[static_cast<size_t>(w)];
    const int len = static_cast<int>(word.size());
    length_[w] = len;
    if (len != 0) {
      ++unplaced_;
      unplacedBits_[w / 64] |= uint64_t{1} << (w % 64);
    }
    masks_[w] = {};
    for (unsigned char c : word) masks_[w][c >> 6] |= uint64_t{1} << (c & 63);
    // A word longer than the grid keeps blank spellings: it fits no window.
    auto& f = fwd_[w];
    auto& r = rev_[w];
    const int stored = std::min(len, kMaxLetters);
    const bool fits = len <= maxFit;
    for (int j = 1; j <= stored; ++j) {
      f[j] = fits ? word[static_cast<size_t>(j - 1)] : kNoLetter;
      r[j] = fits && reverse_ ? word[static_cast<size_t>(len - j)] : kNoLetter;
    }
  }
}

// Writes the phrase on consecutive cells, wrapping to the next row; it is
// cut off at the last cell of the grid.
void GridBuilder::WritePhrase(const std::string& phrase) {
  // The phrase takes the case of the words: lower case only when the second
  // character of the first prepared word lies above 'Z' (a one-character
  // word gives upper case, like the words themselves).
  bool lower = false;
  if (s_.PreparedWords.size() > 1 && s_.PreparedWords[1].size() > 1)
    lower = static_cast<unsigned char>(s_.PreparedWords[1][1]) > 'Z';
  const std::string text = lower ? AsciiLowerCase(phrase) : AsciiUpperCase(phrase);

  int x = random_.Uniform(1, cols_);
  int y = random_.Uniform(1, rows_);
  if (y == 1 || y == rows_) y = 3;
  const int len = CharCount(text);
  x = std::max(std::min(x, cols_ - len + 1), 1);
  for (char c : text) {
    if (c == '.' || c == ',' || c == ' ') continue;
    if (y > rows_) break;
    grid_[Index(x, y)] = c;
    if (x == cols_) {
      x = 1;
      ++y;
    } else {
      ++x;
    }
  }
}

void GridBuilder::StoreGrid() {
  for (int x = 0; x < kGridCols; ++x)
    std::copy_n(grid_.begin() + x * kStride, kStride, s_.KeyGrid[x].begin());
}

// Appends the placement of word w whose window starts at startIdx.
void GridBuilder::Record(int d, int w, int startIdx) {
  forbid_[d] = true;
  const int endIdx = startIdx + (length_[w] - 1) * kDirStep[d];
  s_.Placements.push_back(Placement{kDirCode[d], startIdx / kStride, startIdx % kStride,
                                    endIdx / kStride, endIdx % kStride});
  ++s_.WordsUsed;
  length_[w] = 0;
  --unplaced_;
  unplacedBits_[w / 64] &= ~(uint64_t{1} << (w % 64));
  placedNow_ = true;
  s_.WordPlaced[static_cast<size_t>(w)] = true;
  if (s_.WordsUsed >= kMaxPlacedWords) full_ = true;

  // Direction balancing: three equal directions in a row ban that direction
  // from the scan; three mixed ones start the count again.
  const int n = kDirNumber[d];
  if (slotA_ == 0) {
    slotA_ = n;
  } else if (slotB_ == 0) {
    slotB_ = n;
  } else if (slotC_ == 0) {
    slotC_ = n;
    if (slotA_ == slotB_ && slotB_ == slotC_) banned_ = n;
  } else if (slotA_ != slotB_ && slotB_ != slotC_) {
    slotA_ = n;
    slotB_ = slotC_ = 0;
    banned_ = 0;
  }
}

// One window of word w in direction d, starting at startIdx; k is the
// cursor's position in it. Returns true when the word was written.
bool GridBuilder::TryWindow(int d, int w, int startIdx, int k) {
  const int len = length_[w];
  const int step = kDirStep[d];
  const char* f = fwd_[w].data();
  const char* r = rev_[w].data();
  const char cursor = grid_[Index(cx_, cy_)];
  if (cursor != kEmptyCell && f[k] != cursor && r[k] != cursor) return false;
  bool fwdFails = false, revFails = false;
  int idx = startIdx;
  for (int j = 1; j <= len; ++j, idx += step) {
    // Branch-free: whether a cell is empty is as good as random.
    const char c = grid_[idx];
    const bool filled = c != kEmptyCell;
    fwdFails |= filled & (c != f[j]);
    revFails |= filled & (c != r[j]);
    if (fwdFails & revFails) return false;
  }
  if (placedNow_) return false;
  const char* letters = fwdFails ? r : f;
  idx = startIdx;
  for (int j = 1; j <= len; ++j, idx += step) grid_[idx] = letters[j];
  Record(d, w, startIdx);
  return true;
}

// Every run of the word's length along direction d through the cursor, in
// order from the left (or top) end, until one takes the word.
void GridBuilder::TryDirection(int d, int w) {
  if (forbid_[d]) return;
  const int len = length_[w];
  if (len < 2 || !Inside(cx_, cy_)) return;
  const int cx = cx_, cy = cy_;
  switch (d) {
    case kDirH: {
      if (cols_ < len) return;
      const int last = std::min(cols_, cx + len - 1) - len + 1;
      for (int x = std::max(1, cx - len + 1); x <= last; ++x)
        if (TryWindow(d, w, Index(x, cy), cx - x + 1)) return;
      return;
    }
    case kDirV: {
      if (rows_ < len) return;
      const int last = std::min(rows_, cy + len - 1) - len + 1;
      for (int y = std::max(1, cy - len + 1); y <= last; ++y)
        if (TryWindow(d, w, Index(cx, y), cy - y + 1)) return;
      return;
    }
    case kDirU: {
      int sx = cx - len + 1, sy = cy - len + 1;
      int ex = cx + len - 1, ey = cy + len - 1;
      const int in = std::max({0, 1 - sx, 1 - sy});
      sx += in;
      sy += in;
      const int out = std::max({0, ex - cols_, ey - rows_});
      ex -= out;
      ey -= out;
      for (int x = sx, y = sy; ex - x >= len - 1 && ey - y >= len - 1; ++x, ++y)
        if (TryWindow(d, w, Index(x, y), cx - x + 1)) return;
      return;
    }
    case kDirB: {
      int sx = cx - len + 1, sy = cy + len - 1;
      int ex = cx + len - 1, ey = cy - len + 1;
      int t = std::max(0, 1 - sx);
      sx += t;
      sy -= t;
      t = std::max(0, 1 - ey);
      ey += t;
      ex -= t;
      t = std::max(0, sy - rows_);
      sx += t;
      sy -= t;
      t = std::max(0, ex - cols_);
      ex -= t;
      ey += t;
      for (int x = sx, y = sy; ex - x >= len - 1 && y - ey >= len - 1; ++x, --y)
        if (TryWindow(d, w, Index(x, y), cx - x + 1)) return;
      return;
    }
    default:
      return;
  }
}

// The random phase: word w in one random direction at the cursor.
void GridBuilder::TryAtCursor(int w) {
  if (length_[w] == 0) return;
  placedNow_ = false;
  // Cells outside the grid count as empty.
  if (Inside(cx_, cy_)) {
    const char c = grid_[Index(cx_, cy_)];
    if (c != kEmptyCell && !HasLetter(w, c)) return;
  }
  int d = random_.Uniform(1, 4);
  if (d == 4 && !reverse_) d = random_.Uniform(1, 3);
  static constexpr int kByDraw[5] = {0, kDirU, kDirH, kDirV, kDirB};
  TryDirection(kByDraw[d], w);
}

// Moves the cursor on after an attempt's random phase, in strides of s + 1
// along the row, then down the rows. Returns true when the systematic scan
// follows in this attempt.
bool GridBuilder::MoveCursor(int s) {
  const int oldX = cx_;
  cx_ += s + 1;
  if (cx_ < cols_) {
    colMarker_ = 0;
    return false;
  }
  if (colMarker_ == 0) {
    colMarker_ = 1;
    cx_ = cols_ - random_.Uniform(1, cols_);
    if (cx_ != oldX) return false;
  }
  const int oldY = cy_;
  cy_ += s + 1;
  if (cy_ <= rows_) sweep_ += s + 1;
  cx_ = random_.Uniform(1, 3);
  if (cy_ < rows_) {
    colMarker_ = 0;
    return false;
  }
  if (cy_ > rows_ && rowMarker_ == 0) {
    rowMarker_ = 1;
    cy_ = rows_;
    return cy_ == oldY;
  }
  if (rows_ < sweep_) return true;
  cx_ = 1;
  cy_ = 1;
  sweep_ += 4;
  return false;
}

// Permissions of a scanned cell: a direction only where both neighbours along
// it are empty, never B, never the banned direction.
void GridBuilder::SetScanPermissions(int x, int y) {
  const char* g = grid_.data();
  const int i = Index(x, y);
  forbid_[kDirV] = !(g[i - 1] == kEmptyCell && g[i + 1] == kEmptyCell);
  forbid_[kDirH] = !(g[i - kStride] == kEmptyCell && g[i + kStride] == kEmptyCell);
  forbid_[kDirU] =
      !(g[i - kStride - 1] == kEmptyCell && g[i + kStride + 1] == kEmptyCell);
  forbid_[kDirB] = true;
  if (banned_ != 0) forbid_[banned_ - 1] = true;
}

// One cell of the systematic scan. Returns true when placing is over.
bool GridBuilder::ScanCell(int x, int y) {
  const int i = Index(x, y);
  if (dead_[i]) {
    attempts_ += 3;
    return false;
  }
  sweep_ = 0;
  SetScanPermissions(x, y);
  if (NoneAllowed()) return false;

  auto tryWord = [&](int w) {
    const char c = grid_[i];
    if (length_[w] == 0 || (c != kEmptyCell && !HasLetter(w, c))) return false;
    cx_ = x;
    cy_ = y;
    placedNow_ = false;
    TryDirection(kDirH, w);
    TryDirection(kDirU, w);
    TryDirection(kDirV, w);
    return true;
  };
  for (int w = 1; w <= count_; ++w) {
    if (!tryWord(w)) continue;
    if (AllPlaced()) return true;
    if (NoneAllowed()) {
      dead_[i] = true;
      return false;
    }
  }
  // The words ran out with the cell still open: word 1 gets one more try
  // under fresh permissions.
  sweep_ = 0;
  SetScanPermissions(x, y);
  if (NoneAllowed()) return false;
  if (count_ >= 1 && tryWord(1)) {
    if (AllPlaced()) return true;
    if (NoneAllowed()) dead_[i] = true;
  }
  return false;
}

// Visits every other column, each through all its rows. The column and row
// counters live in the markers, so the cursor walk sees where the scan ended.
// Returns true when placing is over.
bool GridBuilder::Scan() {
  ++stats.Scans;
  const int pattern = attempts_ < 5 ? attempts_ : random_.Uniform(1, 4);
  const bool right = pattern <= 2;
  const bool down = pattern == 1 || pattern == 3;
  const int x0 = right ? 3 : cols_;
  const int y0 = down ? 1 : rows_;
  const int dx = right ? 2 : -2;
  const int dy = down ? 1 : -1;
  for (colMarker_ = x0; colMarker_ >= 1 && colMarker_ <= cols_; colMarker_ += dx) {
    for (rowMarker_ = y0; rowMarker_ >= 1 && rowMarker_ <= rows_; rowMarker_ += dy)
      if (ScanCell(colMarker_, rowMarker_)) return true;
    rowMarker_ = y0;
  }
  return false;
}

// One attempt: the random phase at the cursor, the cursor walk and, when
// the walk calls for it, a systematic scan. Returns true when placing is over.
bool GridBuilder::Attempt() {
  ++attempts_;
  if (cx_ == 0) cx_ = 1;
  forbid_.fill(false);
  if (AllPlaced()) return true;
  const int w0 = count_ == 2 ? 1 : random_.Uniform(1, count_ - 2);
  // The passes visit w0, w0 + s, ... and w0 - 1, w0 - 1 - s, ...; placed
  // words would do nothing there, so only the unplaced ones are visited. Only
  // the word being tried can be placed, so the set taken at the start holds.
  int s = random_.Uniform(2, 3);
  WordBits pass = Between(unplacedBits_, bitWords_, w0, count_);
  for (int k = 0; k < bitWords_; ++k) {
    pass[k] &= kStrideBits[s][w0 % s][k];
    for (uint64_t b = pass[k]; b != 0; b &= b - 1) {
      TryAtCursor(64 * k + std::countr_zero(b));
      if (AllPlaced()) return true;
    }
  }
  if (w0 > 2) {
    s = random_.Uniform(2, 3);
    pass = Between(unplacedBits_, bitWords_, 1, w0 - 1);
    for (int k = bitWords_ - 1; k >= 0; --k) {
      pass[k] &= kStrideBits[s][(w0 - 1) % s][k];
      for (uint64_t b = pass[k]; b != 0;) {
        const int bit = 63 - std::countl_zero(b);
        b &= ~(uint64_t{1} << bit);
        TryAtCursor(64 * k + bit);
        if (AllPlaced()) return true;
      }
    }
  }
  if (sweep_ > cols_ || MoveCursor(s)) return Scan();
  return false;
}

void GridBuilder::PlaceWords() {
  sweep_ = 1;
  colMarker_ = rowMarker_ = attempts_ = 0;
  // The limit is tested after each attempt, so a hopeless grid still gets
  // cols x rows + 1 of them, less the dead cells' share.
  while (!Attempt() && attempts_ <= cols_ * rows_) {
  }
  stats.Attempts = attempts_;
}

}  // namespace

void BuildSearchGrid(ActivityState& state, Settings& settings, Random& random,
                     SearchGridStats* stats) {
  Shuffle(state, random);
  const int cols = ClampCols(settings.WSTotalCols);
  const int rows = ClampRows(settings.WSTotalRows);
  GridBuilder builder(state, random, cols, rows, settings.WSReverse == 1);
  builder.Reset();
  builder.LoadWords();
  ++state.FormNumber;
  settings.WSStartCol = random.Uniform(1, cols);
  settings.WSStartRow = random.Uniform(1, rows);
  builder.SetCursor(settings.WSStartCol, settings.WSStartRow);
  if (!settings.WSHidden.empty()) builder.WritePhrase(settings.WSHidden);
  builder.PlaceWords();
  builder.StoreGrid();
  if (stats) *stats = builder.stats;
}

void FillEmptyCells(ActivityState& state, const Settings& settings, Random& random) {
  const int cols = ClampCols(settings.WSTotalCols);
  const int rows = ClampRows(settings.WSTotalRows);
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      char& key = state.KeyGrid[x][y];
      if (key == kEmptyCell) key = ' ';
      state.StudentGrid[x][y] = key == ' ' ? kConsonants[random.Uniform(1, 21) - 1] : key;
    }
  }
}

void BuildSearchClueList(ActivityState& state) {
  if (state.WordsUsed < 1) return;
  auto& list = state.ActivityExtra;
  list.assign(1, std::string());
  const int count = std::min({state.PreparedCount,
                              static_cast<int>(state.ActivityWords.size()) - 1,
                              static_cast<int>(state.WordPlaced.size()) - 1});
  for (int i = 1; i <= count; ++i) {
    if (!state.WordPlaced[static_cast<size_t>(i)]) continue;
    const std::string& word = state.ActivityWords[static_cast<size_t>(i)];
    const int n = CharCount(word);
    const std::string suffix = " (" + std::to_string(n) + ")";
    switch (state.ActivityType) {
      case kSearchClues: {
        const auto c = static_cast<size_t>(i);
        list.push_back((c < state.ActivityClues.size() ? state.ActivityClues[c] : "") + suffix);
        break;
      }
      case kSearchFirstLetter:
        list.push_back(word.substr(0, 1) + std::string(static_cast<size_t>(std::min(n, 18)), '_') +
                       suffix);
        break;
      default:
        list.push_back(word);
        break;
    }
  }
  // std::string compares bytes as unsigned char, i.e. by Windows-1252 codes.
  std::sort(list.begin() + 1, list.end());
}

WordSearchOutcome BuildWordSearch(ActivityState& state, const WordList& list,
                                  Settings& settings, Random& random) {
  WordSearchOutcome outcome;
  PrepareWords(state, list, settings, random);
  if (state.BuildStatus == kBuildNoWords || state.BuildStatus == kBuildNotEnoughWords ||
      state.BuildStatus == kBuildMissingClue) {
    outcome.Message = BuildStatusMessage(state);
    return outcome;
  }
  outcome.Built = true;
  BuildSearchGrid(state, settings, random);
  outcome.WordsUsed = state.WordsUsed;
  if (state.WordsUsed != 0) {
    FillEmptyCells(state, settings, random);
    BuildSearchClueList(state);
    outcome.SeaWdCntLbl = std::to_string(state.WordsUsed) + " Words";
    outcome.StatusWC = std::to_string(state.WordsUsed) + " Words Used";
  }
  return outcome;
}

}  // namespace lexi
