// PageCanvas: the surface as the drawers see it. Positions are inches from
// the top-left corner of the paper (y downwards) and mark the top-left
// corner of a text's cell. The canvas converts them to device pixels, scales
// fonts for bitmaps, measures text and emits only the page that is wanted:
// a drawer lays out every page from the first, and only primitives on
// ShowPage reach the surface.
#pragma once

#include <string>
#include <string_view>

#include "layout/layout_outcome.h"
#include "layout/surface.h"

namespace lexi {

// The kind of drawing pass.
enum DrawMode : int {
  dmCount = 0,    // lay out all pages to count them; nothing is emitted
  dmScreen = 1,   // a bitmap: font sizes are scaled to the surface
  dmPrinter = 2,  // the printer or a PDF page: font sizes used as they are
};

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// RoundHalfEven for values known to be small (sizes, scales); saturates at
// the int range instead of overflowing.
int RoundToInt(double value);

// Least font size on a scaled surface, and of subscripts and superscripts.
inline constexpr int kMinimumFontSize = 5;
// Vertical offsets of scripts relative to their line, inches.
inline constexpr double kSubscriptOffset = 0.06;
inline constexpr double kSuperscriptOffset = -0.04;
// ScriptShift values left by WrapLine.
inline constexpr double kScriptShift = 0.04;

// What SetActivityFont measures against: line spacing follows the printer
// so that screen and paper paginate alike.
struct FontEnvironment {
  Surface* PrinterSurface = nullptr;  // nullptr: measure on the target
  int PrinterPixelsPerInchY = 600;
  int ScreenPixelsPerInch = 96;
  bool FullHeadSpacing = true;   // HeadSpacing
  bool FullBodySpacing = true;   // BodySpacing
  // Least font size on a scaled surface. A whole-page overview lets its fonts
  // shrink with the page, so that they keep to their line spacing.
  int LeastFontSize = kMinimumFontSize;
  // Line height as a multiple of the font's own (a print style's wider
  // spacing).
  double LineSpacing = 1.0;
  // The least point size SetActivityFont gives (a print style's large
  // print); 0 leaves every size as asked.
  int LeastPrintSize = 0;
};

class PageCanvas {
 public:
  // ---- the pass ----
  DrawMode Mode = dmScreen;
  // The surface a counting pass counts for: its fonts are sized as a pass
  // of this mode sizes them (dmScreen: scaled for a bitmap; dmPrinter: as
  // given), so that the count holds for the pages drawn on that surface.
  DrawMode CountFor = dmScreen;
  Surface* Target = nullptr;  // not owned
  int PixelsPerInchX = 96;
  int PixelsPerInchY = 96;
  FontEnvironment Env;

  // ---- page filter ----
  int ShowPage = 0;     // page whose drawing is emitted; 0 emits nothing
  int LayoutPage = 1;   // page the layout has reached
  int PageCount = 0;    // result of the last dmCount pass
  bool PageDone = false;

  // ---- layout position and spacing (inches) ----
  double CurY = 0;
  double LineHeight = 0.2;
  // Height of a text's cell on the target in the activity font, inches:
  // how far below its position a line's letters reach.
  double CellHeight = 0.18;
  double HeadGap = 0.2;
  double BodyGap = 0.2;
  int LineWidth = 1;    // pen width in device pixels
  bool RedNext = false; // the next primitive is red

  // ---- right-to-left pages ----
  // A page of a right-to-left list is laid out as a left-to-right one and
  // mirrored as it is drawn: a text at x (its left) is drawn with its right
  // end at MirrorAxis - x, a line's ends likewise, so what stands at the
  // left margin stands at the right margin. MirrorAxis is the sum of the two
  // margins' x positions.
  bool Mirrored = false;
  double MirrorAxis = 0;
  // The activity's list reads right to left: the parts of the page that
  // follow its direction are mirrored.
  bool PageRightToLeft = false;

  // ---- measurements shared by the drawers (inches) ----
  double NumberWidth = 0;
  double MaxWordWidth = 0;
  double NumberedWordWidth = 0;
  double TextLeft = 0;

  // ---- wrapping state ----
  std::string RemainingText;  // consumed from the front by WrapLine
  std::string LineText;       // the line WrapLine produced last
  double WrapWidth = 0;       // inches
  double ScriptShift = 0;     // inches

  // ---- the target's current font ----
  std::string FontName;
  bool FontBold = false;
  int FontSize = 0;  // as set on the target (after scaling)

  // ---- errors ----
  // Set when a position could not be converted to device pixels; the
  // primitive is skipped and the pass goes on.
  bool RangeError = false;
  std::string ErrorMessage;

  // Whether a text reads right to left on this page: by its first strong
  // character, or, having none (a number, a label), as the page does.
  bool ReadsRightToLeft(std::string_view text) const;

  // Makes the surface the target with its scale and clears the error.
  void BeginPass(Surface& target, int pixelsPerInchX, int pixelsPerInchY);
  void ClearError();
  LayoutOutcome Outcome() const;

  // Device pixels of a position in inches; false (and RangeError) when it
  // lies outside the 32-bit range or is not a number.
  bool ToDevice(double x, double y, int& deviceX, int& deviceY);

  // True when primitives reach the surface: the layout is on ShowPage.
  bool Emitting() const { return Target != nullptr && ShowPage > 0 && LayoutPage == ShowPage; }

  // Selects the font on the printer (for LineHeight) and on the target
  // (scaled to the surface unless printing), sets HeadGap, BodyGap,
  // CellHeight and the pen width.
  void SetActivityFont(const std::string& name, bool bold, int size);
  // Selects a font on the target only, at exactly that size.
  void SelectTargetFont(const std::string& name, bool bold, int size);

  // Width in inches of a plain text in the current font (tags count as
  // characters).
  double TextWidthIn(std::string_view text);
  // Draws a text with its cell's top-left corner at (x, y) (mirrored on a
  // mirrored page), red when RedNext is set; always clears RedNext. The text
  // reads right to left when its first strong character does.
  void DrawText(std::string_view text, double x, double y);
  // The same in the given reading direction (a line of a paragraph reads as
  // its paragraph does).
  void DrawText(std::string_view text, double x, double y, bool rightToLeft);
  // Draws a line with the current pen, red when RedNext is set; clears
  // RedNext only when the line was emitted.
  void DrawLine(double x1, double y1, double x2, double y2);
  // Whitens the page (not in a counting pass).
  void ClearPage();

  // ---- marked-up text: <sub>..</sub> and <sup>..</sup> ----
  // Width in inches with the tags removed; scripts measured at normal size.
  double MarkedTextWidthIn(std::string_view text);
  // Draws the text with subscripts lowered and superscripts raised. On a
  // mirrored page the whole text is placed as one, and its pieces run left
  // to right within it.
  void DrawMarkedText(std::string_view text, double x, double y);
  void DrawMarkedText(std::string_view text, double x, double y, bool rightToLeft);
  // Takes one line that fits WrapWidth from the front of RemainingText into
  // LineText and sets ScriptShift.
  void WrapLine();

 private:
  void Report(const char* what);
  void DrawPiece(std::string_view text, double x, double y, bool rightToLeft);
  void DrawMarkedRightToLeft(std::string_view text, double x, double y);
  // Whether fonts on the target are scaled for a bitmap.
  bool ScalesFonts() const { return (Mode == dmCount ? CountFor : Mode) != dmPrinter; }
};

}  // namespace lexi
