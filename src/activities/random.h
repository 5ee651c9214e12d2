// The program's one random source: uniform integers in a closed range,
// seeded once (from the clock, or from a given seed for tests and --seed).
#pragma once

#include <cstdint>
#include <vector>

namespace lexi {

class Random {
 public:
  explicit Random(uint64_t seed);
  static Random FromClock();

  // Uniform integer in [lo, hi]; lo when hi < lo.
  int Uniform(int lo, int hi);

  // A permutation p(1..n) of 1..n drawn by the program's rule: p(1) uniform
  // in 1..n; each later position drawn uniformly in 1..n and drawn again
  // while it equals an earlier one. With redrawFirstOnce, a first draw of 1
  // is drawn once more and the second draw stands (crypto code, juggles).
  // Entry 0 of the result is an unused 0.
  std::vector<int> Permutation(int n, bool redrawFirstOnce = false);

  uint64_t Seed() const { return seed_; }

 private:
  uint64_t Next();
  uint64_t seed_;
  uint64_t state_;
};

}  // namespace lexi
