// Text with <sub>/<sup> tags: measuring, drawing and wrapping.
#include "layout/marked_text.h"

#include <algorithm>

#include "layout/page_items.h"
#include "text/text.h"
#include "text/text_direction.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

std::string TrimLeadingBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Removes one kind of tag pair: for each opening tag the tag is dropped; a
// closing tag at the second position or later of what follows is dropped
// too, keeping the script between them.
std::string StripPairs(std::string_view text, std::string_view open, std::string_view close) {
  std::string out;
  std::string_view rest = text;
  for (size_t p = rest.find(open); p != std::string_view::npos; p = rest.find(open)) {
    out.append(rest.substr(0, p));
    rest.remove_prefix(p + open.size());
    const size_t q = rest.find(close);
    if (q != std::string_view::npos && q >= 1) {
      out.append(rest.substr(0, q));
      rest.remove_prefix(q + close.size());
    }
  }
  out.append(rest);
  return out;
}

bool OpensAfterFirst(std::string_view text, std::string_view open) {
  const size_t p = text.find(open);
  return p != std::string_view::npos && p >= 1;
}

}  // namespace

bool IsSubscriptMarked(std::string_view text) {
  return OpensAfterFirst(text, kSubOpen);
}

bool IsSuperscriptMarked(std::string_view text) {
  return !IsSubscriptMarked(text) && OpensAfterFirst(text, kSupOpen);
}

std::string PlainMarkedText(std::string_view text) {
  std::string plain(text);
  if (OpensAfterFirst(plain, kSubOpen)) plain = StripPairs(plain, kSubOpen, kSubClose);
  if (OpensAfterFirst(plain, kSupOpen)) plain = StripPairs(plain, kSupOpen, kSupClose);
  return plain;
}

double PageCanvas::MarkedTextWidthIn(std::string_view text) {
  return TextWidthIn(PlainMarkedText(text));
}

void PageCanvas::DrawMarkedText(std::string_view text, double x, double y) {
  DrawMarkedText(text, x, y, ReadsRightToLeft(text));
}

void PageCanvas::DrawMarkedText(std::string_view text, double x, double y, bool rightToLeft) {
  const bool sub = IsSubscriptMarked(text);
  const bool sup = !sub && IsSuperscriptMarked(text);
  if (!sub && !sup) {
    DrawText(text, x, y, rightToLeft);
    return;
  }
  if (rightToLeft) {
    DrawMarkedRightToLeft(text, x, y);
    return;
  }
  // A marked text is placed whole; its pieces then follow each other.
  if (Mirrored && Emitting()) x = MirrorAxis - x - MarkedTextWidthIn(text);
  if (sup) ScriptShift = 0;
  const std::string_view open = sub ? kSubOpen : kSupOpen;
  const std::string_view close = sub ? kSubClose : kSupClose;
  const double offset = sub ? kSubscriptOffset : kSuperscriptOffset;
  const std::string name = FontName;
  const bool bold = FontBold;
  const int normalSize = FontSize;
  const int scriptSize = std::max(normalSize - 1, kMinimumFontSize);

  double cy = y;
  std::string_view rest = text;
  for (size_t p = rest.find(open); p != std::string_view::npos; p = rest.find(open)) {
    const std::string_view before = rest.substr(0, p);
    DrawPiece(before, x, cy, rightToLeft);
    x += TextWidthIn(before);
    cy += offset;
    rest.remove_prefix(p + open.size());
    const size_t q = rest.find(close);
    if (q != std::string_view::npos && q >= 1) {
      const std::string_view script = rest.substr(0, q);
      SelectTargetFont(name, bold, scriptSize);
      DrawPiece(script, x, cy, rightToLeft);
      SelectTargetFont(name, bold, normalSize);
      // Measured at the normal size: a script leaves a little room after it.
      x += TextWidthIn(script);
      cy -= offset;
      rest.remove_prefix(q + close.size());
    }
  }
  if (!rest.empty()) DrawPiece(rest, x, y, rightToLeft);
}

void PageCanvas::DrawMarkedRightToLeft(std::string_view text, double x, double y) {
  // The painter cannot order pieces drawn one by one, so the words of the
  // line are laid from its right end leftwards, each drawn whole: a formula
  // such as H<sub>2</sub>O reads left to right within a Hebrew line.
  const double width = MarkedTextWidthIn(text);
  double right = Mirrored ? MirrorAxis - x : x + width;
  const bool mirrored = Mirrored;
  Mirrored = false;  // the words are placed where they are drawn
  const double blank = TextWidthIn(" ");
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      right -= blank;
      ++i;
      continue;
    }
    size_t j = text.find(' ', i);
    if (j == std::string_view::npos) j = text.size();
    const std::string_view word = text.substr(i, j - i);
    const double w = MarkedTextWidthIn(word);
    const ReadingDirection d = FirstStrongDirection(PlainMarkedText(word));
    // A word with notation is drawn left to right, piece after piece.
    const bool wordRightToLeft = (IsSubscriptMarked(word) || IsSuperscriptMarked(word))
                                     ? false
                                     : d != ReadingDirection::LeftToRight;
    DrawMarkedText(word, right - w, y, wordRightToLeft);
    right -= w;
    i = j;
  }
  Mirrored = mirrored;
}

void PageCanvas::WrapLine() {
  const std::string s = TrimEndBlanks(RemainingText);
  const size_t n = s.size();
  LineText.clear();
  RemainingText.clear();
  ScriptShift = Contains(s, kSubOpen) ? kScriptShift : 0;

  if (MarkedTextWidthIn(s) <= WrapWidth) {
    LineText = s;
    return;
  }

  std::string candidate;  // the last prefix that fitted, plus one blank
  auto fails = [&](std::string_view plain) { return TextWidthIn(plain) >= WrapWidth; };
  auto endLine = [&] {
    LineText = TrimEndBlanks(candidate);
    RemainingText = TrimLeadingBlanks(std::string_view(s).substr(LineText.size()));
  };

  bool ended = false;
  const bool ascii = std::all_of(s.begin(), s.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii && !Contains(s, kSubOpen) && !Contains(s, kSupOpen)) {
    // Plain ASCII: every character is one byte and a line ends at blanks.
    for (size_t i = 0; i < n && !ended; ++i) {
      if (s[i] != ' ' && i != n - 1) continue;
      const std::string prefix = TrimEndBlanks(std::string_view(s).substr(0, i + 1));
      if (fails(prefix)) {
        endLine();
        ended = true;
      } else {
        candidate = prefix + " ";
      }
    }
  } else if (!Contains(s, kSubOpen) && !Contains(s, kSupOpen)) {
    // A line ends at a blank, or between two characters of a script written
    // without blanks (Chinese, Japanese), never inside a character.
    const std::vector<std::string_view> clusters = Graphemes(std::string_view(s));
    size_t end = 0;
    for (size_t k = 0; k < clusters.size() && !ended; ++k) {
      end += clusters[k].size();
      const bool last = k + 1 == clusters.size();
      const bool blank = clusters[k] == " ";
      const bool between = !last && (BreaksAroundCluster(clusters[k]) ||
                                     BreaksAroundCluster(clusters[k + 1])) &&
                           clusters[k + 1] != " " && !StaysWithPrevious(clusters[k + 1]);
      if (!blank && !last && !between) continue;
      const std::string prefix = TrimEndBlanks(std::string_view(s).substr(0, end));
      if (fails(prefix)) {
        endLine();
        ended = true;
      } else {
        candidate = blank || last ? prefix + " " : prefix;
      }
    }
  } else {
    const bool sub = OpensAfterFirst(s, kSubOpen);
    if (!sub) ScriptShift = -kScriptShift;
    const std::string_view open = sub ? kSubOpen : kSupOpen;
    const std::string_view close = sub ? kSubClose : kSupClose;
    std::string plain;
    size_t walked = 0;  // length of the marked prefix of s
    std::string_view rest = s;
    // A marked text breaks only at the end of a tag pair.
    for (size_t p = rest.find(open); p != std::string_view::npos && !ended; p = rest.find(open)) {
      plain.append(rest.substr(0, p));
      walked += p + open.size();
      rest.remove_prefix(p + open.size());
      const size_t q = rest.find(close);
      if (q != std::string_view::npos && q >= 1) {
        plain.append(rest.substr(0, q));
        walked += q + close.size();
        rest.remove_prefix(q + close.size());
      }
      if (fails(plain)) {
        endLine();
        ended = true;
      } else {
        candidate = s.substr(0, walked) + " ";
      }
    }
    if (!ended && !rest.empty() && TextWidthIn(plain + " " + std::string(rest)) >= WrapWidth) {
      for (size_t i = walked; i < n && !ended; ++i) {
        plain.push_back(s[i]);
        if (s[i] != ' ' && i != n - 1) continue;
        if (fails(TrimEndBlanks(plain))) {
          endLine();
          ended = true;
        } else {
          candidate = s.substr(0, i + 1) + " ";
        }
      }
    }
  }

  if (!LineText.empty()) return;
  // Nothing broke at a blank or a tag pair (the first word alone is too
  // wide): break between characters as a reader sees them, so an accent or
  // a vowel sign stays with its letter. At least one character is taken, so
  // the paragraph always ends, even when not one character fits.
  size_t take = n;
  size_t end = 0;
  size_t previous = 0;
  for (const std::string_view cluster : Graphemes(std::string_view(s))) {
    end += cluster.size();
    if (fails(std::string_view(s).substr(0, end))) {
      take = previous > 0 ? previous : end;
      break;
    }
    previous = end;
  }
  LineText = s.substr(0, take);
  RemainingText = s.substr(take);
}

void DrawMarkedWord(PageCanvas& canvas, std::string_view word, double x, double y) {
  const double shift = canvas.ScriptShift;
  canvas.DrawMarkedText(word, x, y);
  canvas.ScriptShift = shift;
}

void DrawFittedWord(PageCanvas& canvas, std::string_view word, double x, double y, double maxWidth,
                    bool marked) {
  const auto width = [&] { return marked ? canvas.MarkedTextWidthIn(word) : canvas.TextWidthIn(word); };
  const auto draw = [&] {
    if (marked)
      DrawMarkedWord(canvas, word, x, y);
    else
      canvas.DrawText(word, x, y);
  };
  const double wide = width();
  if (!(maxWidth > 0) || wide <= maxWidth || canvas.FontSize <= 1) {
    draw();
    return;
  }
  const std::string name = canvas.FontName;
  const bool bold = canvas.FontBold;
  const int size = canvas.FontSize;
  int smaller = std::clamp(static_cast<int>(size * maxWidth / wide), 1, size - 1);
  canvas.SelectTargetFont(name, bold, smaller);
  while (smaller > 1 && width() > maxWidth) canvas.SelectTargetFont(name, bold, --smaller);
  draw();
  canvas.SelectTargetFont(name, bold, size);
}

size_t HalfwaySplit(std::string_view word) {
  const std::vector<std::string_view> clusters = Graphemes(word);
  size_t split = 0;
  for (size_t k = 0; k < clusters.size() / 2; ++k) split += clusters[k].size();
  // Tag pairs, marked or not, stay whole on one side.
  for (const auto& [open, close] : {std::pair{kSubOpen, kSubClose}, std::pair{kSupOpen, kSupClose}}) {
    for (size_t p = word.find(open); p != std::string_view::npos; p = word.find(open, p + 1)) {
      const size_t q = word.find(close, p + open.size());
      const size_t end = q == std::string_view::npos ? p + open.size() : q + close.size();
      if (split > p && split < end) split = end < word.size() ? end : p;
    }
  }
  return split;
}

int LayoutParagraph(PageCanvas& canvas, std::string_view text,
                    const std::function<void(const std::string& line, int index)>& onLine) {
  canvas.RemainingText = std::string(text);
  canvas.LineText.clear();
  int index = 0;
  do {
    canvas.WrapLine();
    onLine(canvas.LineText, index++);
  } while (!canvas.RemainingText.empty());
  return index;
}

int DrawParagraph(PageCanvas& canvas, std::string_view text, double x,
                  const ParagraphStyle& style) {
  PageItem item;
  const int lines = AppendParagraph(canvas, item, text, x, style);
  const double lastShift = canvas.ScriptShift;
  for (const ItemLine& line : item.lines) {
    canvas.CurY += line.before;
    canvas.DrawMarkedText(line.text, line.x, canvas.CurY, line.rightToLeft);
    canvas.CurY += line.advance;
  }
  // The shift left is the last line's, as when each line is drawn as it is wrapped.
  canvas.ScriptShift = IsSuperscriptMarked(item.lines.back().text) ? 0.0 : lastShift;
  return lines;
}

int WrapIntoLines(PageCanvas& canvas, std::string_view text, std::string_view indent,
                  std::vector<std::string>& lines) {
  std::string pending(text);
  bool indentNext = false;
  int added = 0;
  while (true) {
    canvas.RemainingText = indentNext ? std::string(indent) + pending : pending;
    canvas.LineText.clear();
    canvas.WrapLine();
    lines.push_back(canvas.LineText);
    ++added;
    if (canvas.RemainingText.empty()) break;
    // In a column too narrow for more than the indent a line takes nothing
    // of the text itself; the next line then goes without the indent (and
    // without leading blanks), so the text always gets shorter.
    const bool progressed = Trim(canvas.RemainingText).size() < Trim(pending).size();
    if (indentNext && !progressed) {
      pending = TrimLeadingBlanks(canvas.RemainingText);
      indentNext = false;
    } else {
      pending = canvas.RemainingText;
      indentNext = true;
    }
  }
  canvas.RemainingText.clear();
  return added;
}

}  // namespace lexi
