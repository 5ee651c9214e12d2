// The flash card drawer.
#include "layout/drawers.h"

namespace lexi {

// Placeholder until the flash card drawer is written: one empty page.
void DrawFlashCards(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  canvas.LayoutPage = 1;
  canvas.PageDone = false;
  if (canvas.Mode == dmCount) canvas.PageCount = 1;
}

}  // namespace lexi
