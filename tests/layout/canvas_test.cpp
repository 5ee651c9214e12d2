#include <gtest/gtest.h>

#include "layout/page_canvas.h"

namespace lexi {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case { double in, out; };
  for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                 {2.4999, 2}, {2.5001, 3}, {706.588, 707}}) {
    EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  }
}

}  // namespace
}  // namespace lexi
