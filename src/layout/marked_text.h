// Helpers around the marked-up text operations of PageCanvas: the tag
// rules and the paragraph layout convention the drawers share.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/page_canvas.h"

namespace lexi {

inline constexpr std::string_view kSubOpen = "<sub>";
inline constexpr std::string_view kSubClose = "</sub>";
inline constexpr std::string_view kSupOpen = "<sup>";
inline constexpr std::string_view kSupClose = "</sup>";

// "<sub>" first occurs at the second character or later.
bool IsSubscriptMarked(std::string_view text);
// Not subscript-marked, and "<sup>" first occurs at the second character or later.
bool IsSuperscriptMarked(std::string_view text);
// The text as measured: marked tags removed (both kinds, as MarkedTextWidthIn).
std::string PlainMarkedText(std::string_view text);

// Draws a word (or a label and a word) with its notation: H<sub>2</sub>O
// with a real subscript. Unlike DrawMarkedText it leaves ScriptShift as it
// was, so a word drawn beside a paragraph does not change the paragraph's
// spacing.
void DrawMarkedWord(PageCanvas& canvas, std::string_view word, double x, double y);

// Draws a word (marked, with its notation, or as plain text) no wider than
// maxWidth: a word that is wider, as an over-long word read from a file can
// be, is drawn in a smaller size of the same font, so that it stays inside
// its column, card or page. The font is restored afterwards.
void DrawFittedWord(PageCanvas& canvas, std::string_view word, double x, double y, double maxWidth,
                    bool marked = true);

// Where a word too long for its cell is split in two: after half its
// characters, never inside a character nor inside a tag pair.
size_t HalfwaySplit(std::string_view word);

// Paragraph layout: RemainingText := text, then WrapLine until nothing
// remains, calling onLine with each line (an empty text gives one empty
// line). Returns the number of lines.
int LayoutParagraph(PageCanvas& canvas, std::string_view text,
                    const std::function<void(const std::string& line, int index)>& onLine);

struct ParagraphStyle {
  double ExtraAdvance = 0;        // added to LineHeight after each line
  bool HonourScriptShift = false; // 0.04 lower before a broken superscript
                                  // line, advance LineHeight + ScriptShift
  // The text whose first strong character gives the paragraph's reading
  // direction; empty: the paragraph's own.
  std::string_view DirectionOf;
};

// Draws a paragraph at x from CurY with DrawMarkedText, advancing CurY per
// line. Returns the number of lines.
int DrawParagraph(PageCanvas& canvas, std::string_view text, double x,
                  const ParagraphStyle& style = {});

// Wraps a text into lines appended to `lines`; every continuation line gets
// `indent` in front before it is wrapped. Returns the number of lines added.
int WrapIntoLines(PageCanvas& canvas, std::string_view text, std::string_view indent,
                  std::vector<std::string>& lines);

}  // namespace lexi
