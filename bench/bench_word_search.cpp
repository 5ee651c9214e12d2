// Word search grid builds: BuildSearchGrid + FillEmptyCells per iteration.
// The counter "placed" is the mean fraction of the words that found a place.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "activities/word_search.h"

namespace {

// Index 0 of both arrays holds an empty placeholder so that word i sits at index i, up to
// PreparedCount; every word gets an empty clue to keep the two arrays the same length.
lexi::ActivityState SearchState(const std::vector<std::string>& words) {
  lexi::ActivityState s;
  s.ActivityType = lexi::kSearchWords;
  s.PreparedWords.assign(1, "");
  s.PreparedClues.assign(1, "");
  for (const auto& w : words) {
    s.PreparedWords.push_back(w);
    s.PreparedClues.push_back("");
  }
  s.PreparedCount = static_cast<int>(words.size());
  return s;
}

// The state and the generator carry over between iterations, so each build starts from the last
// one's state with a new random sequence and may lay the words out differently.
void RunBuilds(benchmark::State& bm, const std::vector<std::string>& words, int cols, int rows) {
  lexi::ActivityState s = SearchState(words);
  lexi::Settings settings;
  settings.WSTotalCols = cols;
  settings.WSTotalRows = rows;
  // A fixed seed makes the sequence of layouts, and so the timings and the counter, repeat from
  // run to run.
  lexi::Random random(20240601);
  double placed = 0;
  for (auto _ : bm) {
    lexi::BuildSearchGrid(s, settings, random);
    lexi::FillEmptyCells(s, settings, random);
    // For example 23 of 25 words placed adds 0.92; the sum is divided by the iteration count below
    // to give the mean.
    placed += static_cast<double>(s.WordsUsed) / static_cast<double>(words.size());
    // Keeps the built grid observable so the build cannot be optimised away.
    benchmark::DoNotOptimize(s.StudentGrid);
  }
  bm.counters["placed"] = benchmark::Counter(placed / static_cast<double>(bm.iterations()));
}

void BM_WordSearch20x15(benchmark::State& bm) {
  // 25 words of 3 to 9 letters, the longest fitting either way in 20 columns or 15 rows.
  static const std::vector<std::string> words = {
      "PLANET",  "ORBIT",   "GALAXY", "COMET",     "ASTEROID", "METEOR",  "NEBULA",
      "GRAVITY", "SATELLITE", "ECLIPSE", "TELESCOPE", "MERCURY", "VENUS", "EARTH",
      "MARS",    "JUPITER", "SATURN", "URANUS",    "NEPTUNE",  "PLUTO",   "SUN",
      "MOON",    "STAR",    "COSMOS", "ROCKET"};
  RunBuilds(bm, words, 20, 15);
}
BENCHMARK(BM_WordSearch20x15)->Name("WordSearch/20x15/25words");

// The same size in Greek and in Japanese (kana and kanji), words as the
// activity prepares them (upper-cased, UTF-8).
void BM_WordSearch20x15Greek(benchmark::State& bm) {
  // Real Greek words, not letter-for-letter copies of the Latin list: a few run to 10 or 11
  // letters, so the layouts and the share placed differ from the Latin case.
  static const std::vector<std::string> words = {
      "ΠΛΑΝΗΤΗΣ", "ΤΡΟΧΙΑ",   "ΓΑΛΑΞΙΑΣ", "ΚΟΜΗΤΗΣ",   "ΑΣΤΕΡΟΕΙΔΗΣ", "ΜΕΤΕΩΡΟ", "ΝΕΦΕΛΩΜΑ",
      "ΒΑΡΥΤΗΤΑ", "ΔΟΡΥΦΟΡΟΣ", "ΕΚΛΕΙΨΗ",  "ΤΗΛΕΣΚΟΠΙΟ", "ΕΡΜΗΣ",       "ΑΦΡΟΔΙΤΗ", "ΓΗ",
      "ΑΡΗΣ",     "ΔΙΑΣ",     "ΚΡΟΝΟΣ",   "ΟΥΡΑΝΟΣ",    "ΠΟΣΕΙΔΩΝΑΣ",  "ΠΛΟΥΤΩΝΑΣ", "ΗΛΙΟΣ",
      "ΣΕΛΗΝΗ",   "ΑΣΤΕΡΙ",   "ΚΟΣΜΟΣ",   "ΠΥΡΑΥΛΟΣ"};
  RunBuilds(bm, words, 20, 15);
}
BENCHMARK(BM_WordSearch20x15Greek)->Name("WordSearch/20x15/25words/Greek");

void BM_WordSearch20x15Japanese(benchmark::State& bm) {
  // Mixed kana and kanji words, from 2 to 7 letters.
  static const std::vector<std::string> words = {
      "わくせい", "きどう",   "ぎんが",   "すいせい", "しょうわくせい", "りゅうせい", "せいうん",
      "じゅうりょく", "えいせい", "にっしょく", "ぼうえんきょう", "水星", "金星", "地球",
      "火星",     "木星",     "土星",     "天王星",   "海王星",   "めいおうせい", "たいよう",
      "つき",     "ほし",     "うちゅう", "ロケット"};
  RunBuilds(bm, words, 20, 15);
}
BENCHMARK(BM_WordSearch20x15Japanese)->Name("WordSearch/20x15/25words/Japanese");

// The Latin list letter for letter in another script (each Latin letter
// always becomes the same letter), so the grids are laid out exactly as the
// Latin ones: any difference in time is the cost of the script itself.
std::vector<std::string> Transliterated(const std::vector<std::string>& words,
                                        const std::vector<std::string>& alphabet) {
  std::vector<std::string> out;
  for (const std::string& w : words) {
    std::string t;
    // The index is the capital's distance from 'A', so every word must be plain A to Z capitals
    // and the alphabet must hold 26 entries; any other char makes at() throw. With the Greek
    // alphabet below, SUN becomes ΤΦΞ (S=18, U=20, N=13).
    for (char c : w) t += alphabet.at(static_cast<size_t>(c - 'A'));
    out.push_back(t);
  }
  return out;
}

// The same 25 words as the plain Latin benchmark, so the transliterated grids can be set against
// it.
const std::vector<std::string>& SpaceWords() {
  static const std::vector<std::string> words = {
      "PLANET",  "ORBIT",   "GALAXY", "COMET",     "ASTEROID", "METEOR",  "NEBULA",
      "GRAVITY", "SATELLITE", "ECLIPSE", "TELESCOPE", "MERCURY", "VENUS", "EARTH",
      "MARS",    "JUPITER", "SATURN", "URANUS",    "NEPTUNE",  "PLUTO",   "SUN",
      "MOON",    "STAR",    "COSMOS", "ROCKET"};
  return words;
}

void BM_WordSearch20x15GreekLetters(benchmark::State& bm) {
  // 26 distinct capitals: the Greek alphabet and two of Cyrillic.
  static const std::vector<std::string> words = Transliterated(
      SpaceWords(), {"Α", "Β", "Γ", "Δ", "Ε", "Ζ", "Η", "Θ", "Ι", "Κ", "Λ", "Μ", "Ν",
                     "Ξ", "Ο", "Π", "Ρ", "Σ", "Τ", "Υ", "Φ", "Χ", "Ψ", "Ω", "Ж", "Щ"});
  RunBuilds(bm, words, 20, 15);
}
BENCHMARK(BM_WordSearch20x15GreekLetters)->Name("WordSearch/20x15/25words/GreekLetters");

// With this kana alphabet SUN becomes てなせ.
void BM_WordSearch20x15KanaLetters(benchmark::State& bm) {
  static const std::vector<std::string> words = Transliterated(
      SpaceWords(), {"あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す",
                     "せ", "そ", "た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は"});
  RunBuilds(bm, words, 20, 15);
}
BENCHMARK(BM_WordSearch20x15KanaLetters)->Name("WordSearch/20x15/25words/KanaLetters");

void BM_WordSearch36x20(benchmark::State& bm) {
  // Built once: 60 random capital words of 4 to 12 letters from seed 77.
  static const std::vector<std::string> words = [] {
    lexi::Random random(77);
    std::vector<std::string> out;
    for (int i = 0; i < 60; ++i) {
      std::string w;
      const int len = random.Uniform(4, 12);
      for (int j = 0; j < len; ++j) w += static_cast<char>('A' + random.Uniform(0, 25));
      out.push_back(w);
    }
    return out;
  }();
  // The larger 36 by 20 grid, where more words compete for the places.
  RunBuilds(bm, words, 36, 20);
}
BENCHMARK(BM_WordSearch36x20)->Name("WordSearch/36x20/60words");

}  // namespace
