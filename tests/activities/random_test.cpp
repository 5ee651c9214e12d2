// Random::Range must give exactly the numbers of Uniform for the same range:
// the grids of a seed depend on it.
#include "activities/random.h"

#include <gtest/gtest.h>

#include <climits>

namespace lexi {
namespace {

TEST(RandomRange, DrawsTheSameNumbersAsUniform) {
  // Powers of two, small odd ranges, the grid and word counts the builder
  // uses, large ranges near the top, an empty and a one-value range.
  const struct {
    int lo, hi;
  } ranges[] = {{1, 1},   {5, 2},        {1, 2},       {2, 3},          {1, 3},   {1, 4},
                {1, 21},  {1, 58},       {1, 200},     {0, 719},        {1, 720}, {-7, 7},
                {0, 1023}, {1, 1 << 30}, {0, INT_MAX - 1}, {INT_MIN / 2, INT_MAX / 2 + 3}};
  for (const auto& r : ranges) {
    Random a(987654321), b(987654321);
    const Random::Range range(r.lo, r.hi);
    for (int k = 0; k < 20000; ++k) {
      const int expected = a.Uniform(r.lo, r.hi);
      ASSERT_EQ(range.Draw(b), expected) << r.lo << ".." << r.hi << " draw " << k;
    }
  }
}

}  // namespace
}  // namespace lexi
