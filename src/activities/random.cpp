/*
 * Seeds the generator from the clock's microseconds or a given seed, precomputes each Range's
 * division-free remainder, and draws permutations by rejection.
 */
#include "activities/random.h"

#include <bit>
#include <chrono>

namespace lexi {

Random::Random(uint64_t seed) : seed_(seed), state_(seed) {}

Random Random::FromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return Random(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

Random::Range::Range(int lo, int hi) : lo_(lo) {
  // With hi <= lo, range_ stays 1 and Draw returns lo_ without drawing.
  if (hi <= lo) return;
  range_ = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // A power of two keeps magic_ at 0, so Rem masks; for range 10, l is 4 and shift_ is 3.
  if ((range_ & (range_ - 1)) == 0) return;
#ifdef __SIZEOF_INT128__
  // l = ceil(log2 range); magic = floor(2^(64 + l) / range) - 2^64 + 1.
  const int l = 64 - std::countl_zero(range_ - 1);
  const unsigned __int128 one = 1;
  magic_ = static_cast<uint64_t>(((one << (64 + l)) / range_) - (one << 64) + 1);
  shift_ = l - 1;
#endif
}

std::vector<int> Random::Permutation(int n, bool redrawFirstOnce) {
  std::vector<int> p(static_cast<size_t>(n > 0 ? n + 1 : 1), 0);
  if (n <= 0) return p;
  std::vector<bool> used(static_cast<size_t>(n + 1), false);
  // One Range serves every draw; each later position is drawn again until it hits an unused value.
  const Range draw(1, n);
  p[1] = draw.Draw(*this);
  if (redrawFirstOnce && p[1] == 1) p[1] = draw.Draw(*this);
  used[static_cast<size_t>(p[1])] = true;
  for (int k = 2; k <= n; ++k) {
    int d;
    do {
      d = draw.Draw(*this);
    } while (used[static_cast<size_t>(d)]);
    used[static_cast<size_t>(d)] = true;
    p[static_cast<size_t>(k)] = d;
  }
  return p;
}

}  // namespace lexi
