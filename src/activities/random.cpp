#include "activities/random.h"

#include <chrono>

namespace lexi {

Random::Random(uint64_t seed) : seed_(seed), state_(seed) {}

Random Random::FromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return Random(static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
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
