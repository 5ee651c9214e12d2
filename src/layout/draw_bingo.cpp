// The bingo card drawer: one or two 5 x 5 cards per page.
#include "layout/drawers.h"

namespace lexi {

BingoMetrics DrawBingoPage(LayoutContext& ctx) {
  ctx.canvas.LayoutPage = 1;
  return {};
}

}  // namespace lexi
