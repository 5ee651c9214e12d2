/*
 * Draws an activity page in a print style by handing DrawActivityPage copies of its inputs instead
 * of the originals. StyledSettings raises or replaces fonts and pen widths in a copy of the
 * settings. LowerCasePuzzleLetters lowers the letters of a copied activity, per puzzle type.
 * DrawStyledActivityPage also sets the shared canvas font environment for the style, then puts it
 * back after the draw.
 */
#include "layout/print_style.h"

#include <algorithm>
#include <optional>

#include "layout/page_frame.h"
#include "text/text.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

// Letters that stand alone (a grid cell, a juggled or coded letter) are
// lowered one by one, so that no Greek sigma takes its final form from the
// letters it merely stands beside.
std::string LowerEachLetter(std::string_view text, const std::string& language) {
  std::string out;
  out.reserve(text.size());
  // Each grapheme is lowered on its own, so a letter made of several code points stays whole and
  // never sees its neighbours.
  for (std::string_view letter : Graphemes(text)) out += ToLowerIn(letter, language);
  return out;
}

void LowerWords(std::vector<std::string>& words, const std::string& language) {
  // A whole word is lowered at once, so rules that depend on position within the word still apply.
  for (std::string& word : words) word = ToLowerIn(word, language);
}

void LowerLetters(std::vector<std::string>& items, const std::string& language) {
  for (std::string& item : items) item = LowerEachLetter(item, language);
}

void LowerGrid(LetterGrid& grid, const std::string& language) {
  for (auto& column : grid) {
    for (GridCell& cell : column) {
      // Empty, '?' and blank cells are kept as they are and never passed to ToLowerIn.
      if (cell.size() == 0 || cell.Is('?') || cell.Is(' ')) continue;
      const std::string lower = ToLowerIn(cell.view(), language);
      // A cell holds what fits; a letter whose lower case would not stays.
      if (GridCell::Fits(lower)) cell = GridCell(lower);
    }
  }
}

}  // namespace

PrintStyle PrintStyleOf(const ProgramState& state) {
  PrintStyle style;
  style.Style = state.PrintStyle;
  // Lower case is on only when the state holds exactly 1.
  style.LowerCase = state.LowerCaseLetters == 1;
  style.Language = state.SpellLanguage;
  return style;
}

Settings StyledSettings(const Settings& settings, int style) {
  Settings s = settings;
  // Only sizes below the floor change: a 12 becomes 18, a 24 stays 24. Pen widths rise the same
  // way, from 1 to 2.
  if (style == kLargePrint) {
    for (int* size : {&s.WLFontSize, &s.BingoFontSize, &s.FlashFontSize, &s.MagicFontSize,
                      &s.MatchFontSize, &s.MultFontSize, &s.ActFontSize, &s.WSFontSize,
                      &s.WSCFontSize, &s.CWPFontSize, &s.CWCFontSize, &s.SudFontSize}) {
      *size = std::max(*size, kLargePrintFontSize);
    }
    for (int* width : {&s.BingoLine, &s.ActLine, &s.FlashLine, &s.WSLine, &s.CWPLine,
                       &s.SudLine}) {
      *width = std::max(*width, kLargePrintLineWidth);
    }
  } else if (style == kDyslexiaPrint) {
    // Here only the WL font's name and weight change; the other font settings are copied
    // unchanged.
    s.WLFontName = kDyslexiaFontName;
    s.WLFontBold = 0;
  }
  return s;
}

void LowerCasePuzzleLetters(ActivityState& state, const std::string& language) {
  // Word search with clues lowers its grids and words but not ActivityExtra, unlike the two search
  // types below.
  switch (state.ActivityType) {
    case kSearchClues:
      LowerGrid(state.KeyGrid, language);
      LowerGrid(state.StudentGrid, language);
      LowerWords(state.ActivityWords, language);
      break;
    case kSearchFirstLetter:
    case kSearchWords:
      LowerGrid(state.KeyGrid, language);
      LowerGrid(state.StudentGrid, language);
      LowerWords(state.ActivityWords, language);
      LowerWords(state.ActivityExtra, language);
      break;
    case kJuggle:
      LowerWords(state.ActivityWords, language);
      LowerLetters(state.ActivityExtra, language);
      break;
    case kCryptoList:
      LowerWords(state.ActivityWords, language);
      LowerLetters(state.ActivityClues, language);
      // The crypto letters and code are lowered letter by letter, like the clues, so each coded
      // letter keeps its own position.
      state.CryptoLetters = LowerEachLetter(state.CryptoLetters, language);
      state.CryptoCode = LowerEachLetter(state.CryptoCode, language);
      break;
    case kFillIn:
      LowerWords(state.ActivityWords, language);
      break;
    default:
      break;
  }
}

LayoutOutcome DrawStyledActivityPage(LayoutContext& ctx, const PrintStyle& style, Surface& surface,
                                     int pixelsPerInchX, int pixelsPerInchY, int marginGuide) {
  // Standard with upper-case letters makes no copies and sets no environment values.
  if (style.IsStandard()) {
    return DrawActivityPage(ctx, surface, pixelsPerInchX, pixelsPerInchY, marginGuide);
  }
  Settings settings = StyledSettings(ctx.settings, style.Style);
  // The activity is copied only when letters are lowered; otherwise the styled context refers to
  // ctx.state itself. The local settings copy outlives the draw that reads it.
  std::optional<ActivityState> lowered;
  if (style.LowerCase) {
    lowered = ctx.state;
    LowerCasePuzzleLetters(*lowered, style.Language);
  }
  LayoutContext styled{lowered ? *lowered : ctx.state, settings,    ctx.texts,  ctx.list,
                       ctx.geometry,                   ctx.canvas, ctx.printer};
  FontEnvironment& env = ctx.canvas.Env;
  // The font environment belongs to the shared canvas, so the style's values are saved here and
  // restored after drawing. Without that, the next Standard page would keep them.
  const FontEnvironment before = env;
  if (style.Style == kDyslexiaPrint) env.LineSpacing = kDyslexiaLineSpacing;
  // Sizes the drawers pick for themselves (the clue list's cap, a grid
  // shrunk to leave room for its clues) stay at large print too.
  if (style.Style == kLargePrint) env.LeastPrintSize = kLargePrintFontSize;
  const LayoutOutcome out =
      DrawActivityPage(styled, surface, pixelsPerInchX, pixelsPerInchY, marginGuide);
  // Only the two fields this function set are restored, and they are restored whatever the
  // outcome.
  env.LineSpacing = before.LineSpacing;
  env.LeastPrintSize = before.LeastPrintSize;
  return out;
}

}  // namespace lexi
