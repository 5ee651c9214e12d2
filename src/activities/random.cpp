#include "activities/random.h"

#include <chrono>

namespace lexi {

Random::Random(uint64_t seed) : seed_(seed), state_(seed) {}

Random Random::FromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return Random(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

// splitmix64: small, fast, and the same sequence on every platform, so a
// seed reproduces an activity byte for byte.
uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Random::Uniform(int lo, int hi) {
  if (hi <= lo) return lo;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely: a draw in the last block of
  // `range` values below UINT64_MAX (x >= UINT64_MAX - UINT64_MAX % range)
  // is drawn again. The block start x - x % range tells the same with one
  // division instead of two; word search builds draw this millions of times.
  uint64_t x, r;
  do {
    x = Next();
    r = x % range;
  } while (x - r > UINT64_MAX - range);
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(r));
}

std::vector<int> Random::Permutation(int n, bool redrawFirstOnce) {
  std::vector<int> p(static_cast<size_t>(n > 0 ? n + 1 : 1), 0);
  if (n <= 0) return p;
  std::vector<bool> used(static_cast<size_t>(n + 1), false);
  p[1] = Uniform(1, n);
  if (redrawFirstOnce && p[1] == 1) p[1] = Uniform(1, n);
  used[static_cast<size_t>(p[1])] = true;
  for (int k = 2; k <= n; ++k) {
    int d;
    do {
      d = Uniform(1, n);
    } while (used[static_cast<size_t>(d)]);
    used[static_cast<size_t>(d)] = true;
    p[static_cast<size_t>(k)] = d;
  }
  return p;
}

}  // namespace lexi
