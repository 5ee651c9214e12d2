// The rows of the magic squares, matching quiz and multiple choice pages.
#include <algorithm>

#include "layout/draw_list_rows.h"
#include "layout/marked_text.h"
#include "layout/page_frame.h"
#include "text/text.h"

namespace lexi {

// ---- magic squares ----

namespace {

int MagicSizeOf(const Settings& settings) {
  // A stored size outside 3..5 reads as 3.
  return settings.MagicSize >= 3 && settings.MagicSize <= 5 ? settings.MagicSize : 3;
}

struct ChoiceTableShape {
  int columns = 0;
  int rows = 0;
};

// As many columns as the longest numbered word allows: the square's size,
// else 4, else 3, with enough rows for every word.
ChoiceTableShape ChoiceTableShapeFor(int size, double numberedWordWidth, double width) {
  if (5 * numberedWordWidth <= width) return {size, size};
  if (4 * numberedWordWidth <= width) return {4, size == 3 ? 3 : size == 4 ? 4 : 7};
  return {3, size == 3 ? 3 : size == 4 ? 6 : 9};
}

// The tallest cells that keep the square within `room`: its bottom line,
// and the letters written half a cell below each row's top.
double SquareCellHeight(double room, int size, double cellDepth) {
  return std::min(room / size, (room - cellDepth) / (size - 0.5));
}

}  // namespace

void DrawMagicSquare(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const Settings& settings = ctx.settings;
  const PageBox box = PageBoxOf(ctx);
  const int s = MagicSizeOf(settings);
  canvas.PageDone = false;
  canvas.WrapWidth = box.Width - box.Left - box.Right;

  // The lettered words to choose from.
  const ChoiceTableShape shape = ChoiceTableShapeFor(s, canvas.NumberedWordWidth, canvas.WrapWidth);
  const double pitch = canvas.WrapWidth / shape.columns;
  for (int j = 1; j <= shape.rows; ++j) {
    double depth = canvas.CellHeight;
    for (int c = 0; c < shape.columns; ++c) {
      const int i = j + c * shape.rows;
      if (i <= state.WordsUsed) depth = std::max(depth, LineDepth(canvas, ListItem(state.ActivityWords, i)));
    }
    if (!BreakPageIfNeeded(ctx, depth)) return;
    for (int c = 0; c < shape.columns; ++c) {
      const int i = j + c * shape.rows;
      if (i > state.WordsUsed) continue;
      // A word longer than its column (three columns of long words, a large
      // font) is drawn smaller, so that it never runs into the next one.
      DrawFittedWord(canvas, AlphabetLetter(i) + ". " + ListItem(state.ActivityWords, i),
                     box.Left + c * pitch, canvas.CurY, pitch - kTextGap);
    }
    canvas.CurY += canvas.LineHeight;
  }
  canvas.CurY += canvas.LineHeight;

  // The numbered clues in columns, continuation lines indented.
  const int k = std::clamp(settings.MagicClueCnt, 1, 4);
  canvas.WrapWidth = (box.Width - box.Left - box.Right - (k - 1) * box.Gutter) / k;
  ColumnTable table;
  for (int i = 1; i <= state.WordsUsed; ++i) {
    WrapIntoLines(canvas, NumberLabel(i) + Trim(ListItem(state.ActivityClues, i)), "      ",
                  table.lines);
    table.itemEnds.push_back(static_cast<int>(table.lines.size()));
  }
  table.columns = k;
  table.left = box.Left;
  table.pitch = canvas.WrapWidth + box.Gutter;
  table.shiftPerLine = true;
  if (!DrawColumnTable(canvas, table, box.BottomLimit(), box.Top)) return;
  canvas.CurY += canvas.LineHeight;

  // The square: on this page when its cells can be 0.45 inch tall, else on
  // the next page; never taller than 0.75 inch. The letters of its last row
  // stay above the bottom margin too.
  double cellHeight = SquareCellHeight(box.BottomLimit() - canvas.CurY, s, canvas.CellHeight);
  if (cellHeight < 0.45 && canvas.CurY > box.Top) {
    StartNextPage(canvas, box.Top);
    if (canvas.PageDone) return;
    cellHeight = SquareCellHeight(box.BottomLimit() - box.Top, s, canvas.CellHeight);
  }
  // Large print grows the cells with its letters, as far as the page allows.
  const double grow = std::max(1.0, canvas.Env.LeastPrintSize / 12.0);
  cellHeight = std::clamp(cellHeight, 0.0, 0.75 * grow);

  const double top = canvas.CurY;
  canvas.CurY += cellHeight / 2;
  canvas.WrapWidth = box.Width - box.Left - box.Right;
  const double cellWidth = s * grow > canvas.WrapWidth ? canvas.WrapWidth / s : grow;
  const bool teacher = IsTeacherCopy(ctx);
  const int help = settings.MagicHelp;
  for (int r = 0; r < s; ++r) {
    for (int c = 0; c < s; ++c) {
      const int i = r * s + c + 1;
      std::string text = AlphabetLetter(i) + "=";
      const bool given = (help >= 1 && i == 2) || (help == 2 && i == 7);
      if (teacher || given) text += std::to_string(AnswerOf(state, i));
      RedWhenKeyed(ctx);
      canvas.DrawText(text, box.Left + c * cellWidth + 0.1, canvas.CurY);
    }
    canvas.CurY += cellHeight;
  }
  for (int r = 0; r <= s; ++r)
    canvas.DrawLine(box.Left, top + r * cellHeight, box.Left + s * cellWidth, top + r * cellHeight);
  for (int c = 0; c <= s; ++c)
    canvas.DrawLine(box.Left + c * cellWidth, top, box.Left + c * cellWidth, top + s * cellHeight);
}

// ---- matching quiz ----

namespace {

// From 27 on the letters start again with an "X" after them; a quiz of 50
// words and 4 extra descriptions needs a second "X" for the last two.
std::string LetterWithXs(int a) {
  if (a < 1) return {};
  return AlphabetLetter((a - 1) % 26 + 1) + std::string(static_cast<size_t>((a - 1) / 26), 'X');
}

}  // namespace

std::string MatchAnswerLetter(int a) {
  return LetterWithXs(a);
}

std::string MatchDescriptionLabel(int j) {
  if (j < 1) return {};
  return j <= 26 ? " " + AlphabetLetter(j) + "." : LetterWithXs(j) + ".";
}

void DrawMatchingQuiz(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  const double blankWidth = canvas.TextWidthIn(kShortAnswerBlank);
  // Every description the answers refer to is listed, even if the state
  // claims fewer than words.
  const int total = std::max(state.MatchTotal, state.WordsUsed);
  canvas.TextLeft =
      box.Left + blankWidth + canvas.MaxWordWidth + box.Gutter + canvas.NumberWidth + 0.3;
  if (total > 26) canvas.TextLeft += 0.1;
  // Each description label ends a gap before its description, and the
  // widest label starts a gap after the longest word, however large the
  // font ("temperature" and " E." must not run together).
  const auto labelRoom = [&](int j) {
    const double usual = canvas.NumberWidth + (j <= 26 ? 0.0 : 0.07);
    return std::max(usual, canvas.TextWidthIn(MatchDescriptionLabel(j)) + kTextGap);
  };
  double widestLabel = 0;
  for (int j = 1; j <= total; ++j) widestLabel = std::max(widestLabel, labelRoom(j));
  const double wordEnd = box.Left + blankWidth + canvas.NumberWidth + canvas.MaxWordWidth;
  canvas.TextLeft = std::max(canvas.TextLeft, wordEnd + kTextGap + widestLabel);
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);

  for (int j = 1; j <= total; ++j) {
    // Rows past the words are the extra descriptions, matching no word.
    const bool extra = j > state.WordsUsed;
    ParagraphStyle style;
    style.HonourScriptShift = extra;
    PageItem row;
    row.headDepth =
        extra ? canvas.CellHeight
              : std::max(AnswerColumnDepth(canvas), LineDepth(canvas, ListItem(state.ActivityWords, j)));
    AppendParagraph(canvas, row, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft, style);
    const bool drawn = DrawRow(ctx, row, [&] {
      if (!extra) {
        if (teacher) {
          RedWhenKeyed(ctx);
          canvas.DrawText(MatchAnswerLetter(AnswerOf(state, j)), box.Left, canvas.CurY);
        } else {
          canvas.DrawText(" ", box.Left, canvas.CurY);
        }
        DrawAnswerLine(ctx, blankWidth);
        canvas.DrawText(NumberLabel(j), box.Left + blankWidth, canvas.CurY);
        DrawFittedWord(canvas, ListItem(state.ActivityWords, j),
                       box.Left + blankWidth + canvas.NumberWidth, canvas.CurY, canvas.MaxWordWidth);
      }
      const double labelX = canvas.TextLeft - labelRoom(j);
      canvas.DrawText(MatchDescriptionLabel(j), labelX, canvas.CurY);
    });
    if (!drawn) return;
    // A wrapped description keeps the gap too, so rows stay apart.
    canvas.CurY += canvas.BodyGap;
  }
}

// ---- multiple choice ----

void DrawMultipleChoice(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  const double blankWidth = canvas.TextWidthIn(kShortAnswerBlank);
  canvas.NumberWidth = canvas.TextWidthIn(kChoiceNumberWidthText);
  // "10. " is wider than "14.": from ten questions on, the question keeps
  // the blank after its number.
  if (state.WordsUsed >= 10)
    canvas.NumberWidth = std::max(canvas.NumberWidth, canvas.TextWidthIn(NumberLabel(state.WordsUsed)));
  canvas.TextLeft = box.Left + blankWidth + canvas.NumberWidth;
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);

  for (int j = 1; j <= state.WordsUsed; ++j) {
    PageItem row;
    row.headDepth = AnswerColumnDepth(canvas);
    ParagraphStyle question;
    question.HonourScriptShift = true;
    AppendParagraph(canvas, row, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft, question);
    // The choices read in the direction of their words, not of the "A." before them.
    const std::string choices = Trim(ListItem(state.ActivityWords, j));
    ParagraphStyle choiceStyle;
    choiceStyle.DirectionOf = std::string_view(choices).substr(std::min<size_t>(3, choices.size()));
    AppendParagraph(canvas, row, choices, canvas.TextLeft, choiceStyle);
    const bool drawn = DrawRow(ctx, row, [&] {
      if (teacher) {
        RedWhenKeyed(ctx);
        const int position = AnswerOf(state, j);
        canvas.DrawText(position >= 1 && position <= 4 ? AlphabetLetter(position) : " ", box.Left,
                        canvas.CurY);
      } else {
        canvas.DrawText(" ", box.Left, canvas.CurY);
      }
      DrawAnswerLine(ctx, blankWidth);
      canvas.DrawText(NumberLabel(j), box.Left + blankWidth, canvas.CurY);
    });
    if (!drawn) return;
    // Wrapped choices keep the gap too, so questions stay apart.
    canvas.CurY += canvas.BodyGap;
  }
}

}  // namespace lexi
