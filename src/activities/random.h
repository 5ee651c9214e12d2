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

  // Uniform integer in [lo, hi]; lo when hi < lo. Inline, so that a range
  // known where it is called (the word search's 1..4 and 2..3) costs a mask
  // or a multiply rather than a division; the numbers are the same.
  int Uniform(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely: a draw in the last block of
    // `range` values below UINT64_MAX (x >= UINT64_MAX - UINT64_MAX % range)
    // is drawn again. The block start x - x % range tells the same with one
    // division instead of two.
    uint64_t x, r;
    do {
      x = Next();
      r = x % range;
    } while (x - r > UINT64_MAX - range);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(r));
  }

  // A permutation p(1..n) of 1..n drawn by the program's rule: p(1) uniform
  // in 1..n; each later position drawn uniformly in 1..n and drawn again
  // while it equals an earlier one. With redrawFirstOnce, a first draw of 1
  // is drawn once more and the second draw stands (crypto code, juggles).
  // Entry 0 of the result is an unused 0.
  std::vector<int> Permutation(int n, bool redrawFirstOnce = false);

  uint64_t Seed() const { return seed_; }

  // Uniform(lo, hi) for a range drawn many times over (a grid's fill, the
  // word search's word numbers): the same numbers, with the remainder taken
  // by a multiplication rather than a division.
  class Range {
   public:
    Range(int lo, int hi);
    int Draw(Random& random) const;

   private:
    uint64_t Rem(uint64_t x) const;
    int lo_ = 0;
    uint64_t range_ = 1;  // hi - lo + 1, or 1 when hi < lo
    uint64_t magic_ = 0;  // 0: range_ is a power of two
    int shift_ = 0;
  };

 private:
  // splitmix64: small, fast, and the same sequence on every platform, so a
  // seed reproduces an activity byte for byte.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  uint64_t seed_;
  uint64_t state_;
};

inline int Random::Range::Draw(Random& random) const {
  if (range_ == 1) return lo_;
  uint64_t x, r;
  do {
    x = random.Next();
    r = Rem(x);
  } while (x - r > UINT64_MAX - range_);
  return static_cast<int>(static_cast<int64_t>(lo_) + static_cast<int64_t>(r));
}

// x % range_: for a power of two a mask, else the quotient by the
// round-up multiply (exact for every 64-bit x).
inline uint64_t Random::Range::Rem(uint64_t x) const {
#ifdef __SIZEOF_INT128__
  if (magic_ == 0) return x & (range_ - 1);
  const auto t = static_cast<uint64_t>((static_cast<unsigned __int128>(magic_) * x) >> 64);
  const uint64_t q = (t + ((x - t) >> 1)) >> shift_;
  return x - q * range_;
#else
  return x % range_;
#endif
}

}  // namespace lexi
