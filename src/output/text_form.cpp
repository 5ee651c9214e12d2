#include "output/text_form.h"

#include "layout/draw_list_rows.h"
#include "layout/page_frame.h"

#include <algorithm>

#include "text/text.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

constexpr int kStudentForm = 1;
constexpr int kTeacherForm = 2;

// Crypto answer row for the student: one underscore and a blank per letter.
constexpr std::string_view kCryptoAnswerTemplate =
    "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _";
constexpr int kCryptoBlockSize = 25;

const std::string kEmpty;

const std::string& Item(const std::vector<std::string>& list, int i) {
  if (i < 1 || i >= static_cast<int>(list.size())) return kEmpty;
  return list[static_cast<size_t>(i)];
}

int AnswerAt(const ActivityState& state, int i) {
  if (i < 1 || i >= kAnswerMapSize) return 0;
  return state.AnswerMap[static_cast<size_t>(i)];
}

// Letter pos (1-based, a grapheme cluster) of s, or "" when s is shorter.
std::string CharAt(std::string_view s, int pos) {
  if (pos < 1) return std::string();
  return std::string(GraphemeAt(s, pos - 1));
}

std::string Capital(int n) {
  if (n < 1 || n > 26) return "";
  return std::string(1, static_cast<char>('A' + n - 1));
}

std::string TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// Writes s over line from column on, lengthening the line with blanks when s
// runs past its end (a cell text is never cut).
std::string WriteOver(std::string line, std::string_view s, int column) {
  const int at = std::max(column, 1) - 1;
  const int n = CharCount(s);
  const int length = CharCount(line);
  if (length < at + n) line.append(static_cast<size_t>(at + n - length), ' ');
  const size_t from = FirstGraphemes(line, at).size();
  const size_t to = FirstGraphemes(line, at + n).size();
  line.replace(from, to - from, s);
  return line;
}

// Removes every open tag and, after each, the first close tag then present,
// unless the text begins with its first open tag.
void DropTags(std::string& text, std::string_view open, std::string_view close) {
  size_t pos = text.find(open);
  if (pos == std::string::npos || pos == 0) return;
  while ((pos = text.find(open)) != std::string::npos) {
    text.erase(pos, open.size());
    const size_t c = text.find(close);
    if (c != std::string::npos) text.erase(c, close.size());
  }
}

// A word as the text form shows it: its notation tags dropped as a clue's
// are (H<sub>2</sub>O reads H2O), since plain text has no subscripts.
std::string ShownWord(std::string_view word) {
  std::string shown(word);
  DropTags(shown, "<sub>", "</sub>");
  DropTags(shown, "<sup>", "</sup>");
  return shown;
}

// All lines of text wrapped at width. A non-empty continuation is put in
// front of the rest before it is wrapped again, so indented lines keep
// within the width too.
std::vector<std::string> WrapLines(std::string text, int width, std::string_view continuation = {}) {
  std::vector<std::string> out;
  // An indent as wide as the column would leave no room for the text.
  const bool indent = CharCount(continuation) + 1 < std::max(width, 2);
  while (!text.empty()) {
    out.push_back(TextWrap(text, width));
    if (indent && !text.empty()) text.insert(0, continuation);
  }
  return out;
}

// Matching quiz answer letters and clue labels are the printed page's, so
// the text form and the page agree past 26 (and past 52) descriptions.
std::string MatchLetter(int m) { return MatchAnswerLetter(m); }
std::string MatchLabel(int i) { return MatchDescriptionLabel(i); }

// One help pair of the crypto list: a code letter and the plain letter it
// stands for. A pair without a code letter (or with the blank of an uncoded
// character) gives no help.
struct HelpPair {
  std::string code;
  std::string plain;
  bool Usable() const { return !code.empty() && code != " " && !plain.empty(); }
};

class TextFormBuilder {
 public:
  TextFormBuilder(const ActivityState& state, const Settings& settings,
                  const InstructionTexts& texts, const WordList& wordList)
      : st_(state), set_(settings), inst_(texts), list_(wordList) {
    width_ = std::clamp(settings.TextLine, 40, 120);
    form_ = settings.WhichForm;
  }

  std::vector<std::string> Build() {
    Heading();
    Directions();
    if (st_.WordsUsed <= 0) return std::move(lines_);
    maxWord_ = MaxWordLength(st_);
    switch (st_.ActivityType) {
      case kCryptoList: CryptoList(); break;
      case kFillIn: FillIn(); break;
      case kJuggle: Juggle(); break;
      case kMagicSquares: MagicSquares(); break;
      case kMatching: Matching(); break;
      case kMultipleChoice: MultipleChoice(); break;
      case kSearchClues:
      case kSearchFirstLetter:
      case kSearchWords:
        SearchGrid();
        SearchClues();
        break;
      default: break;
    }
    return std::move(lines_);
  }

 private:
  bool Student() const { return form_ == kStudentForm; }
  bool Teacher() const { return form_ == kTeacherForm; }
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  void AddEmpty() { lines_.emplace_back(); }

  // A line of the full width with s placed at column.
  std::string BlankWith(std::string_view s, int column) const {
    return PutAt(BlankLine(width_), s, column);
  }

  // Adds a wrapped text: the first line placed at column of first, the rest
  // at the same column of blank lines; all trimmed.
  void AddWrapped(std::string first, const std::vector<std::string>& wrapped, int column) {
    Add(TrimEnd(PutAt(std::move(first), wrapped.empty() ? "" : wrapped[0], column)));
    for (size_t k = 1; k < wrapped.size(); ++k) Add(TrimEnd(BlankWith(wrapped[k], column)));
  }

  std::string ActivityName() const {
    switch (st_.ActivityType) {
      case kCryptoList: return inst_[5];
      case kFillIn: return inst_[10];
      case kJuggle: return inst_[13];
      case kMagicSquares: return inst_[15];
      case kMatching: return inst_[19];
      case kMultipleChoice: return inst_[23];
      case kSearchClues:
      case kSearchFirstLetter:
      case kSearchWords: return inst_[27];
      default: return "";
    }
  }

  void Heading() {
    if (set_.WhichHeading != 0) {
      // General: both lines centred and kept at full width; an unset teacher's
      // name leaves an empty line, as on the printed page.
      Add(Centre(list_.Topic, width_));
      Add(Centre(set_.TeacherName, width_));
      AddEmpty();
      return;
    }
    std::string left = set_.TopLeft;
    const std::string name = ActivityName();
    if (set_.HeadActName != 0 && !name.empty()) left += " - " + name;
    // The key carries the teacher's name; with none set it keeps the usual
    // right side rather than leaving the line bare.
    std::string right = set_.TopRight;
    if (Teacher() && !TrimBlanks(set_.TeacherName).empty()) right = set_.TeacherName;
    Add(TrimEnd(PutAt(PadRight(left, ' ', width_), right, width_ - CharCount(right) - 1)));
    Add(TrimEnd(PutAt(PadRight(list_.Topic, ' ', width_), set_.BottomRight,
                      width_ - CharCount(set_.BottomRight) - 1)));
    if (set_.HeadSpacing != 0) AddEmpty();
  }

  std::string DirectionsText() const {
    switch (st_.ActivityType) {
      case kCryptoList: return inst_[6];
      case kFillIn: return inst_[11];
      case kJuggle: return inst_[14];
      case kMagicSquares: return inst_[16] + " " + inst_[17] + " " + inst_[18];
      case kMatching: return inst_[20] + " " + inst_[21];
      case kMultipleChoice: return inst_[24] + " " + inst_[25];
      case kSearchClues:
      case kSearchFirstLetter:
      case kSearchWords: {
        const int kind = st_.ActivityType == kSearchClues        ? 32
                         : st_.ActivityType == kSearchFirstLetter ? 33
                                                                  : 34;
        std::string text = (set_.WSReverse != 0 ? inst_[28] : inst_[29]) + " " + inst_[kind] +
                           " " + inst_[30];
        if (!set_.WSHidden.empty()) text += " " + inst_[31];
        return text;
      }
      default: return "";
    }
  }

  void Directions() {
    const std::string text = DirectionsText();
    if (TrimBlanks(text).empty() || set_.WSRemDir != 0) return;
    for (auto& line : WrapLines(text, width_)) Add(TrimEnd(line));
    AddEmpty();
  }

  // ---- Crypto list ----

  HelpPair PairOf(int word, int pos) const {
    return {CharAt(Item(st_.ActivityClues, word), pos), CharAt(Item(st_.ActivityWords, word), pos)};
  }

  // The three help pairs from the first words. Words the list does not have
  // give empty pairs.
  void ChooseHelpPairs() {
    pairs_[0] = PairOf(1, 1);
    pairs_[1] = PairOf(1, 2);
    pairs_[2] = CharCount(Item(st_.ActivityClues, 1)) < 6 ? PairOf(2, 1) : PairOf(1, 3);
    const auto unfit = [this](const HelpPair& p) {
      return !p.Usable() || p.code == pairs_[0].code || p.code == pairs_[1].code;
    };
    for (int word = 2; word <= 4 && unfit(pairs_[2]); ++word) pairs_[2] = PairOf(word, 2);
  }

  // The plain letter that the help level gives away for a code letter, or 0.
  std::string HelpFor(std::string_view code) const {
    const int level = std::clamp(set_.CryptoHelp, 0, 3);
    for (int p = 0; p < level; ++p) {
      if (pairs_[p].Usable() && pairs_[p].code == code) return pairs_[p].plain;
    }
    return std::string();
  }

  // Letter by letter (grapheme clusters): the template's places, with the
  // plain letters given away put in.
  std::string CryptoAnswer(int i) const {
    const std::string& word = Item(st_.ActivityWords, i);
    if (!Student()) return ShownWord(word);
    const size_t letters = static_cast<size_t>(GraphemeCount(ShownWord(word)));
    const size_t n = std::min(2 * letters, kCryptoAnswerTemplate.size());
    const std::vector<std::string_view> coded = Graphemes(Item(st_.ActivityClues, i));
    std::string answer;
    for (size_t k = 0; k < n; ++k) {
      const std::string plain =
          k % 2 == 0 && k / 2 < coded.size() ? HelpFor(coded[k / 2]) : std::string();
      if (plain.empty())
        answer += kCryptoAnswerTemplate[k];
      else
        answer += plain;
    }
    return answer;
  }

  void CryptoList() {
    if (st_.CryptoLetterCount <= 0) return;
    ChooseHelpPairs();
    const int a = maxWord_ + 11;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      std::string line = PadRight(NumberLabel(i) + Item(st_.ActivityClues, i), ' ', width_);
      line = PutAt(std::move(line), "=", a - 5);
      line = PutAt(std::move(line), NumberLabel(i), a - 4);
      line = PutAt(std::move(line), CryptoAnswer(i), a);
      Add(TrimEnd(std::move(line)));
    }
    AddEmpty();
    Add(inst_[7]);
    AddEmpty();

    // The second block takes every letter past the 25th, so the teacher's
    // key always names the plain letter of each code letter shown.
    const int count = std::min(st_.CryptoLetterCount, GraphemeCount(st_.CryptoLetters));
    for (int first = 1; first <= count; first += kCryptoBlockSize) {
      const int last = first == 1 ? std::min(count, kCryptoBlockSize) : count;
      std::string codeRow(9, ' ');
      std::string plainRow(9, ' ');
      for (int k = first; k <= last; ++k) {
        const std::string code = CharAt(st_.CryptoLetters, k);
        std::string plain = CharAt(st_.CryptoCode, k);
        if (Student()) {
          plain = HelpFor(code);
          if (plain.empty()) plain = "_";
        } else if (plain.empty()) {
          plain = " ";
        }
        if (k > first) {
          codeRow += ' ';
          plainRow += ' ';
        }
        codeRow += code;
        plainRow += plain;
      }
      Add(inst_[8]);
      Add(TrimEnd(codeRow));
      AddEmpty();
      Add(inst_[9]);
      Add(TrimEnd(plainRow));
      if (last < count) AddEmpty();
      if (last >= count) break;
    }
  }

  // ---- Fill-in-the-blanks ----

  void FillIn() {
    const int a = maxWord_ + 9;
    const int wrap = width_ - a;
    const std::string blank(static_cast<size_t>(maxWord_ + 3), '_');
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      const std::string& word = Item(st_.ActivityWords, i);
      std::string answer;
      if (Teacher()) {
        answer = ShownWord(word);
      } else if (set_.BlankHelp == 1 && !word.empty()) {
        answer = std::string(FirstGraphemes(word, 1)) + blank;
      } else {
        answer = blank;
      }
      std::string line = PutAt(PadRight(answer, ' ', width_), NumberLabel(i), a - 4);
      AddWrapped(std::move(line), WrapLines(TrimBlanks(Item(st_.ActivityClues, i)), wrap), a);
      AddEmpty();
    }
  }

  // ---- Juggle letters ----

  void Juggle() {
    const int a = maxWord_ + 11;
    const int wrap = width_ - a - 3;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      const std::string& word = Item(st_.ActivityWords, i);
      std::string left;
      if (Teacher()) {
        left = ShownWord(word);
      } else {
        const int help = std::clamp(set_.JuggleHelp, 0, 2);
        const std::string_view given = FirstGraphemes(word, help);
        left.assign(given);
        left.append(static_cast<size_t>(maxWord_ + 8 - CharCount(given)), '_');
      }
      const std::string juggled = "= " + NumberLabel(i) + TrimBlanks(Item(st_.ActivityExtra, i));
      Add(TrimEnd(PutAt(PadRight(left, ' ', width_), juggled, a)));
      if (set_.JuggleClues != 0) {
        for (auto& piece : WrapLines(TrimBlanks(Item(st_.ActivityClues, i)), wrap)) {
          Add(TrimEnd(BlankWith(piece, a)));
        }
      }
    }
  }

  // ---- Columns shared by the magic square clues and word search clues ----

  static int ColumnWidth(int width, int columns) {
    return columns <= 1 ? width : width / columns - 2;
  }

  // Pieces fill the columns top to bottom, then left to right.
  void AddColumns(std::vector<std::string> pieces, int columns) {
    if (columns <= 1) {
      for (auto& p : pieces) Add(TrimEnd(std::move(p)));
      return;
    }
    pieces.insert(pieces.end(), static_cast<size_t>(columns - 1), std::string());
    const int rows = static_cast<int>(pieces.size()) / columns;
    const int step = width_ / columns;
    for (int j = 0; j < rows; ++j) {
      std::string line = BlankLine(width_);
      for (int t = 0; t < columns; ++t) {
        line = PutAt(std::move(line), pieces[static_cast<size_t>(t * rows + j)],
                     t == 0 ? 1 : t * step);
      }
      Add(TrimEnd(std::move(line)));
    }
  }

  // ---- Magic squares ----

  void MagicSquares() {
    const int n = (set_.MagicSize >= 3 && set_.MagicSize <= 5) ? set_.MagicSize : 3;

    // Word table.
    const int c = maxWord_ + 4;
    int columns = 5;
    if (width_ < 5 * c) columns = 4;
    if (width_ < 4 * c) columns = 3;
    int rows = 0;
    if (columns == 5) {
      columns = n;
      rows = n;
    } else if (columns == 4) {
      rows = n == 3 ? 3 : n == 4 ? 4 : 7;
    } else {
      rows = 3 * (n - 2);
    }
    for (int r = 1; r <= rows; ++r) {
      std::string line = BlankLine(width_);
      for (int t = 0; t < columns; ++t) {
        const int v = t * rows + r;
        if (v > st_.WordsUsed) continue;
        line = WriteOver(std::move(line), Capital(v) + ". " + ShownWord(Item(st_.ActivityWords, v)),
                         t * c + 1);
      }
      Add(std::move(line));
      AddEmpty();
    }

    // Clues in columns.
    const int clueColumns = std::clamp(set_.MagicClueCnt, 1, 4);
    const int wrap = ColumnWidth(width_, clueColumns);
    std::vector<std::string> pieces;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      for (auto& piece :
           WrapLines(NumberLabel(i) + TrimBlanks(Item(st_.ActivityClues, i)), wrap, "    ")) {
        pieces.push_back(std::move(piece));
      }
    }
    AddColumns(std::move(pieces), clueColumns);
    AddEmpty();

    // The square: n rows of cells 7 characters apart, each four lines high.
    std::string border(5, ' ');
    std::string bars(5, ' ');
    for (int j = 0; j <= n; ++j) {
      border += '+';
      bars += '|';
      if (j < n) {
        border += std::string(6, '-');
        bars += std::string(6, ' ');
      }
    }
    Add(border);
    for (int row = 0; row < n; ++row) {
      std::string labels = bars;
      for (int j = 1; j <= n; ++j) {
        const int cell = row * n + j;
        std::string label = Capital(cell) + "=";
        const bool shown = Teacher() || (set_.MagicHelp >= 1 && cell == 2) ||
                           (set_.MagicHelp >= 2 && cell == 7);
        if (shown && AnswerAt(st_, cell) > 0) label += std::to_string(AnswerAt(st_, cell));
        labels = WriteOver(std::move(labels), label, 7 * j);
      }
      Add(bars);
      Add(labels);
      Add(bars);
      Add(border);
    }
  }

  // ---- Matching quiz ----

  void Matching() {
    const int a = maxWord_ + (st_.MatchTotal > 26 ? 14 : 13);
    const int wrap = width_ - a - 3;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      std::string line = Teacher() ? MatchLetter(AnswerAt(st_, i)) : std::string("____");
      line = PadRight(std::move(line), ' ', width_);
      line = PutAt(std::move(line), NumberLabel(i), 5);
      line = PutAt(std::move(line), ShownWord(Item(st_.ActivityWords, i)), 9);
      line = PutAt(std::move(line), MatchLabel(i), a - 4);
      AddWrapped(std::move(line), WrapLines(TrimBlanks(Item(st_.ActivityClues, i)), wrap), a);
      if (set_.BodySpacing != 0) AddEmpty();
    }
    if (set_.ActExtra <= 0) return;
    for (int i = st_.WordsUsed + 1; i <= st_.MatchTotal; ++i) {
      AddWrapped(BlankWith(MatchLabel(i), a - 4),
                 WrapLines(TrimBlanks(Item(st_.ActivityClues, i)), wrap), a);
      if (set_.BodySpacing != 0) AddEmpty();
    }
  }

  // ---- Multiple choice ----

  void MultipleChoice() {
    constexpr int kTextColumn = 7;
    const int wrap = width_ - 10;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      std::string line = Teacher() ? Capital(AnswerAt(st_, i)) + "->" : std::string("___");
      line = PutAt(PadRight(std::move(line), ' ', width_), NumberLabel(i), 4);
      // The question follows the number's full stop directly.
      AddWrapped(std::move(line), WrapLines(TrimBlanks(Item(st_.ActivityClues, i)), wrap),
                 kTextColumn);
      for (auto& piece : WrapLines(TrimBlanks(Item(st_.ActivityWords, i)), wrap)) {
        Add(TrimEnd(BlankWith(piece, kTextColumn)));
      }
    }
  }

  // ---- Word searches ----

  void SearchGrid() {
    const int cols = std::clamp(set_.WSTotalCols, 1, kGridCols - 1);
    const int rows = std::clamp(set_.WSTotalRows, 1, kGridRows - 1);
    const LetterGrid& grid = Student() ? st_.StudentGrid : st_.KeyGrid;
    const std::string border = "+" + std::string(static_cast<size_t>(2 * cols), '-') + "-+";
    Add(TrimEnd(BlankWith(border, 5)));
    for (int r = 1; r <= rows; ++r) {
      std::string cells;
      for (int c = 1; c <= cols; ++c) {
        const GridCell& letter = grid[static_cast<size_t>(c)][static_cast<size_t>(r)];
        cells += letter.empty() ? std::string_view(" ") : letter.view();
        cells += ' ';
      }
      std::string line = BlankWith("|", 5);
      line = PutAt(std::move(line), cells, 7);
      line = PutAt(std::move(line), "|", 2 * cols + 7);
      Add(TrimEnd(std::move(line)));
    }
    Add(TrimEnd(BlankWith(border, 5)));
    if (set_.BodySpacing != 0) AddEmpty();
  }

  void SearchClues() {
    const int columns = std::clamp(set_.CWPClueCol, 1, 4);
    const int wrap = ColumnWidth(width_, columns);
    std::vector<std::string> pieces;
    for (int i = 1; i <= st_.WordsUsed; ++i) {
      for (auto& piece : WrapLines(TrimBlanks(Item(st_.ActivityExtra, i)), wrap, "  ")) {
        pieces.push_back(std::move(piece));
      }
    }
    AddColumns(std::move(pieces), columns);
  }

  const ActivityState& st_;
  const Settings& set_;
  const InstructionTexts& inst_;
  const WordList& list_;
  int width_ = 80;
  int form_ = kStudentForm;
  int maxWord_ = 0;
  HelpPair pairs_[3];
  std::vector<std::string> lines_;
};

}  // namespace

std::string PadRight(std::string s, char c, int n) {
  if (CharCount(s) < n) s.append(static_cast<size_t>(n - CharCount(s)), c);
  return s;
}

std::string Centre(std::string s, int n) {
  if (CharCount(s) < n) s.insert(0, static_cast<size_t>((n - CharCount(s)) / 2), ' ');
  return PadRight(std::move(s), ' ', n);
}

std::string TrimEnd(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string PutAt(std::string line, std::string_view s, int column) {
  const int at = std::max(column, 1) - 1;
  const int length = CharCount(line);
  if (length < at) line.append(static_cast<size_t>(at - length), ' ');
  line.insert(FirstGraphemes(line, at).size(), s);
  return line;
}

std::string BlankLine(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), ' '); }

// NumberLabel is the page frame's (layout/page_frame.cpp): the printed page
// and the text form number their items alike, and one program may hold only
// one definition.

std::string TextWrap(std::string& rest, int width) {
  width = std::max(width, 2);
  rest = TrimEnd(std::move(rest));
  DropTags(rest, "<sub>", "</sub>");
  DropTags(rest, "<sup>", "</sup>");
  std::string line;
  if (CharCount(rest) <= width) {
    line.swap(rest);
    return line;
  }
  // Widths count user-perceived characters; offsets are bytes.
  const auto clusters = Graphemes(rest);
  // End of the last break candidate that still fitted; 0 while none has.
  size_t fitted = 0;
  size_t byteEnd = 0;
  for (size_t k = 0; k < clusters.size(); ++k) {
    byteEnd += clusters[k].size();
    if (clusters[k] != " " && k + 1 != clusters.size()) continue;
    size_t end = k + 1, endByte = byteEnd;
    while (end > 0 && clusters[end - 1] == " ") --end, --endByte;
    if (static_cast<int>(end) < width) {
      fitted = endByte;
      continue;
    }
    if (fitted == 0) break;  // the first word alone is too long: cut it below
    line = rest.substr(0, fitted);
    size_t next = fitted;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest.erase(0, next);
    return line;
  }
  const size_t cut = FirstGraphemes(rest, width - 1).size();
  line = rest.substr(0, cut);
  rest.erase(0, cut);
  return line;
}

bool HasTextForm(int activityType) {
  switch (activityType) {
    case kCryptoList:
    case kFillIn:
    case kJuggle:
    case kMagicSquares:
    case kMatching:
    case kMultipleChoice:
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords: return true;
    default: return false;
  }
}

int MaxWordLength(const ActivityState& state) {
  int longest = 0;
  for (size_t i = 1; i < state.ActivityWords.size(); ++i) {
    longest = std::max(longest, CharCount(ShownWord(state.ActivityWords[i])));
  }
  return longest;
}

std::vector<std::string> BuildActivityText(const ActivityState& state, const Settings& settings,
                                           const InstructionTexts& texts,
                                           const WordList& wordList) {
  return TextFormBuilder(state, settings, texts, wordList).Build();
}

}  // namespace lexi
