// Grapheme splitting, upper-casing and normalising 100,000 short words, the
// per-word work of reading, checking and preparing a big word list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "text/unicode_text.h"

namespace {

constexpr int kWords = 100'000;

// The values double as benchmark arguments and as indexes into the three-slot cache in Words, so a
// new script needs a slot there, a branch here and a label in Name.
enum Script { kLatin, kGreek, kJapanese };

// Lower-case letters to build words from; Latin holds a few accented ones, as
// French or German lists do.
std::vector<std::string> Letters(Script script) {
  switch (script) {
    case kLatin:
      // Each script offers 24 letters, so next(24) picks among them; the accented Latin ones take
      // two bytes in UTF-8.
      return {"a", "b", "c",      "d",      "e",      "f",      "g",      "h",
              "i", "l", "m",      "n",      "o",      "p",      "r",      "s",
              "t", "u", "\u00E9", "\u00E8", "\u00E0", "\u00FC", "\u00E7", "\u0153"};
    case kGreek:
      return {"\u03B1", "\u03B2", "\u03B3", "\u03B4", "\u03B5", "\u03B6", "\u03B7", "\u03B8",
              "\u03B9", "\u03BA", "\u03BB", "\u03BC", "\u03BD", "\u03BF", "\u03C0", "\u03C1",
              "\u03C3", "\u03C4", "\u03C5", "\u03C6", "\u03AC", "\u03AD", "\u03AF", "\u03CC"};
    case kJapanese:
      // Kana and kanji take three bytes each in UTF-8, so these words are the longest in bytes for
      // the same letter count.
      return {"\u3042", "\u3044", "\u3046", "\u304B", "\u304D", "\u304F", "\u3055", "\u3057",
              "\u305F", "\u3061", "\u306A", "\u306B", "\u30AB", "\u30AD", "\u30B5", "\u30B7",
              "\u6F22", "\u5B57", "\u732B", "\u72AC", "\u5C71", "\u5DDD", "\u30FC", "\u3093"};
  }
  return {};
}

// Words of 4 to 10 letters, the same every run.
const std::vector<std::string>& Words(Script script) {
  // One list per script, built on the first call and reused, so the generation is never timed and
  // every benchmark of a script sees the same words.
  static std::vector<std::string> cache[3];
  auto& words = cache[script];
  if (!words.empty()) return words;
  const auto letters = Letters(script);
  // A fixed seed with a small linear congruential step makes the lists identical on every run and
  // every platform, independent of the library's random engines.
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // The low 16 bits of this step repeat with short periods, so only the higher bits are used.
    return (seed >> 16) % n;
  };
  words.reserve(kWords);
  for (int i = 0; i < kWords; ++i) {
    std::string w;
    // next(7) yields 0 to 6, so words have 4 to 10 letters.
    const uint32_t len = 4 + next(7);
    // A letter is a whole string, so a 4-letter Japanese word is 12 bytes.
    for (uint32_t k = 0; k < len; ++k) w += letters[next(static_cast<uint32_t>(letters.size()))];
    words.push_back(std::move(w));
  }
  return words;
}

// Any argument other than kLatin or kGreek is labelled Japanese.
const char* Name(int64_t script) {
  return script == kLatin ? "Latin" : script == kGreek ? "Greek" : "Japanese";
}

void GraphemeSplit100k(benchmark::State& state) {
  const auto& words = Words(static_cast<Script>(state.range(0)));
  for (auto _ : state) {
    size_t clusters = 0;
    // Summing the counts gives each call's result a use, so it cannot be dropped.
    for (const auto& w : words) clusters += lexi::Graphemes(w).size();
    benchmark::DoNotOptimize(clusters);
  }
  state.SetLabel(Name(state.range(0)));
  // Items are words, so the report reads as words per second.
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(GraphemeSplit100k)
    ->Arg(kLatin)
    ->Arg(kGreek)
    ->Arg(kJapanese)
    ->Unit(benchmark::kMillisecond);

void UpperCase100k(benchmark::State& state) {
  const auto& words = Words(static_cast<Script>(state.range(0)));
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& w : words) bytes += lexi::ToUpper(w).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(Name(state.range(0)));
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(UpperCase100k)->Arg(kLatin)->Arg(kGreek)->Arg(kJapanese)->Unit(benchmark::kMillisecond);

// What reading a list costs per field: check and bring to normal form C.
void Nfc100k(benchmark::State& state) {
  const auto& words = Words(static_cast<Script>(state.range(0)));
  for (auto _ : state) {
    size_t bytes = 0;
    // Only the normalised text's length is summed; the other fields of the result are ignored.
    for (const auto& w : words) bytes += lexi::ToNfc(w).text.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetLabel(Name(state.range(0)));
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(Nfc100k)->Arg(kLatin)->Arg(kGreek)->Arg(kJapanese)->Unit(benchmark::kMillisecond);

// Writing a Latin list: does it fit Windows-1252, and its bytes.
void EncodeCp1252_100k(benchmark::State& state) {
  // Only the Latin list is used, since all its letters, œ included, exist in Windows-1252.
  const auto& words = Words(kLatin);
  for (auto _ : state) {
    size_t bytes = 0;
    for (const auto& w : words) bytes += lexi::EncodeCp1252(w).bytes.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(EncodeCp1252_100k)->Unit(benchmark::kMillisecond);

}  // namespace
