// The word search drawer: grid, answer key, frame and clue columns.
#include "layout/drawers.h"

namespace lexi {

SearchGridMetrics DrawSearchGrid(LayoutContext& ctx) {
  ctx.canvas.LayoutPage = 1;
  return {};
}

void DrawSearchClues(LayoutContext& ctx) {
  if (ctx.canvas.Mode == dmCount) ctx.canvas.PageCount = ctx.canvas.LayoutPage;
}

}  // namespace lexi
