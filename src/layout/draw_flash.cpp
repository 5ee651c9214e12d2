// The flash card drawer: rows of cards two across, cut apart along the
// cutting lines. The card grid ignores the margins: its positions are fixed
// inches from the paper's corner, for paper 8.5 inches wide.
#include <algorithm>
#include <string>

#include "layout/drawers.h"
#include "layout/marked_text.h"
#include "layout/page_frame.h"
#include "text/text.h"

namespace lexi {
namespace {

// The cutting line between the word and the clue of "Words/Clues", and the
// least room a word keeps from it.
constexpr double kWordsAndCluesDivider = 3.75;
constexpr double kCardGap = 0.05;

enum FlashOption : int {
  kWordsAndClues = 1,
  kWordsOnly = 2,
  kCluesOnly = 3,
  kDuplex = 4,
};

const std::string& CardItem(const std::vector<std::string>& list, int n) {
  static const std::string empty;
  if (n < 1 || static_cast<size_t>(n) >= list.size()) return empty;
  return list[static_cast<size_t>(n)];
}

class FlashDrawer {
 public:
  explicit FlashDrawer(LayoutContext& ctx)
      : ctx_(ctx),
        canvas_(ctx.canvas),
        state_(ctx.state),
        box_(PageBoxOf(ctx)),
        option_(std::clamp(ctx.settings.FlashType, 1, 4)),
        rows_(std::max(ctx.settings.FlashRows, 1)),
        rowHeight_(box_.Height / rows_),
        removeInfo_(ctx.settings.FlashClear == 1),
        removeLines_(ctx.settings.WSRemLines == 1) {}

  void Draw() {
    canvas_.LayoutPage = 1;
    canvas_.PageDone = false;
    canvas_.WrapWidth = option_ == kWordsAndClues ? 4.0 : 3.5;
    if (option_ == kDuplex) {
      DrawDuplex();
    } else {
      DrawSingleSided();
    }
    if (canvas_.Mode == dmCount) canvas_.PageCount = canvas_.LayoutPage;
  }

 private:
  int CardCount() const { return state_.WordsUsed; }
  const std::string& Word(int n) const { return CardItem(state_.ActivityWords, n); }
  const std::string& Clue(int n) const { return CardItem(state_.ActivityClues, n); }

  // Row of a cell of the page, and where its caption and middle are.
  int RowOf(int cell) const { return (cell - 1) / 2; }
  double CaptionY(int cell) const {
    const int k = RowOf(cell);
    return k == 0 ? 0.25 : k * rowHeight_ + canvas_.LineHeight / 2;
  }
  double CardMiddle(int cell) const { return RowOf(cell) * rowHeight_ + rowHeight_ / 2; }
  // Odd cells on the left; on the backs the sides swap so that each clue
  // lands behind its word.
  static double CardLeft(int cell, bool mirrored) {
    const bool odd = cell % 2 == 1;
    return odd != mirrored ? 0.5 : 4.75;
  }

  void DrawWordCaptions(int n, double left, int cell) {
    if (removeInfo_) return;
    const double y = CaptionY(cell);
    canvas_.DrawText(kProgramTitle, left, y);
    canvas_.DrawText(ctx_.texts[35] + " " + std::to_string(n), left, y + canvas_.LineHeight);
  }

  void DrawClueCard(int n, double left, int cell) {
    if (!removeInfo_)
      canvas_.DrawText(ctx_.texts[36] + " " + std::to_string(n), left, CaptionY(cell));
    const std::string& clue = Clue(n);
    const double belowCaption = CaptionY(cell) + canvas_.CellHeight + 0.01;
    const auto start = [&] {
      canvas_.CurY = CardMiddle(cell) - canvas_.LineHeight - 0.03;
      // A clue of more than three lines starts higher to stay on its card,
      if (canvas_.TextWidthIn(clue) > 3 * canvas_.WrapWidth) canvas_.CurY -= canvas_.LineHeight / 2;
      if (rows_ > 6) canvas_.CurY += 0.05;
      // but never up into its caption.
      if (!removeInfo_) canvas_.CurY = std::max(canvas_.CurY, belowCaption);
    };
    // A clue with more lines than its card holds (a large font, a long
    // clue) is set smaller until it ends above the card's foot.
    const double foot = (RowOf(cell) + 1) * rowHeight_ - 0.02;
    const Settings& s = ctx_.settings;
    const bool bold = ActivityFontBold(s, kFlashCards);
    int size = s.FlashFontSize;
    start();
    for (;;) {
      const int lines = LayoutParagraph(canvas_, Trim(clue), [](const std::string&, int) {});
      if (size <= kMinimumFontSize ||
          canvas_.CurY + (lines - 1) * (canvas_.LineHeight + 0.03) + canvas_.CellHeight <= foot)
        break;
      canvas_.SetActivityFont(s.WLFontName, bold, --size);
      start();
    }
    ParagraphStyle style;
    style.ExtraAdvance = 0.03;
    DrawParagraph(canvas_, Trim(clue), left, style);
    if (size != s.FlashFontSize) canvas_.SetActivityFont(s.WLFontName, bold, s.FlashFontSize);
  }

  // A word on a card of its own stays inside the card: an over-long word
  // is drawn smaller.
  void FitWord(const std::string& word, double left, double y, int cell) {
    DrawFittedWord(canvas_, word, left, BelowWordCaptions(y, cell), canvas_.WrapWidth);
  }

  // A large font makes the two caption lines reach the card's middle; the
  // word then stands below them.
  double BelowWordCaptions(double y, int cell) const {
    return removeInfo_ ? y : std::max(y, CaptionY(cell) + 2 * canvas_.LineHeight);
  }

  void DrawCuttingLines() {
    if (removeLines_) return;
    for (int a = 1; a < rows_; ++a) canvas_.DrawLine(0.25, a * rowHeight_, 8.25, a * rowHeight_);
    const double x = option_ == kWordsAndClues ? kWordsAndCluesDivider : box_.Width / 2;
    canvas_.DrawLine(x, 0.25, x, box_.Height - 0.25);
  }

  void FinishFlashPage(bool lastCard) {
    canvas_.PageDone = false;
    DrawCuttingLines();
    if (canvas_.Mode == dmCount) {
      canvas_.CurY = box_.Top;
      canvas_.LayoutPage += 1;
      if (lastCard && option_ != kDuplex) canvas_.LayoutPage -= 1;
    } else if (canvas_.ShowPage == canvas_.LayoutPage) {
      canvas_.PageDone = true;
    } else {
      canvas_.CurY = box_.Top;
      canvas_.LayoutPage += 1;
    }
  }

  // Words/Clues, Words and Clues: one page after the other.
  void DrawSingleSided() {
    const int perPage = 2 * rows_;
    int counter = 0;
    for (int n = 1; n <= CardCount(); ++n) {
      counter += option_ == kWordsAndClues ? 2 : 1;
      // A card without a word is left out but keeps its place.
      if (!Word(n).empty()) {
        switch (option_) {
          case kWordsAndClues:
            DrawWordCaptions(n, 0.5, counter);
            // The word card ends at the cutting line.
            DrawFittedWord(canvas_, Word(n), 0.5,
                           BelowWordCaptions(CardMiddle(counter) + canvas_.LineHeight, counter),
                           kWordsAndCluesDivider - 0.5 - kCardGap);
            DrawClueCard(n, 4.0, counter);
            break;
          case kWordsOnly: {
            const double left = CardLeft(counter, false);
            DrawWordCaptions(n, left, counter);
            FitWord(Word(n), left, CardMiddle(counter), counter);
            break;
          }
          default:
            DrawClueCard(n, CardLeft(counter, true), counter);
            break;
        }
      }
      const bool last = n == CardCount();
      if (counter >= perPage || last) FinishFlashPage(last);
      if (last || canvas_.PageDone) return;
      if (counter >= perPage) counter = 0;
    }
  }

  // Duplex: a page of words, then a page of the same cards' clues, mirrored.
  void DrawDuplex() {
    const int perPage = 2 * rows_;
    int counter = 0;
    int first = 1;
    for (int n = 1; n <= CardCount(); ++n) {
      ++counter;
      if (!Word(n).empty()) {
        const double left = CardLeft(counter, false);
        DrawWordCaptions(n, left, counter);
        FitWord(Word(n), left, CardMiddle(counter) + canvas_.LineHeight, counter);
      }
      const bool last = n == CardCount();
      if (counter < perPage && !last) continue;
      if (canvas_.ShowPage == canvas_.LayoutPage) {  // the page of words is the one wanted
        DrawCuttingLines();
        return;
      }
      FinishFlashPage(false);
      counter = 0;
      canvas_.WrapWidth = 3.5;
      for (int m = first; m <= n; ++m) {
        ++counter;
        if (!Word(m).empty()) DrawClueCard(m, CardLeft(counter, true), counter);
      }
      FinishFlashPage(false);
      counter = 0;
      if (canvas_.PageDone) return;
      if (last) {
        canvas_.LayoutPage -= 1;
        return;
      }
      first = n + 1;
    }
  }

  LayoutContext& ctx_;
  PageCanvas& canvas_;
  const ActivityState& state_;
  const PageBox box_;
  const int option_;
  const int rows_;
  const double rowHeight_;
  const bool removeInfo_;
  const bool removeLines_;
};

}  // namespace

void DrawFlashCards(LayoutContext& ctx) {
  FlashDrawer(ctx).Draw();
}

}  // namespace lexi
