#include "activities/word_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "activities/prepare.h"
#include "text/letters.h"
#include "text/translate.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

// The builder works on a flat copy of KeyGrid (column by column, as KeyGrid
// lies) so that every direction is a fixed index step; KeyGrid gets it back
// at the end.
constexpr int kStride = kGridRows;  // index step from one column to the next
constexpr int kWorkCells = kGridCols * kGridRows;

constexpr int kMaxSearchWords = 202;  // word items 1..202
constexpr int kMaxLetters = std::max(kMaxSearchCols, kMaxSearchRows);
// Rows, columns and both diagonals, each numbered from 0 (see InitLines).
constexpr int kMaxLines =
    (kMaxSearchRows + 1) + (kMaxSearchCols + 1) + 2 * (kMaxSearchCols + kMaxSearchRows) + 1;
constexpr int kQuietAttempts = 48;  // attempts without a placement

// The builder works on letter numbers, not on the letters' UTF-8: a cell
// or a spelling letter is the number of its grapheme cluster in the build's
// letter table, so every comparison stays one integer compare.
using Letter = std::uint16_t;
// Number 0 is the empty cell "?" (a "?" in the phrase writes nothing, as
// it always has).
constexpr Letter kEmpty = 0;
// Letters that blank out a spelling: they never equal a grid cell, which holds
// kEmpty or a letter of a word or of the phrase.
constexpr Letter kNoLetter = 0xFFFF;
// A letter no cell can take (a cluster longer than a cell holds) or beyond
// the table's room: a word holding one is never placed, a phrase skips it.
constexpr Letter kTooMany = 0xFFFE;

enum Direction { kDirH = 0, kDirV = 1, kDirU = 2, kDirB = 3 };
constexpr int kDirNumber[4] = {1, 2, 3, 4};
constexpr int kDirCode[4] = {'H', 'V', 'U', 'B'};
constexpr int kDirStep[4] = {kStride, 1, kStride + 1, kStride - 1};

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

// Calls f for each grapheme cluster of the text. Plain ASCII (but a CR LF
// pair, which is one cluster) is one cluster per byte, without asking ICU:
// the everyday list costs no more than it did in single bytes.
bool IsPlainAscii(std::string_view text) {
  unsigned char any = 0;
  bool cr = false;
  for (char c : text) {
    any |= static_cast<unsigned char>(c);
    cr |= c == '\r';
  }
  return any < 0x80 && !cr;
}

template <typename F>
void ForEachCluster(std::string_view text, F&& f) {
  if (IsPlainAscii(text)) {
    for (size_t i = 0; i < text.size(); ++i) f(text.substr(i, 1));
  } else {
    for (std::string_view c : Graphemes(text)) f(c);
  }
}


// Each word's letters as numbers fixed per thread: every build of a list
// (each form printed, each new grid) splits the same words again, so the
// splits are kept per thread, for a few thousand words at most, with each
// cluster numbered once. A build then turns a kept number into its own letter
// number by an array look-up (see BuildNumbers) rather than a hash per letter.
class KeptLetters {
 public:
  static KeptLetters& ForThread() {
    thread_local KeptLetters kept;
    return kept;
  }
  // The word's clusters as kept numbers.
  const std::vector<uint32_t>& Word(const std::string& word) {
    const auto it = words_.find(word);
    if (it != words_.end()) return it->second;
    if (words_.size() >= 4096) {
      // Dropped together: a kept number never outlives its words.
      words_.clear();
      ids_.clear();
      clusters_.clear();
      number_.clear();
      stamp_.clear();
    }
    std::vector<uint32_t> ids;
    for (std::string_view c : Graphemes(word)) {
      const auto [at, added] = ids_.try_emplace(std::string(c), static_cast<uint32_t>(clusters_.size()));
      if (added) {
        clusters_.emplace_back(c);
        number_.push_back(kEmpty);
        stamp_.push_back(0);
      }
      ids.push_back(at->second);
    }
    return words_.emplace(word, std::move(ids)).first->second;
  }
  // Starts a build: no kept number has a build letter number yet.
  void NewBuild() {
    if (++build_ == 0) {
      std::fill(stamp_.begin(), stamp_.end(), 0);
      build_ = 1;
    }
  }
  // The build's letter number of kept number id, asked of number(cluster)
  // the first time in the build.
  template <typename F>
  Letter BuildNumber(uint32_t id, F&& number) {
    if (stamp_[id] == build_) return number_[id];
    stamp_[id] = build_;
    return number_[id] = number(std::string_view(clusters_[id]));
  }

 private:
  std::unordered_map<std::string, std::vector<uint32_t>> words_;
  std::unordered_map<std::string, uint32_t> ids_;
  std::vector<std::string> clusters_;  // by kept number
  std::vector<Letter> number_;         // the build's number, valid when stamp_ is build_
  std::vector<uint32_t> stamp_;
  uint32_t build_ = 0;
};

// The letter table of one build: the clusters the words and the phrase use,
// numbered from 1 in order of first use.
class LetterTable {
 public:
  LetterTable() {
    ascii_.fill(kNoLetter);
    cells_.reserve(64);
    cells_.push_back(kEmptyCell);
    ascii_[static_cast<unsigned char>('?')] = kEmpty;
  }
  // The number of a one-byte ASCII letter.
  Letter Ascii(unsigned char b) {
    const Letter n = ascii_[b];
    return n != kNoLetter ? n : NewOrOther(std::string_view(reinterpret_cast<const char*>(&b), 1));
  }
  Letter Number(std::string_view cluster) {
    if (cluster.size() == 1 && static_cast<unsigned char>(cluster[0]) < 0x80) {
      const Letter n = ascii_[static_cast<unsigned char>(cluster[0])];
      if (n != kNoLetter) return n;
    }
    return NewOrOther(cluster);
  }
  const GridCell& Cell(Letter n) const { return cells_[n]; }
  Letter Size() const { return static_cast<Letter>(cells_.size()); }

 private:
  Letter NewOrOther(std::string_view cluster) {
    if (cluster.size() == 1 && static_cast<unsigned char>(cluster[0]) < 0x80)
      return ascii_[static_cast<unsigned char>(cluster[0])] = Add(cluster);
    // The other letters in an open-addressed table of their numbers (0: a
    // free slot; no such letter is number 0).
    if (slots_.empty()) slots_.assign(64, kEmpty);
    size_t mask = slots_.size() - 1;
    const uint64_t key = Key(cluster);
    size_t i = Hash(cluster, key) & mask;
    for (; slots_[i] != kEmpty; i = (i + 1) & mask) {
      const Letter n = slots_[i];
      if (key != 0 ? keys_[n] == key : cells_[n].view() == cluster) return n;
    }
    const Letter n = Add(cluster);
    if (n == kTooMany) return n;
    keys_.resize(cells_.size(), 0);
    keys_[n] = key;
    slots_[i] = n;
    if (2 * ++others_ > slots_.size()) Grow();
    return n;
  }
  // A cluster of up to 7 bytes (nearly every letter) as one number: its
  // bytes and its length, so that a look-up compares one integer.
  static uint64_t Key(std::string_view cluster) {
    if (cluster.size() > 7) return 0;
    uint64_t key = static_cast<uint64_t>(cluster.size()) << 56;
    for (size_t i = 0; i < cluster.size(); ++i)
      key |= static_cast<uint64_t>(static_cast<unsigned char>(cluster[i])) << (8 * i);
    return key;
  }
  static size_t Hash(std::string_view cluster, uint64_t key) {
    if (key != 0) {
      const uint64_t h = key * 0x9E3779B97F4A7C15ull;
      return static_cast<size_t>(h ^ (h >> 29));
    }
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : cluster) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
  void Grow() {
    std::vector<Letter> old(slots_.size() * 2, kEmpty);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (Letter n : old) {
      if (n == kEmpty) continue;
      size_t i = Hash(cells_[n].view(), keys_[n]) & mask;
      while (slots_[i] != kEmpty) i = (i + 1) & mask;
      slots_[i] = n;
    }
  }
  Letter Add(std::string_view cluster) {
    if (cells_.size() >= kTooMany || !GridCell::Fits(cluster)) return kTooMany;
    cells_.emplace_back(cluster);
    return static_cast<Letter>(cells_.size() - 1);
  }
  std::array<Letter, 128> ascii_;
  std::vector<Letter> slots_;
  std::vector<uint64_t> keys_;  // Key() of each letter, by number
  size_t others_ = 0;
  std::vector<GridCell> cells_;
};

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

// The bits of bit word k for the word numbers from `from` to `to`.
inline uint64_t Between(int k, int from, int to) {
  const int lo = from - 64 * k, hi = to - 64 * k;
  if (hi < 0 || lo > 63 || hi < lo) return 0;
  const uint64_t above = lo <= 0 ? ~uint64_t{0} : ~uint64_t{0} << lo;
  const uint64_t below = hi >= 63 ? ~uint64_t{0} : (uint64_t{1} << (hi + 1)) - 1;
  return above & below;
}

int ClampCols(int cols) { return std::clamp(cols, kMinSearchCols, kMaxSearchCols); }
int ClampRows(int rows) { return std::clamp(rows, kMinSearchRows, kMaxSearchRows); }

class GridBuilder {
 public:
  GridBuilder(ActivityState& s, Random& random, int cols, int rows, bool reverse)
      : s_(s), random_(random), cols_(cols), rows_(rows), reverse_(reverse),
        letterBits_(LetterBitsScratch()) {}
  GridBuilder(const GridBuilder&) = delete;
  GridBuilder& operator=(const GridBuilder&) = delete;
  ~GridBuilder() { ClearLetterBits(); }

  void Reset();
  void LoadWords();
  void WritePhrase(const std::string& phrase);
  void PlaceWords();
  void PlaceLeftovers();
  void StoreGrid();
  void ReportUnplaced();

  void SetCursor(int x, int y) { cx_ = x; cy_ = y; }

  SearchGridStats stats;

 private:
  static int Index(int x, int y) { return x * kStride + y; }
  bool Inside(int x, int y) const { return x >= 1 && x <= cols_ && y >= 1 && y <= rows_; }
  bool HasLetter(int w, Letter c) const {
    if (c < 256) return (small_[w][c >> 6] >> (c & 63)) & 1u;
    if (c >= maskLetters_) return false;  // only in the phrase
    return (masks_[static_cast<size_t>(w) * maskWords_ + (c >> 6)] >> (c & 63)) & 1u;
  }
  bool AllPlaced() const { return unplaced_ == 0 || full_; }
  // Bit word k of the words holding letter c (of all words when c is the
  // empty cell).
  uint64_t Takers(Letter c, int k) const {
    if (c == kEmpty) return ~uint64_t{0};
    if (c >= wordLetters_) return 0;  // only in the phrase
    return wordsWith_[static_cast<size_t>(c) * static_cast<size_t>(bitWords_) + static_cast<size_t>(k)];
  }
  void InitLines();
  int LineOf(int d, int x, int y) const;
  uint64_t Fitting(int w, int line, uint64_t starts, uint64_t& forward) const;
  uint64_t WindowsInside(int line, int len) const;
  void SetCell(int x, int y, Letter n);
  void Write(int d, int w, int x, int y, bool reversed);
  bool SomeWordFitsNowhere();
  bool NoneAllowed() const { return forbid_[kDirH] && forbid_[kDirU] && forbid_[kDirV]; }

  bool Attempt();
  bool TryAtCursor(int w, bool inside);
  bool MoveCursor(int s);
  bool Scan();
  bool ScanCell(int x, int y);
  void SetScanPermissions(int x, int y);
  void TryDirection(int d, int w);
  bool TryWindows(int d, int w);
  void Record(int d, int w, int startIdx);

  ActivityState& s_;
  Random& random_;
  const int cols_, rows_;
  const bool reverse_;
  const Random::Range column_{1, cols_};
  Random::Range firstWord_{1, 1};  // 1 to count_ - 2, set with count_
  int count_ = 0;       // prepared words taken into the build
  int unplaced_ = 0;    // words whose length is not 0
  bool full_ = false;   // Placements holds its 160 words

  LetterTable letters_;
  std::array<Letter, kWorkCells> grid_;
  std::array<bool, kWorkCells> dead_;
  // The placement count at the cell's last scan visit that placed nothing,
  // and whether that visit moved the cursor there.
  std::array<int, kWorkCells> quietAt_;
  std::array<bool, kWorkCells> quietMoved_;
  std::array<int, kMaxSearchWords + 1> length_;
  // Spellings are 1-based: letter j of word w is fwd_[w][j].
  std::array<std::array<Letter, kMaxLetters + 1>, kMaxSearchWords + 1> fwd_, rev_;

  // The grid once more as bits, by lines: a line is a row (H), a column
  // (V) or a diagonal (U, B), and a cell is the bit of its column (its row
  // on a V line). filled_ has the bits of the filled cells of each line,
  // letterBits_ those holding each letter (width_ letters a line, the last
  // one never held by a cell). A word's fit in every window of a line is
  // then a few shifts per letter, however full the line is.
  std::array<int, 4> lineBase_{};
  // Line of (x, y) in direction d: lineOrigin_[d] + kLineX[d] x + kLineY[d] y.
  std::array<int, 4> lineOrigin_{};
  static constexpr int kLineX[4] = {0, 1, 1, 1};
  static constexpr int kLineY[4] = {1, 0, -1, 1};
  std::array<int8_t, kMaxLines> lineFirst_, lineLast_;
  int width_ = 1;
  int maxLength_ = 0;  // of the words the placement works on
  int lines_ = 0;
  std::array<uint64_t, kMaxLines> filled_;
  Letter wordLetters_ = 0;  // the letters the words use are 1..wordLetters_ - 1
  std::vector<uint64_t> wordsWith_;
  // Kept per thread and left all zero after each build (only the bits a
  // build set are cleared), so a list of many letters (Japanese, Chinese)
  // costs no clearing of a large table at every build.
  static std::vector<uint64_t>& LetterBitsScratch() {
    thread_local std::vector<uint64_t> bits;
    return bits;
  }
  void ClearLetterBits();
  std::vector<uint64_t>& letterBits_;
  // The forward spellings as columns of letterBits_, padded (the reversed
  // ones are the same letters read from the other end).
  std::array<std::array<Letter, kMaxLetters + 2>, kMaxSearchWords + 1> fwdBits_;
  // Bit c set: letter c occurs in the word; small_ for the letters 0..255
  // (all of them in nearly every list), masks_ with maskWords_ words per
  // prepared word for the others.
  std::array<std::array<uint64_t, 4>, kMaxSearchWords + 1> small_;
  std::vector<uint64_t> masks_;
  size_t maskWords_ = 1;
  Letter maskLetters_ = 0;  // letters the masks can hold

  WordBits unplacedBits_{};
  int bitWords_ = 1;  // words of unplacedBits_ that can hold a bit
  std::array<bool, 4> forbid_{};
  int slotA_ = 0, slotB_ = 0, slotC_ = 0, banned_ = 0;
  int cx_ = 1, cy_ = 1;
  int sweep_ = 1, colMarker_ = 0, rowMarker_ = 0, attempts_ = 0;
  bool placedNow_ = false;

  // Why a word can never be placed (one letter, too long, a letter too long
  // for a cell); empty for the words the placement works on.
  std::array<const char*, kMaxSearchWords + 1> never_{};
  std::array<bool, kMaxSearchWords + 1> noRoom_{};  // found to fit no window
};

void GridBuilder::Reset() {
  grid_.fill(kEmpty);
  dead_.fill(false);
  quietAt_.fill(-1);
  for (auto& col : s_.StudentGrid)
    col.fill(kEmptyCell);
  s_.Placements.clear();
  s_.WordsUsed = 0;
  slotA_ = slotB_ = slotC_ = banned_ = 0;
}

void GridBuilder::LoadWords() {
  const int prepared = static_cast<int>(s_.ActivityWords.size()) - 1;
  count_ = std::clamp(prepared, 0, kMaxSearchWords);
  firstWord_ = Random::Range(1, count_ - 2);
  s_.WordPlaced.assign(static_cast<size_t>(count_ + 1), false);
  s_.Placements.reserve(static_cast<size_t>(std::min(count_, kMaxPlacedWords)));
  const int maxFit = std::max(cols_, rows_);
  unplaced_ = 0;
  unplacedBits_ = {};
  bitWords_ = count_ / 64 + 1;
  // Word w's letters are spelled[start[w] .. start[w + 1] - 1].
  std::vector<Letter> letters;  // of one word
  letters.reserve(64);
  KeptLetters& kept = KeptLetters::ForThread();
  kept.NewBuild();
  for (int w = 1; w <= count_; ++w) {
    const std::string& word = s_.ActivityWords[static_cast<size_t>(w)];
    letters.clear();
    if (IsPlainAscii(word)) {
      for (char b : word) letters.push_back(letters_.Ascii(static_cast<unsigned char>(b)));
    } else {
      for (const uint32_t id : kept.Word(word))
        letters.push_back(
            kept.BuildNumber(id, [&](std::string_view c) { return letters_.Number(c); }));
    }
    auto& mask = small_[w];
    mask = {};
    for (Letter n : letters)
      if (n < 256) mask[n >> 6] |= uint64_t{1} << (n & 63);
    const int len = static_cast<int>(letters.size());
    const bool tooLongLetter =
        std::find(letters.begin(), letters.end(), kTooMany) != letters.end();
    // A word that can never be placed stays out of the placement: the grid
    // is done once the others are.
    never_[w] = len == 0          ? "no letters"
                : tooLongLetter   ? "a letter too long for a grid cell"
                : len == 1        ? "a single letter"
                : len > maxFit    ? (cols_ >= rows_ ? "columns" : "rows")
                                  : nullptr;
    length_[w] = never_[w] ? 0 : len;
    if (!never_[w]) {
      ++unplaced_;
      unplacedBits_[w / 64] |= uint64_t{1} << (w % 64);
    }
    // A word longer than the grid keeps blank spellings: it fits no window.
    auto& f = fwd_[w];
    auto& r = rev_[w];
    const int stored = std::min(len, kMaxLetters);
    const bool fits =
        len <= maxFit && std::find(letters.begin(), letters.end(), kTooMany) == letters.end();
    for (int j = 1; j <= stored; ++j) {
      f[j] = fits ? letters[static_cast<size_t>(j - 1)] : kNoLetter;
      r[j] = fits && reverse_ ? letters[static_cast<size_t>(len - j)] : kNoLetter;
    }
  }
  maskLetters_ = letters_.Size();
  InitLines();
  if (maskLetters_ <= 256) return;
  // A list of many different letters (Chinese, Japanese): the letters from
  // 256 on get masks of their own.
  maskWords_ = (maskLetters_ + 63) / 64;
  masks_.assign(static_cast<size_t>(count_ + 1) * maskWords_, 0);
  for (int w = 1; w <= count_; ++w) {
    ForEachCluster(s_.ActivityWords[static_cast<size_t>(w)], [&](std::string_view c) {
      const Letter n = letters_.Number(c);
      if (n < maskLetters_)
        masks_[static_cast<size_t>(w) * maskWords_ + (n >> 6)] |= uint64_t{1} << (n & 63);
    });
  }
}

// The hidden phrase's letters in the case of the words. Lower case only when
// the second letter of the first prepared word lies above "Z" in the
// Windows-1252 order (a one-letter word gives upper case, like the words
// themselves), or, for a letter Windows-1252 lacks, when it is a lower-case
// letter. Only A-Z and a-z change case among the letters Windows-1252 holds;
// letters beyond it take the Unicode case, so a Greek phrase matches Greek
// capitals.
std::vector<std::string> PhraseLetters(const ActivityState& s, std::string_view phrase) {
  bool lower = false;
  if (s.PreparedWords.size() > 1) {
    const std::string_view second = GraphemeAt(s.PreparedWords[1], 1);
    if (!second.empty()) {
      const Cp1252Encoding code = EncodeCp1252(second);
      lower = code.fits() ? static_cast<unsigned char>(code.bytes[0]) > 'Z'
                          : ToUpper(second) != second;
    }
  }
  std::vector<std::string> out;
  ForEachCluster(phrase, [&](std::string_view c) {
    if (c.size() == 1) {
      const char b = c[0];
      if (lower && b >= 'A' && b <= 'Z') {
        out.emplace_back(1, static_cast<char>(b - 'A' + 'a'));
      } else if (!lower && b >= 'a' && b <= 'z') {
        out.emplace_back(1, static_cast<char>(b - 'a' + 'A'));
      } else {
        out.emplace_back(c);
      }
    } else if (FitsCp1252(c)) {
      out.emplace_back(c);
    } else {
      out.push_back(lower ? ToLower(c) : ToUpper(c));
    }
  });
  return out;
}

// Writes the phrase on consecutive cells, wrapping to the next row; it is
// cut off at the last cell of the grid.
void GridBuilder::WritePhrase(const std::string& phrase) {
  const std::vector<std::string> text = PhraseLetters(s_, phrase);
  int x = random_.Uniform(1, cols_);
  int y = random_.Uniform(1, rows_);
  if (y == 1 || y == rows_) y = 3;
  const int len = static_cast<int>(text.size());
  x = std::max(std::min(x, cols_ - len + 1), 1);
  for (const std::string& c : text) {
    if (c == "." || c == "," || c == " ") continue;
    if (y > rows_) break;
    const Letter n = letters_.Number(c);
    if (n != kTooMany) SetCell(x, y, n);
    if (x == cols_) {
      x = 1;
      ++y;
    } else {
      ++x;
    }
  }
}

void GridBuilder::StoreGrid() {
  // Outside columns 1..cols and rows 1..rows the grid is empty throughout.
  for (int x = 0; x < kGridCols; ++x) {
    auto& column = s_.KeyGrid[x];
    if (x < 1 || x > cols_) {
      column.fill(kEmptyCell);
      continue;
    }
    column[0] = kEmptyCell;
    for (int y = 1; y <= rows_; ++y) column[y] = letters_.Cell(grid_[Index(x, y)]);
    std::fill(column.begin() + rows_ + 1, column.end(), kEmptyCell);
  }
}

void GridBuilder::ReportUnplaced() {
  auto& out = s_.NotPlaced;
  out.clear();
  for (int w = 1; w <= count_; ++w) {
    if (s_.WordPlaced[static_cast<size_t>(w)]) continue;
    std::string reason;
    const char* never = never_[w];
    if (never && (std::string_view(never) == "columns" || std::string_view(never) == "rows")) {
      reason = "longer than " + std::to_string(std::max(cols_, rows_)) + " " + never;
    } else if (never) {
      reason = never;
    } else if (full_) {
      reason = "more than " + std::to_string(kMaxPlacedWords) + " words";
    } else {
      reason = "no room left";
    }
    out.push_back({s_.ActivityWords[static_cast<size_t>(w)], std::move(reason)});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const UnplacedWord& a, const UnplacedWord& b) { return a.Word < b.Word; });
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

// Every run of the word's length along direction d through the cursor, in
// order from the left (or top) end, until one takes the word.
void GridBuilder::TryDirection(int d, int w) {
  // Nothing can be placed over a word just placed.
  if (forbid_[d] || placedNow_) return;
  TryWindows(d, w);
}

// Word w (unplaced, so at least two letters long) along direction d
// through the cursor, which lies inside the grid.
bool GridBuilder::TryWindows(int d, int w) {
  const int len = length_[w];
  const int x = cx_, y = cy_;
  const int line = lineOrigin_[d] + kLineX[d] * x + kLineY[d] * y;
  const int p = d == kDirV ? y : x;
  // The windows inside the grid that hold the cursor.
  const int lo = std::max<int>(lineFirst_[static_cast<size_t>(line)], p - len + 1);
  const int hi = std::max(0, std::min<int>(lineLast_[static_cast<size_t>(line)] - len + 1, p));
  const uint64_t starts = (~uint64_t{0} >> (63 - hi)) & (~uint64_t{0} << lo);
  uint64_t forward = 0;
  const uint64_t fit = Fitting(w, line, starts, forward);
  if (fit == 0) return false;
  // The first window from the left (the top) that fits, forwards if it can.
  const int s = std::countr_zero(fit);
  const bool reversed = !((forward >> s) & 1);
  switch (d) {
    case kDirH: Write(d, w, s, y, reversed); break;
    case kDirV: Write(d, w, x, s, reversed); break;
    case kDirU: Write(d, w, s, y - (x - s), reversed); break;
    default: Write(d, w, s, y + (x - s), reversed); break;
  }
  return true;
}

// The random phase: word w, unplaced and holding the cursor cell's letter,
// in one random direction at the cursor. Returns true when it was placed.
bool GridBuilder::TryAtCursor(int w, bool inside) {
  placedNow_ = false;
  int d = random_.Uniform(1, 4);
  if (!reverse_ && d == 4) d = random_.Uniform(1, 3);
  static constexpr int kByDraw[5] = {0, kDirU, kDirH, kDirV, kDirB};
  const int dir = kByDraw[d];
  // Cells outside the grid take no word.
  return inside && !forbid_[dir] && TryWindows(dir, w);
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
    cx_ = cols_ - column_.Draw(random_);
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
  const Letter* g = grid_.data();
  const int i = Index(x, y);
  forbid_[kDirV] = !(g[i - 1] == kEmpty && g[i + 1] == kEmpty);
  forbid_[kDirH] = !(g[i - kStride] == kEmpty && g[i + kStride] == kEmpty);
  forbid_[kDirU] =
      !(g[i - kStride - 1] == kEmpty && g[i + kStride + 1] == kEmpty);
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
  // A visit depends only on the grid, the words left and the banned
  // direction, which change only with a placement: a visit that placed
  // nothing would do the same again, but for where it left the cursor.
  if (quietAt_[i] == s_.WordsUsed) {
    if (quietMoved_[i]) {
      cx_ = x;
      cy_ = y;
      placedNow_ = false;
    }
    return false;
  }
  const int placedBefore = s_.WordsUsed;
  bool moved = false;
  const auto quiet = [&] {
    if (s_.WordsUsed == placedBefore) {
      quietAt_[i] = placedBefore;
      quietMoved_[i] = moved;
    }
    return false;
  };
  SetScanPermissions(x, y);
  if (NoneAllowed()) return quiet();

  auto tryWord = [&](int w) {
    const Letter c = grid_[i];
    if (length_[w] == 0 || (c != kEmpty && !HasLetter(w, c))) return false;
    cx_ = x;
    cy_ = y;
    placedNow_ = false;
    moved = true;
    TryDirection(kDirH, w);
    TryDirection(kDirU, w);
    TryDirection(kDirV, w);
    return true;
  };
  // Words 1..count_ in order, but only those tryWord would take: unplaced
  // and holding the cell's letter (asked again after each try, which may
  // have filled the cell).
  for (int w = 1; w <= count_;) {
    const Letter c = grid_[i];
    int next = 0;
    for (int k = w / 64; k < bitWords_ && next == 0; ++k) {
      uint64_t b = unplacedBits_[static_cast<size_t>(k)] & Takers(c, k);
      if (k == w / 64) b &= ~uint64_t{0} << (w % 64);
      if (b != 0) next = 64 * k + std::countr_zero(b);
    }
    if (next == 0) break;
    w = next + 1;
    if (!tryWord(next)) continue;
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
  if (NoneAllowed()) return quiet();
  if (count_ >= 1 && tryWord(1)) {
    if (AllPlaced()) return true;
    if (NoneAllowed()) dead_[i] = true;
  }
  return quiet();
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
  const int w0 = count_ == 2 ? 1 : firstWord_.Draw(random_);
  // The passes visit w0, w0 + s, ... and w0 - 1, w0 - 1 - s, ...; placed
  // words would do nothing there, so only the unplaced ones are visited. Only
  // the word being tried can be placed, so the set taken at the start holds.
  //
  // A word that lacks the cursor cell's letter is passed over without a
  // draw, so the passes visit only the words holding it (asked again after
  // a placement, which may have filled the cursor cell).
  const bool inside = Inside(cx_, cy_);
  const int cell = inside ? Index(cx_, cy_) : 0;
  const auto takers = [&](int k) { return inside ? Takers(grid_[cell], k) : ~uint64_t{0}; };
  int s = random_.Uniform(2, 3);
  // A bit word's unplaced words are read as the pass reaches it: only words
  // the pass has already visited can have been placed since it began.
  for (int k = 0; k < bitWords_; ++k) {
    const uint64_t pass = unplacedBits_[static_cast<size_t>(k)] & Between(k, w0, count_);
    for (uint64_t b = pass & kStrideBits[s][w0 % s][k] & takers(k); b != 0;) {
      const int bit = std::countr_zero(b);
      b &= b - 1;
      if (!TryAtCursor(64 * k + bit, inside)) continue;
      if (AllPlaced()) return true;
      b &= takers(k);
    }
  }
  if (w0 > 2) {
    s = random_.Uniform(2, 3);
    for (int k = bitWords_ - 1; k >= 0; --k) {
      const uint64_t pass = unplacedBits_[static_cast<size_t>(k)] & Between(k, 1, w0 - 1);
      for (uint64_t b = pass & kStrideBits[s][(w0 - 1) % s][k] & takers(k); b != 0;) {
        const int bit = 63 - std::countl_zero(b);
        b &= ~(uint64_t{1} << bit);
        if (!TryAtCursor(64 * k + bit, inside)) continue;
        if (AllPlaced()) return true;
        b &= takers(k);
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
  //
  // Once some word fits nowhere the placement can no longer finish the
  // list, and nothing binds what it would still do: the leftover pass takes
  // over at once rather than running to the limit.
  int placed = s_.WordsUsed, quietAttempts = 0;
  while (!Attempt() && attempts_ <= cols_ * rows_) {
    quietAttempts = s_.WordsUsed == placed ? quietAttempts + 1 : 0;
    placed = s_.WordsUsed;
    // Asked once a long run of attempts placed nothing (a grid that will
    // finish mostly does so sooner).
    if (quietAttempts == kQuietAttempts && SomeWordFitsNowhere()) break;
  }
  stats.Attempts = attempts_;
}

void GridBuilder::InitLines() {
  lineBase_[kDirH] = 0;                          // rows 1..rows
  lineBase_[kDirV] = lineBase_[kDirH] + rows_ + 1;  // columns 1..cols
  lineBase_[kDirU] = lineBase_[kDirV] + cols_ + 1;  // x - y + rows: 1..cols + rows - 1
  lineBase_[kDirB] = lineBase_[kDirU] + cols_ + rows_;  // x + y: 2..cols + rows
  const int lines = lineBase_[kDirB] + cols_ + rows_ + 1;
  lineOrigin_ = {lineBase_[kDirH], lineBase_[kDirV], lineBase_[kDirU] + rows_, lineBase_[kDirB]};
  lines_ = lines;
  std::fill_n(filled_.begin(), lines, 0);
  // Where each line enters and leaves the grid (first > last: it misses it).
  std::fill_n(lineFirst_.begin(), lines, int8_t{1});
  std::fill_n(lineLast_.begin(), lines, int8_t{0});
  for (int line = 0; line < lines; ++line) {
    const auto i = static_cast<size_t>(line);
    if (line < lineBase_[kDirV]) {
      lineLast_[i] = line == lineBase_[kDirH] ? 0 : static_cast<int8_t>(cols_);
    } else if (line < lineBase_[kDirU]) {
      lineLast_[i] = line == lineBase_[kDirV] ? 0 : static_cast<int8_t>(rows_);
    } else if (line < lineBase_[kDirB]) {
      const int c = line - lineOrigin_[kDirU];  // x - y
      lineFirst_[i] = static_cast<int8_t>(std::max(1, 1 + c));
      lineLast_[i] = static_cast<int8_t>(std::max(0, std::min(cols_, rows_ + c)));
    } else {
      const int c = line - lineOrigin_[kDirB];  // x + y
      lineFirst_[i] = static_cast<int8_t>(std::max(1, c - rows_));
      lineLast_[i] = static_cast<int8_t>(std::max(0, std::min(cols_, c - 1)));
    }
  }
  // Two columns follow the words' letters: one no cell holds (for blanked
  // spellings) and one every cell matches (for padding).
  wordLetters_ = letters_.Size();
  const Letter none = wordLetters_, any = wordLetters_ + 1;
  const size_t size = static_cast<size_t>(lines) * (static_cast<size_t>(wordLetters_) + 2);
  if (letterBits_.size() < size) letterBits_.resize(size, 0);
  width_ = wordLetters_ + 2;  // only now: the destructor clears by it
  for (int line = 0; line < lines; ++line)
    letterBits_[static_cast<size_t>(line) * static_cast<size_t>(width_) + any] = ~uint64_t{0};
  const auto column = [&](Letter n) { return n < wordLetters_ ? n : none; };
  wordsWith_.assign(static_cast<size_t>(wordLetters_) * static_cast<size_t>(bitWords_), 0);
  // Every spelling is padded to the longest word's length, so the fit check
  // runs the same number of steps for every word of the list.
  // (Rounded up to even: the check takes two letters a step.)
  maxLength_ = 0;
  for (int w = 1; w <= count_; ++w) maxLength_ = std::max(maxLength_, length_[w]);
  maxLength_ += maxLength_ % 2;
  for (int w = 1; w <= count_; ++w) {
    for (int j = 1; j <= maxLength_; ++j) {
      const bool letter = j <= length_[w];
      fwdBits_[w][j] = letter ? column(fwd_[w][j]) : any;
      if (letter)
        wordsWith_[static_cast<size_t>(fwd_[w][j]) * static_cast<size_t>(bitWords_) +
                   static_cast<size_t>(w / 64)] |= uint64_t{1} << (w % 64);
    }
  }
}

int GridBuilder::LineOf(int d, int x, int y) const {
  return lineOrigin_[d] + kLineX[d] * x + kLineY[d] * y;
}

// Bits s of the windows of length len that start at s on the line and lie
// inside the grid.
uint64_t GridBuilder::WindowsInside(int line, int len) const {
  const int first = lineFirst_[static_cast<size_t>(line)];
  const int last = lineLast_[static_cast<size_t>(line)] - (len - 1);
  if (first > last) return 0;
  return (~uint64_t{0} >> (63 - last)) & (~uint64_t{0} << first);
}

// The windows among `starts` on the line that word w fits, forwards or
// backwards; `forward` gets the bits of those the forward spelling fits.
uint64_t GridBuilder::Fitting(int w, int line, uint64_t starts, uint64_t& forward) const {
  if (starts == 0) return 0;
  const int len = length_[w];
  const uint64_t filled = filled_[static_cast<size_t>(line)];
  const int lo = std::countr_zero(starts);
  const int hi = 63 - std::countl_zero(starts) + len - 1;
  const uint64_t cover = (~uint64_t{0} >> (63 - hi)) & (~uint64_t{0} << lo);
  if ((filled & cover) == 0) {  // empty cells take either spelling
    forward = starts;
    return starts;
  }
  // Bit s of bad: a filled cell of the window from s differs from the letter
  // the spelling puts there. clash has the filled cells that differ from
  // letter j; forwards it lies j cells into the window, backwards len - 1 - j.
  const uint64_t* bits = &letterBits_[static_cast<size_t>(line) * static_cast<size_t>(width_)];
  const Letter* f = fwdBits_[w].data() + 1;
  uint64_t badF = 0, badR = 0;
  const int steps = maxLength_;  // the padding matches every cell: clash 0
  if (!reverse_) {
    for (int j = 0; j < steps; j += 2) {
      badF |= (filled & ~bits[f[j]]) >> j;
      badF |= (filled & ~bits[f[j + 1]]) >> (j + 1);
    }
    forward = starts & ~badF;
    return forward;
  }
  const int back = len - 1;
  for (int j = 0; j < steps; j += 2) {
    const uint64_t clash0 = filled & ~bits[f[j]];
    const uint64_t clash1 = filled & ~bits[f[j + 1]];
    badF |= (clash0 >> j) | (clash1 >> (j + 1));
    badR |= (clash0 >> ((back - j) & 63)) | (clash1 >> ((back - j - 1) & 63));
  }
  forward = starts & ~badF;
  return starts & ~(badF & badR);
}

void GridBuilder::ClearLetterBits() {
  if (width_ < 2) return;  // no lines yet
  const auto w = static_cast<size_t>(width_);
  for (int line = 0; line < lines_; ++line)
    letterBits_[static_cast<size_t>(line) * w + wordLetters_ + 1] = 0;
  for (int x = 1; x <= cols_; ++x) {
    for (int y = 1; y <= rows_; ++y) {
      const Letter n = grid_[Index(x, y)];
      if (n == kEmpty || n >= wordLetters_) continue;
      letterBits_[static_cast<size_t>(lineOrigin_[kDirH] + y) * w + n] = 0;
      letterBits_[static_cast<size_t>(lineOrigin_[kDirV] + x) * w + n] = 0;
      letterBits_[static_cast<size_t>(lineOrigin_[kDirU] + x - y) * w + n] = 0;
      letterBits_[static_cast<size_t>(lineOrigin_[kDirB] + x + y) * w + n] = 0;
    }
  }
}

void GridBuilder::SetCell(int x, int y, Letter n) {
  grid_[Index(x, y)] = n;
  const auto h = static_cast<size_t>(lineOrigin_[kDirH] + y);
  const auto v = static_cast<size_t>(lineOrigin_[kDirV] + x);
  const auto u = static_cast<size_t>(lineOrigin_[kDirU] + x - y);
  const auto b = static_cast<size_t>(lineOrigin_[kDirB] + x + y);
  const uint64_t atX = uint64_t{1} << x, atY = uint64_t{1} << y;
  filled_[h] |= atX;
  filled_[v] |= atY;
  filled_[u] |= atX;
  filled_[b] |= atX;
  if (n >= wordLetters_) return;  // a phrase letter no word holds
  const auto w = static_cast<size_t>(width_);
  letterBits_[h * w + n] |= atX;
  letterBits_[v * w + n] |= atY;
  letterBits_[u * w + n] |= atX;
  letterBits_[b * w + n] |= atX;
}

// Writes word w into the window of direction d that starts at (x, y) and
// records it.
void GridBuilder::Write(int d, int w, int x, int y, bool reversed) {
  const Letter* letters = reversed ? rev_[w].data() : fwd_[w].data();
  const int dx = d == kDirV ? 0 : 1;
  const int dy = d == kDirH ? 0 : d == kDirB ? -1 : 1;
  const int len = length_[w];
  for (int j = 1; j <= len; ++j) SetCell(x + (j - 1) * dx, y + (j - 1) * dy, letters[j]);
  Record(d, w, Index(x, y));
}

// Whether some unplaced word fits no window at all: the placement can then
// never finish the list.
bool GridBuilder::SomeWordFitsNowhere() {
  bool some = false;
  for (int k = 0; k < bitWords_; ++k) {
    for (uint64_t b = unplacedBits_[k]; b != 0; b &= b - 1) {
      const int w = 64 * k + std::countr_zero(b);
      bool fits = false;
      for (int d = 0; d < (reverse_ ? 4 : 3) && !fits; ++d) {
        const int end = d == kDirB ? lines_ : lineBase_[d + 1];
        for (int line = lineBase_[d]; line < end && !fits; ++line) {
          uint64_t forward = 0;
          fits = Fitting(w, line, WindowsInside(line, length_[w]), forward) != 0;
        }
      }
      // Cells only ever fill, so such a word stays without room.
      noRoom_[static_cast<size_t>(w)] = !fits;
      some = some || !fits;
    }
  }
  return some;
}

// The words the random placement left over, longest first, each tried at
// every start cell in every allowed direction, from a random cell on, until
// one window takes it. Draws nothing when no word is left, so a grid the
// placement finished stays exactly as it was.
void GridBuilder::PlaceLeftovers() {
  std::vector<int> left;
  for (int w = 1; w <= count_; ++w)
    if (length_[w] != 0) left.push_back(w);
  if (left.empty()) return;
  {
    const std::vector<int> order = random_.Permutation(static_cast<int>(left.size()));
    std::vector<int> shuffled;
    shuffled.reserve(left.size());
    for (size_t k = 1; k < order.size(); ++k)
      shuffled.push_back(left[static_cast<size_t>(order[k] - 1)]);
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [&](int a, int b) { return length_[a] > length_[b]; });
    left = std::move(shuffled);
  }
  const int cells = cols_ * rows_;
  const int directions = reverse_ ? 4 : 3;
  std::array<uint64_t, kMaxLines> fit{}, forward{};
  for (int w : left) {
    if (full_) break;
    if (noRoom_[static_cast<size_t>(w)]) continue;
    const int len = length_[w];
    uint64_t any = 0;
    for (int d = 0; d < directions; ++d) {
      const int end = d == kDirB ? lines_ : lineBase_[d + 1];
      for (int line = lineBase_[d]; line < end; ++line) {
        const auto i = static_cast<size_t>(line);
        fit[i] = Fitting(w, line, WindowsInside(line, len), forward[i]);
        any |= fit[i];
      }
    }
    const int from = random_.Uniform(0, cells - 1);
    const int turn = random_.Uniform(0, directions - 1);
    if (any == 0) continue;
    // From the cell numbered `from` (column by column) on, round the grid.
    int x = from / rows_ + 1, y = from % rows_ + 1;
    for (int k = 0; k < cells && length_[w] != 0; ++k) {
      for (int t = 0, d = turn; t < directions; ++t, d = d + 1 == directions ? 0 : d + 1) {
        const auto line = static_cast<size_t>(LineOf(d, x, y));
        const int bit = d == kDirV ? y : x;
        if (!((fit[line] >> bit) & 1)) continue;
        Write(d, w, x, y, !((forward[line] >> bit) & 1));
        break;
      }
      if (++y > rows_) {
        y = 1;
        x = x == cols_ ? 1 : x + 1;
      }
    }
  }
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
  builder.stats.WalkPlaced = state.WordsUsed;
  builder.PlaceLeftovers();
  builder.StoreGrid();
  builder.ReportUnplaced();
  if (stats) *stats = builder.stats;
}

namespace {

// What the empty cells of the student copy are filled from: the alphabet of
// the words' script (the 21 consonants for a Windows-1252 list).
const std::vector<GridCell>& SearchFillLetters(const ActivityState& state) {
  const std::span<const std::string> words =
      state.ActivityWords.empty() ? std::span<const std::string>()
                                  : std::span<const std::string>(state.ActivityWords).subspan(1);
  // Plain ASCII words, the everyday case, need no look at scripts.
  const bool ascii =
      std::all_of(words.begin(), words.end(), [](const std::string& w) { return IsAscii(w); });
  static const std::vector<GridCell> kConsonants = [] {
    std::vector<GridCell> out;
    for (char c : std::string_view("BCDFGHJKLMNPQRSTVWXYZ")) out.emplace_back(std::string_view(&c, 1));
    return out;
  }();
  if (ascii) return kConsonants;
  // Every copy printed, and every new grid of the same list, fills again
  // from the same words: the alphabet of the last words asked for is kept
  // (per thread) rather than worked out anew.
  thread_local std::vector<std::string> lastWords;  // in the order of lastHashes
  thread_local std::vector<uint64_t> lastHashes;    // sorted
  thread_local std::vector<GridCell> lastLetters;
  // The alphabet does not depend on the words' order, which each build
  // shuffles: the words are compared in the order of their hashes (sorting
  // numbers, not strings), each against the kept word at its place.
  thread_local std::vector<std::pair<uint64_t, uint32_t>> order;
  order.clear();
  for (size_t i = 0; i < words.size(); ++i) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (char c : words[i]) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    order.emplace_back(h, static_cast<uint32_t>(i));
  }
  std::sort(order.begin(), order.end());
  bool same = order.size() == lastWords.size();
  for (size_t k = 0; same && k < order.size(); ++k)
    same = order[k].first == lastHashes[k] && words[order[k].second] == lastWords[k];
  if (!same) {
    lastWords.clear();
    lastHashes.clear();
    for (const auto& [hash, i] : order) {
      lastHashes.push_back(hash);
      lastWords.push_back(words[i]);
    }
    lastLetters.clear();
    for (const std::string& letter : FillAlphabet(words).letters)
      if (GridCell::Fits(letter)) lastLetters.emplace_back(letter);
  }
  return lastLetters.empty() ? kConsonants : lastLetters;
}

}  // namespace

constexpr GridCell kBlankCell{" "};

void FillEmptyCells(ActivityState& state, const Settings& settings, Random& random) {
  const int cols = ClampCols(settings.WSTotalCols);
  const int rows = ClampRows(settings.WSTotalRows);
  // The kept alphabet itself, not a copy: nothing else runs on this thread
  // while the cells are filled.
  const std::vector<GridCell>& fill = SearchFillLetters(state);
  const Random::Range letter(1, static_cast<int>(fill.size()));
  for (int y = 1; y <= rows; ++y) {
    for (int x = 1; x <= cols; ++x) {
      GridCell& key = state.KeyGrid[x][y];
      if (key.Is('?')) key = kBlankCell;
      state.StudentGrid[x][y] =
          key.Is(' ') ? fill[static_cast<size_t>(letter.Draw(random) - 1)] : key;
    }
  }
}

std::string SearchClueEntry(const ActivityState& state, int i) {
  const auto w = static_cast<size_t>(i);
  if (i < 1 || w >= state.ActivityWords.size()) return std::string();
  const std::string& word = state.ActivityWords[w];
  const int n = GraphemeCount(word);
  const std::string suffix = " (" + std::to_string(n) + ")";
  switch (state.ActivityType) {
    case kSearchClues:
      return (w < state.ActivityClues.size() ? state.ActivityClues[w] : "") + suffix;
    case kSearchFirstLetter:
      return std::string(FirstGraphemes(word, 1)) +
             std::string(static_cast<size_t>(std::min(n, 18)), '_') + suffix;
    default:
      return word;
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
    list.push_back(SearchClueEntry(state, i));
  }
  // By character codes: those of Windows-1252 when every entry fits it (the
  // order the clue list has always had; it differs from code point order
  // for the letters at 0x80-0x9F), else the code points (the UTF-8 bytes).
  const bool cp1252 = std::all_of(list.begin() + 1, list.end(),
                                  [](const std::string& e) { return FitsCp1252(e); });
  if (cp1252) {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(list.size() - 1);
    for (auto it = list.begin() + 1; it != list.end(); ++it)
      keyed.emplace_back(EncodeCp1252(*it).bytes, std::move(*it));
    std::sort(keyed.begin(), keyed.end());
    for (size_t k = 0; k < keyed.size(); ++k) list[k + 1] = std::move(keyed[k].second);
  } else {
    std::sort(list.begin() + 1, list.end());
  }
}

std::string ShownReason(const std::string& reason) {
  static constexpr std::array<const char*, 4> kFixed = {
      QT_TRANSLATE_NOOP("Activities", "no letters"),
      QT_TRANSLATE_NOOP("Activities", "a letter too long for a grid cell"),
      QT_TRANSLATE_NOOP("Activities", "a single letter"),
      QT_TRANSLATE_NOOP("Activities", "no room left"),
  };
  for (const char* fixed : kFixed)
    if (reason == fixed) return Translate("Activities", fixed);
  // The reasons with a number: "longer than 12 columns", "more than 160 words".
  const auto count = [&](std::string_view head, std::string_view tail) {
    if (reason.size() <= head.size() + tail.size() || !reason.starts_with(head) ||
        !reason.ends_with(tail))
      return -1;
    const std::string digits =
        reason.substr(head.size(), reason.size() - head.size() - tail.size());
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
  };
  if (const int n = count("longer than ", " columns"); n >= 0)
    return Translate("Activities", "longer than %n columns", nullptr, n);
  if (const int n = count("longer than ", " rows"); n >= 0)
    return Translate("Activities", "longer than %n rows", nullptr, n);
  if (const int n = count("more than ", " words"); n >= 0)
    return Translate("Activities", "more than %n words", nullptr, n);
  return reason;
}

std::string NotPlacedSummary(const ActivityState& state) {
  if (state.NotPlaced.empty()) return std::string();
  std::string list;
  for (size_t k = 0; k < state.NotPlaced.size(); ++k) {
    if (k != 0) list += ", ";
    list += state.NotPlaced[k].Word + " (" + ShownReason(state.NotPlaced[k].Reason) + ")";
  }
  const int total = state.WordsUsed + static_cast<int>(state.NotPlaced.size());
  return Arg(Arg(Translate("Activities", "%1 of %n words placed — not placed: %2", nullptr, total),
                 state.WordsUsed),
             list);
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
  outcome.NotPlaced = NotPlacedSummary(state);
  if (state.WordsUsed != 0) {
    FillEmptyCells(state, settings, random);
    BuildSearchClueList(state);
    outcome.SeaWdCntLbl = Translate("Activities", "%n Words", nullptr, state.WordsUsed);
    outcome.StatusWC = Translate("Activities", "%n Words Used", nullptr, state.WordsUsed);
  }
  return outcome;
}

}  // namespace lexi
