// The list activities' drawer: crypto list, fill-in-the-blank, juggle
// letters, magic squares, matching quiz, multiple choice.
#include "layout/drawers.h"

namespace lexi {

// Placeholder until the list drawer is written: one empty page.
void DrawListActivity(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  canvas.LayoutPage = 1;
  canvas.PageDone = false;
  if (canvas.Mode == dmCount) canvas.PageCount = 1;
}

}  // namespace lexi
