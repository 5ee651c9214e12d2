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
    for (int c = 0; c < shape.columns; ++c) {
      const int i = j + c * shape.rows;
      if (i > state.WordsUsed) continue;
      canvas.DrawText(AlphabetLetter(i) + ". " + ListItem(state.ActivityWords, i),
                      box.Left + c * pitch, canvas.CurY);
    }
    canvas.CurY += canvas.LineHeight;
  }
  canvas.CurY += canvas.LineHeight;

  // The numbered clues in columns, continuation lines indented.
  const int k = std::clamp(settings.MagicClueCnt, 1, 4);
  canvas.WrapWidth = (box.Width - box.Left - box.Right - (k - 1) * box.Gutter) / k;
  std::vector<std::string> lines;
  for (int i = 1; i <= state.WordsUsed; ++i)
    WrapIntoLines(canvas, NumberLabel(i) + Trim(ListItem(state.ActivityClues, i)), "      ", lines);
  lines.insert(lines.end(), static_cast<size_t>(k - 1), std::string());
  const size_t rows = lines.size() / static_cast<size_t>(k);
  for (size_t j = 0; j < rows; ++j) {
    for (int m = 0; m < k; ++m) {
      const size_t index = static_cast<size_t>(m) * rows + j;
      if (index >= lines.size()) continue;
      if (canvas.ScriptShift < 0) canvas.CurY += kScriptShift;
      canvas.DrawMarkedText(lines[index], box.Left + m * (canvas.WrapWidth + box.Gutter),
                            canvas.CurY);
    }
    canvas.CurY += canvas.LineHeight + canvas.ScriptShift;
  }
  canvas.CurY += canvas.LineHeight;

  // The square: on this page when its cells can be 0.45 inch tall, else on
  // the next page; never taller than 0.75 inch.
  double cellHeight = (box.BottomLimit() - canvas.CurY) / s;
  if (cellHeight < 0.45) {
    cellHeight = 0.75;
    if (canvas.Mode != dmCount && canvas.ShowPage == canvas.LayoutPage) {
      canvas.PageDone = true;
      return;
    }
    canvas.CurY = box.Top;
    canvas.LayoutPage += 1;
  }
  cellHeight = std::min(cellHeight, 0.75);

  const double top = canvas.CurY;
  canvas.CurY += cellHeight / 2;
  canvas.WrapWidth = box.Width - box.Left - box.Right;
  const double cellWidth = s * 1.0 > canvas.WrapWidth ? canvas.WrapWidth / s : 1.0;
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
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);

  auto description = [&](int j, const ParagraphStyle& style) {
    const double labelX = j <= 26 ? canvas.TextLeft - canvas.NumberWidth
                                  : canvas.TextLeft - canvas.NumberWidth - 0.07;
    canvas.DrawText(MatchDescriptionLabel(j), labelX, canvas.CurY);
    const int lines =
        DrawParagraph(canvas, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft, style);
    if (lines == 1) canvas.CurY += canvas.BodyGap;
  };

  auto row = [&](int j) {
    if (j > state.WordsUsed) {  // an extra description, matching no word
      ParagraphStyle style;
      style.HonourScriptShift = true;
      description(j, style);
      return;
    }
    if (teacher) {
      RedWhenKeyed(ctx);
      canvas.DrawText(MatchAnswerLetter(AnswerOf(state, j)), box.Left, canvas.CurY);
    } else {
      canvas.DrawText(" ", box.Left, canvas.CurY);
    }
    DrawAnswerLine(ctx, blankWidth);
    canvas.DrawText(NumberLabel(j), box.Left + blankWidth, canvas.CurY);
    canvas.DrawText(ListItem(state.ActivityWords, j), box.Left + blankWidth + canvas.NumberWidth,
                    canvas.CurY);
    description(j, {});
  };
  DrawListRows(ctx, total, row, [&](int j) { return ListItem(state.ActivityClues, j); });
}

// ---- multiple choice ----

void DrawMultipleChoice(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const ActivityState& state = ctx.state;
  const PageBox box = PageBoxOf(ctx);
  const double blankWidth = canvas.TextWidthIn(kShortAnswerBlank);
  canvas.NumberWidth = canvas.TextWidthIn(kChoiceNumberWidthText);
  canvas.TextLeft = box.Left + blankWidth + canvas.NumberWidth;
  canvas.WrapWidth = box.Width - canvas.TextLeft - box.Right;
  const bool teacher = IsTeacherCopy(ctx);

  auto row = [&](int j) {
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
    ParagraphStyle question;
    question.HonourScriptShift = true;
    DrawParagraph(canvas, Trim(ListItem(state.ActivityClues, j)), canvas.TextLeft, question);
    const int lines =
        DrawParagraph(canvas, Trim(ListItem(state.ActivityWords, j)), canvas.TextLeft);
    if (lines == 1) canvas.CurY += canvas.BodyGap;
  };
  DrawListRows(ctx, state.WordsUsed, row, [&](int j) {
    return ListItem(state.ActivityClues, j) + ListItem(state.ActivityWords, j);
  });
}

}  // namespace lexi
