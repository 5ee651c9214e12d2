// The list activities' drawer: the common frame (heading, directions, the
// number column, page breaks between rows) and the rows of the crypto
// list, fill-in-the-blank and juggle letters. The quiz rows are in
// draw_list_quiz.cpp.
#include <algorithm>

#include "layout/draw_list_rows.h"
#include "layout/drawers.h"
#include "layout/marked_text.h"
#include "layout/page_frame.h"
#include "text/letters.h"
#include "text/text.h"
#include "text/unicode_text.h"

namespace lexi {

const std::string& ListItem(const std::vector<std::string>& list, int i) {
  static const std::string empty;
  if (i < 1 || static_cast<size_t>(i) >= list.size()) return empty;
  return list[static_cast<size_t>(i)];
}

int AnswerOf(const ActivityState& state, int i) {
  if (i < 1 || i >= kAnswerMapSize) return 0;
  return state.AnswerMap[static_cast<size_t>(i)];
}

std::string AlphabetLetter(int i) {
  if (i < 1 || i > 26) return {};
  return std::string(1, static_cast<char>('A' + i - 1));
}

bool IsTeacherCopy(const LayoutContext& ctx) {
  return ctx.settings.WhichForm == kTeacherCopy;
}

void RedWhenKeyed(LayoutContext& ctx) {
  if (IsTeacherCopy(ctx) && ctx.settings.TeachUseRed == 1) ctx.canvas.RedNext = true;
}

void DrawAnswerLine(LayoutContext& ctx, double width) {
  PageCanvas& canvas = ctx.canvas;
  const double left = ctx.settings.LeftMargin;
  const double y = canvas.CurY + canvas.LineHeight + 0.03;
  canvas.DrawLine(left, y, left + width, y);
}

bool DrawRow(LayoutContext& ctx, const PageItem& item, const std::function<void()>& head) {
  if (!PlaceItem(ctx, item)) return false;
  head();
  return DrawItemLines(ctx, item);
}

double EqualsNumberWidth(LayoutContext& ctx) {
  return ctx.canvas.TextWidthIn("=" + NumberLabel(std::max(99, ctx.state.WordsUsed)));
}

double AnswerColumnDepth(const PageCanvas& canvas) {
  return std::max(canvas.CellHeight, canvas.LineHeight + 0.03);
}

void DrawListActivity(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const PageBox box = PageBoxOf(ctx);
  canvas.LayoutPage = 1;
  DrawHeadingBlock(ctx);
  canvas.TextLeft = box.Left;
  canvas.WrapWidth = box.Width - box.Left - box.Right - 0.3;
  DrawDirections(ctx);

  if (ctx.state.WordsUsed > 0) {
    MeasureNumberColumn(ctx);
    canvas.PageDone = false;
    switch (ctx.state.ActivityType) {
      case kCryptoList:
        DrawCryptoList(ctx);
        break;
      case kFillIn:
        DrawFillInList(ctx);
        break;
      case kJuggle:
        DrawJuggleList(ctx);
        break;
      case kMagicSquares:
        DrawMagicSquare(ctx);
        break;
      case kMatching:
        DrawMatchingQuiz(ctx);
        break;
      case kMultipleChoice:
        DrawMultipleChoice(ctx);
        break;
      default:
        break;
    }
  }
  if (canvas.Mode == dmCount) canvas.PageCount = canvas.LayoutPage;
}

// ---- crypto list ----

namespace {


// Letter pos (1-based, a grapheme cluster) of the text, or "".
std::string CharOf(const std::string& text, int pos) {
  if (pos < 1) return std::string();
  return std::string(GraphemeAt(text, pos - 1));
}

HelpPair PairOf(const ActivityState& state, int row, int pos) {
  if (row > state.WordsUsed) return {};
  return {CharOf(ListItem(state.ActivityClues, row), pos),
          CharOf(ListItem(state.ActivityWords, row), pos)};
}

}  // namespace

// Three letters given away, from the first rows; the third must differ
// from the first two.
std::array<HelpPair, 3> ChooseCryptoHelpPairs(const ActivityState& state) {
  std::array<HelpPair, 3> pairs;
  pairs[0] = PairOf(state, 1, 1);
  pairs[1] = PairOf(state, 1, 2);
  pairs[2] = GraphemeCount(ListItem(state.ActivityClues, 1)) >= 6 ? PairOf(state, 1, 3)
                                                                  : PairOf(state, 2, 1);
  const auto unfit = [&](const HelpPair& p) {
    return !p.Usable() || p.code == pairs[0].code || p.code == pairs[1].code;
  };
  for (int row = 2; row <= 4 && unfit(pairs[2]); ++row) pairs[2] = PairOf(state, row, 2);
  return pairs;
}

namespace {

class CryptoDrawer {
 public:
  explicit CryptoDrawer(LayoutContext& ctx)
      : ctx_(ctx),
        canvas_(ctx.canvas),
        state_(ctx.state),
        box_(PageBoxOf(ctx)),
        help_(std::clamp(ctx.settings.CryptoHelp, 0, 3)),
        student_(ctx.settings.WhichForm == kStudentCopy) {}

  void Draw() {
    if (state_.CryptoLetterCount <= 0) return;
    ChooseHelpPairs();
    canvas_.TextLeft = box_.Left + canvas_.NumberedWordWidth + box_.Gutter;
    canvas_.WrapWidth = box_.Width - canvas_.TextLeft - box_.Right;
    PageItem row;
    for (int j = 1; j <= state_.WordsUsed; ++j) {
      // The teacher's copy shows the word, subscripts and all.
      row.headDepth = student_ ? canvas_.CellHeight
                               : LineDepth(canvas_, ListItem(state_.ActivityWords, j));
      if (!lexi::DrawRow(ctx_, row, [&] { DrawRowMarks(j); })) return;
      canvas_.CurY += canvas_.LineHeight + canvas_.BodyGap;
    }
    DrawCodeTable();
  }

 private:
  void ChooseHelpPairs() {
    const std::array<HelpPair, 3> pairs = ChooseCryptoHelpPairs(state_);
    for (size_t i = 0; i < pairs.size(); ++i) pairs_[i] = pairs[i];
  }

  // The plain letter given away for a code letter, or 0.
  std::string HelpFor(std::string_view code) const {
    for (int p = 0; p < help_; ++p)
      if (pairs_[p].Usable() && pairs_[p].code == code) return pairs_[p].plain;
    return std::string();
  }

  void DrawRowMarks(int j) {
    const std::string& word = ListItem(state_.ActivityWords, j);
    const std::string& coded = ListItem(state_.ActivityClues, j);
    const double nw = canvas_.NumberWidth;
    canvas_.DrawText(NumberLabel(j), box_.Left, canvas_.CurY);
    DrawFittedWord(canvas_, coded, box_.Left + nw, canvas_.CurY,
                   canvas_.TextLeft - box_.Left - nw - kTextGap, false);
    canvas_.DrawText("=" + NumberLabel(j), canvas_.TextLeft + nw, canvas_.CurY);
    // A large font makes "=13. " wider than its place; the answer moves on.
    const double answerX =
        std::max(canvas_.TextLeft + 2 * nw + 0.1, canvas_.TextLeft + nw + EqualsNumberWidth(ctx_));
    if (student_) {
      // Letter by letter (grapheme clusters): the template's places, with
      // the plain letters given away put in.
      const size_t n = std::min(kCryptoAnswerTemplate.size(),
                                2 * static_cast<size_t>(GraphemeCount(word)));
      const std::vector<std::string_view> codedLetters = Graphemes(coded);
      std::string answer;
      for (size_t k = 0; k < n; ++k) {
        const std::string plain = k % 2 == 0 && k / 2 < codedLetters.size()
                                      ? HelpFor(codedLetters[k / 2])
                                      : std::string();
        if (plain.empty())
          answer += kCryptoAnswerTemplate[k];
        else
          answer += plain;
      }
      DrawFittedWord(canvas_, answer, answerX, canvas_.CurY, RoomTo(answerX), false);
    } else {
      RedWhenKeyed(ctx_);
      DrawFittedWord(canvas_, word, answerX, canvas_.CurY, RoomTo(answerX));
    }
  }

  // Room from x to the right margin.
  double RoomTo(double x) const { return box_.Width - box_.Right - x; }

  // A block of the table: the "Code:" row and, two lines below, the
  // "Letter:" row, kept together.
  double BlockDepth() const { return 2 * canvas_.LineHeight + canvas_.CellHeight; }

  void DrawCodeTable() {
    const InstructionTexts& t = ctx_.texts;
    canvas_.CurY += canvas_.LineHeight + canvas_.HeadGap;
    // The caption stays with the table's first block.
    if (!BreakPageIfNeeded(ctx_, 2 * canvas_.LineHeight + BlockDepth())) return;
    canvas_.DrawText(t[7], box_.Left, canvas_.CurY);
    canvas_.CurY += 2 * canvas_.LineHeight;

    // More letters than two blocks hold are left out of the table for good.
    state_.CryptoLetterCount = std::min(state_.CryptoLetterCount, kCryptoTableMaximum);
    const int count = state_.CryptoLetterCount;
    if (count <= kCryptoBlockSize) {
      DrawBlock(1, count, count);
    } else {
      DrawBlock(1, kCryptoBlockSize, kCryptoBlockSize);
      if (canvas_.PageDone) return;
      canvas_.CurY += 2 * canvas_.LineHeight;
      DrawBlock(kCryptoBlockSize + 1, count, kCryptoBlockSize);
    }
  }

  // Letters first..last of the table, spaced as if the block held `slots`.
  void DrawBlock(int first, int last, int slots) {
    const InstructionTexts& t = ctx_.texts;
    if (!BreakPageIfNeeded(ctx_, BlockDepth())) return;
    double spacing = canvas_.WrapWidth / slots;
    canvas_.DrawText(t[8], box_.Left, canvas_.CurY);
    // The letters start after both captions ("Letter:" is the longer one).
    canvas_.TextLeft = box_.Left + std::max(canvas_.TextWidthIn(t[8]) + 0.3,
                                            canvas_.TextWidthIn(t[9]) + kTextGap);
    canvas_.WrapWidth = box_.Width - canvas_.TextLeft - box_.Right;
    const std::string& letters = state_.CryptoLetters;
    // At a large font the letters of a narrow row area would touch: they
    // spread over the whole room after the captions instead.
    double widest = 0;
    for (int k = first; k <= last; ++k) widest = std::max(widest, canvas_.TextWidthIn(CharOf(letters, k)));
    if (spacing < widest + kTextGap) spacing = std::max(spacing, canvas_.WrapWidth / slots);
    const std::string code = TrimEndBlanks(state_.CryptoCode);
    auto xOf = [&](int k) { return canvas_.TextLeft + (k - first) * spacing; };
    for (int k = first; k <= last; ++k) {
      const std::string c = CharOf(letters, k);
      if (!c.empty()) canvas_.DrawText(c, xOf(k), canvas_.CurY);
    }

    canvas_.CurY += 2 * canvas_.LineHeight;
    canvas_.DrawText(t[9], box_.Left, canvas_.CurY);
    // One place per letter of the block: a second block of 6 letters gets 6
    // blanks, not 25.
    for (int k = first; k <= last; ++k) {
      const std::string help = HelpFor(CharOf(letters, k));
      std::string shown;
      if (student_) {
        shown = !help.empty()
                    ? help
                    : std::string(1, kCryptoCodeRowTemplate[static_cast<size_t>(k - first)]);
      } else {
        shown = CharOf(code, k);
        if (help.empty()) RedWhenKeyed(ctx_);
      }
      if (!shown.empty()) canvas_.DrawText(shown, xOf(k), canvas_.CurY);
      canvas_.RedNext = false;
    }
  }

  LayoutContext& ctx_;
  PageCanvas& canvas_;
  ActivityState& state_;
  const PageBox box_;
  const int help_;
  const bool student_;
  HelpPair pairs_[3];
};

}  // namespace

void DrawCryptoList(LayoutContext& ctx) {
  CryptoDrawer(ctx).Draw();
}

// ---- fill-in-the-blank ----

void DrawFillInList(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  // The blank is the least width of the answer column.
  canvas.MaxWordWidth = std::max(canvas.MaxWordWidth, canvas.TextWidthIn(kFillInBlank));
  canvas.TextLeft = box.Left + canvas.MaxWordWidth + box.Gutter + canvas.NumberWidth;
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);
  const bool firstLetter = ctx.settings.BlankHelp == 1;

  for (int j = 1; j <= state.WordsUsed; ++j) {
    const std::string& word = ListItem(state.ActivityWords, j);
    PageItem row;
    row.headDepth = std::max(AnswerColumnDepth(canvas), LineDepth(canvas, word));
    AppendParagraph(canvas, row, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft);
    const bool drawn = DrawRow(ctx, row, [&] {
      if (teacher) {
        RedWhenKeyed(ctx);
        DrawFittedWord(canvas, word, box.Left, canvas.CurY, canvas.MaxWordWidth);
      } else if (firstLetter) {
        // The first letter as a reader sees it, without the word's tags.
        const std::string plain = PlainLetters(word);
        canvas.DrawText(FirstGraphemes(plain, 1), box.Left, canvas.CurY);
      }
      DrawAnswerLine(ctx, canvas.MaxWordWidth);
      canvas.DrawText(NumberLabel(j), box.Left + canvas.MaxWordWidth + box.Gutter, canvas.CurY);
    });
    if (!drawn) return;
    // A wrapped clue keeps the gap too, so rows stay apart.
    canvas.CurY += canvas.BodyGap + 0.06;
  }
}

// ---- juggle letters ----

void DrawJuggleList(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  // "=13. " stands after the answer column; the juggled word after it, even
  // where a large font makes the label wider than its place.
  const double labelX = box.Left + canvas.MaxWordWidth + box.Gutter;
  canvas.TextLeft = std::max(labelX + canvas.NumberWidth + 0.1, labelX + EqualsNumberWidth(ctx));
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);
  const int help = ctx.settings.JuggleHelp;
  const bool withClues = ctx.settings.JuggleClues == 1;

  for (int j = 1; j <= state.WordsUsed; ++j) {
    const std::string& word = ListItem(state.ActivityWords, j);
    PageItem row;
    row.headDepth = std::max(AnswerColumnDepth(canvas), LineDepth(canvas, word));
    row.headAdvance = 0.06 + canvas.LineHeight;
    if (withClues)
      AppendParagraph(canvas, row, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft);
    const bool drawn = DrawRow(ctx, row, [&] {
      if (teacher) {
        RedWhenKeyed(ctx);
        DrawFittedWord(canvas, word, box.Left, canvas.CurY, canvas.MaxWordWidth);
      } else if (help == 1 || help == 2) {
        const std::string plain = PlainLetters(word);
        canvas.DrawText(FirstGraphemes(plain, help), box.Left, canvas.CurY);
      } else {
        canvas.DrawText(" ", box.Left, canvas.CurY);
      }
      DrawAnswerLine(ctx, canvas.MaxWordWidth);
      canvas.DrawText("=" + NumberLabel(j), labelX, canvas.CurY);
      DrawFittedWord(canvas, ListItem(state.ActivityExtra, j), canvas.TextLeft, canvas.CurY,
                     box.Width - box.Right - canvas.TextLeft, false);
    });
    if (!drawn) return;
    canvas.CurY += canvas.BodyGap + 0.06;
  }
}

}  // namespace lexi
