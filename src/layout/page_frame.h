// The activity page frame: the single entry that draws one page of the
// current activity, and the heading, directions, numbering and page-break
// helpers every drawer shares.
#pragma once

#include <string>
#include <string_view>

#include "layout/layout_context.h"
#include "layout/layout_outcome.h"
#include "layout/page_items.h"
#include "layout/surface.h"

namespace lexi {

// Values of the margin-guide flag of DrawActivityPage.
inline constexpr int kMarginGuideAllowed = 1;  // screen preview, images
inline constexpr int kMarginGuideNever = 2;    // printing, PDF

// Draws ShowPage of the current activity on the surface in canvas.Mode, at
// the given scale. In a dmCount pass nothing is drawn and canvas.PageCount
// receives the number of pages. An activity that is not built (BuildStatus
// other than 1, or no words) is not drawn and the surface is left untouched.
// The outcome reports positions that could not be converted.
LayoutOutcome DrawActivityPage(LayoutContext& ctx, Surface& surface, int pixelsPerInchX,
                               int pixelsPerInchY, int marginGuide);

// Whether the list reads right to left: more of its entries (each by its
// clue, or its word when it has none) start with a right-to-left character
// than with a left-to-right one.
bool ListReadsRightToLeft(const ActivityState& state);
// Sets or clears the canvas's mirroring about the page's margins.
void MirrorPage(LayoutContext& ctx, bool mirrored);
// Mirrors the page for its lifetime when the list reads right to left, and
// puts the mirroring back as it was after.
class MirrorScope {
 public:
  explicit MirrorScope(LayoutContext& ctx) : ctx_(ctx), was_(ctx.canvas.Mirrored) {
    MirrorPage(ctx, was_ || ctx.canvas.PageRightToLeft);
  }
  ~MirrorScope() { MirrorPage(ctx_, was_); }
  MirrorScope(const MirrorScope&) = delete;
  MirrorScope& operator=(const MirrorScope&) = delete;

 private:
  LayoutContext& ctx_;
  bool was_;
};

// The four lines 0.06 inch outside the margins, on the page shown.
void DrawMarginGuide(LayoutContext& ctx);

// Heading lines from the top margin in the activity's font; leaves CurY
// below them and the head gap.
void DrawHeadingBlock(LayoutContext& ctx);
// The activity's directions, wrapped to WrapWidth at TextLeft, unless
// "Remove Directions" is on or the text is empty.
void DrawDirections(LayoutContext& ctx);
// SetActivityFont with the activity font, bold setting and the given size,
// then MeasureNumberColumn.
void SetBodyFont(LayoutContext& ctx, int size);
// NumberWidth, MaxWordWidth and NumberedWordWidth in the current font.
void MeasureNumberColumn(LayoutContext& ctx);
// " 7. ", "12. ", "123. ": the number padded to two characters and ". ".
std::string NumberLabel(int n);

// "Form N of M": the label of every page of a set of several forms, in the
// language of the printed texts.
std::string FormOfSetLabel(int form, int forms, std::string_view language = "en");
// Draws that label in the bottom margin of the page shown, when the
// activity is form N of a set of M > 1 (ActivityState::FormsInSet).
void DrawFormOfSet(LayoutContext& ctx);

// The page-break rule of the activity pages (page_items.h) with the
// page's margins: before an item whose marks reach `depth` below CurY (a
// block that is never broken), and before a planned item. False when the
// page shown is complete.
bool BreakPageIfNeeded(LayoutContext& ctx, double depth);
bool PlaceItem(LayoutContext& ctx, const PageItem& item);
// The item's lines, after its first-line marks; false when the page shown
// is complete.
bool DrawItemLines(LayoutContext& ctx, const PageItem& item);

// The activity's font size setting (WSCFontSize for word searches), and
// whether its text is bold (never for word searches).
int ActivityFontSize(const Settings& settings, int type);
bool ActivityFontBold(const Settings& settings, int type);
// The activity name appended to the School heading ("Matching Quiz"...);
// empty for types that have none.
std::string ActivityHeadingName(const InstructionTexts& texts, int type);
// The directions text of the activity (joined instruction texts).
std::string DirectionsText(const LayoutContext& ctx);
// The same as the activity's printed page gives it, whatever page was drawn
// last: a right-to-left list's page is mirrored, and so is its default
// matching wording.
std::string PrintedDirectionsText(LayoutContext& ctx);

}  // namespace lexi
