// Print styles: Large print, Dyslexia-friendly and lower-case letters, laid
// over what the page drawers read rather than built into each drawer. A
// styled page is drawn from a copy of the settings with its fonts raised or
// replaced, and, for lower-case letters, a copy of the activity with the
// letters of its puzzles in lower case; the generators and the user's own
// settings never see either, so the same seed gives the same puzzle in every
// style, and Standard draws exactly the pages it always did.
#pragma once

#include <string>

#include "activities/activity_state.h"
#include "layout/layout_context.h"
#include "layout/layout_outcome.h"
#include "layout/surface.h"
#include "settings/program_state.h"
#include "settings/settings_values.h"

namespace lexi {

// Large print: no text below this size, the grid letters and card cells
// following the text.
inline constexpr int kLargePrintFontSize = 18;
// Large print: the least pen width of rules, frames and answer lines.
inline constexpr int kLargePrintLineWidth = 2;
// Dyslexia-friendly: the face (Debian's fonts-opendyslexic), and how much
// taller its lines are than the face's own height. The Qt surfaces set this
// face with wider letter and word spacing.
inline constexpr char kDyslexiaFontName[] = "OpenDyslexic";
inline constexpr double kDyslexiaLineSpacing = 1.1;

struct PrintStyle {
  int Style = kStandardPrint;  // kStandardPrint, kLargePrint or kDyslexiaPrint
  bool LowerCase = false;
  // The language the letters are set in lower case by (an ICU locale name:
  // Turkish I and İ, Greek final sigma); empty for the root rules.
  std::string Language;

  bool IsStandard() const { return Style == kStandardPrint && !LowerCase; }
};

// The style the program state chooses, the spelling language giving the
// letters' language.
PrintStyle PrintStyleOf(const ProgramState& state);

// The settings the drawers read in a style: Large print raises every
// activity font to kLargePrintFontSize and the pens to kLargePrintLineWidth;
// Dyslexia-friendly sets every activity in kDyslexiaFontName, not bold.
Settings StyledSettings(const Settings& settings, int style);

// The letters of the letter puzzles in lower case: word search grids (and
// the words and first letters of the list beside them), juggled letters,
// the crypto code and its words, and the fill-in first letters.
void LowerCasePuzzleLetters(ActivityState& state, const std::string& language);

// DrawActivityPage in a style. Standard draws the context as it is; any
// other style draws styled copies of its settings and activity, with the
// line spacing of the style, and leaves the context's own untouched.
LayoutOutcome DrawStyledActivityPage(LayoutContext& ctx, const PrintStyle& style, Surface& surface,
                                     int pixelsPerInchX, int pixelsPerInchY, int marginGuide);

}  // namespace lexi
