// Grids that the random placement fills with every word must stay exactly
// as they were for the same seed: the key, the placements, the student
// copy's fill and the draws left in the random source. The expected digests
// were taken from the builder before the pass that places the leftover
// words was added. LEXI_WRITE_GOLDEN=1 writes the file anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "activities/word_search.h"

namespace lexi {
namespace {

// The lists are built once. Any unknown name falls back to the small list.
const std::vector<std::string>& ListByName(const std::string& name) {
  static const std::vector<std::string> space = {
      "PLANET", "ORBIT",  "GALAXY", "COMET",   "ASTEROID", "METEOR",    "NEBULA",
      "GRAVITY", "SATELLITE", "ECLIPSE", "TELESCOPE", "MERCURY", "VENUS", "EARTH",
      "MARS",   "JUPITER", "SATURN", "URANUS",  "NEPTUNE",  "PLUTO",     "SUN",
      "MOON",   "STAR",   "COSMOS", "ROCKET"};
  static const std::vector<std::string> science = {
      "ATOM",     "MOLECULE", "ELEMENT",  "COMPOUND", "MIXTURE",  "SOLUTION", "ACID",
      "BASE",     "ENERGY",   "FORCE",    "MOTION",   "FRICTION", "GRAVITY",  "MASS",
      "VOLUME",   "DENSITY",  "CELL",     "ORGANISM", "HABITAT",  "SPECIES",  "FOSSIL",
      "MINERAL",  "ROCK",     "EROSION",  "CLIMATE",  "WEATHER",  "OXYGEN",   "CARBON",
      "NUCLEUS",  "PHOTOSYNTHESIS"};
  // Sixty words of 4 to 12 random letters from A to Z, drawn from Random(77). They are the same on
  // every run only while Random's sequence stays the same.
  static const std::vector<std::string> random60 = [] {
    Random random(77);
    std::vector<std::string> out;
    for (int i = 0; i < 60; ++i) {
      std::string w;
      const int len = random.Uniform(4, 12);
      for (int j = 0; j < len; ++j) w += static_cast<char>('A' + random.Uniform(0, 25));
      out.push_back(w);
    }
    return out;
  }();
  static const std::vector<std::string> greek = {
      "ΠΛΑΝΗΤΗΣ", "ΤΡΟΧΙΑ",   "ΓΑΛΑΞΙΑΣ", "ΚΟΜΗΤΗΣ",   "ΑΣΤΕΡΟΕΙΔΗΣ", "ΜΕΤΕΩΡΟ", "ΝΕΦΕΛΩΜΑ",
      "ΒΑΡΥΤΗΤΑ", "ΔΟΡΥΦΟΡΟΣ", "ΕΚΛΕΙΨΗ",  "ΤΗΛΕΣΚΟΠΙΟ", "ΕΡΜΗΣ",       "ΑΦΡΟΔΙΤΗ", "ΓΗ",
      "ΑΡΗΣ",     "ΔΙΑΣ",     "ΚΡΟΝΟΣ",   "ΟΥΡΑΝΟΣ",    "ΠΟΣΕΙΔΩΝΑΣ",  "ΠΛΟΥΤΩΝΑΣ", "ΗΛΙΟΣ"};
  static const std::vector<std::string> japanese = {
      "わくせい", "きどう",   "ぎんが",   "すいせい", "しょうわくせい", "りゅうせい", "せいうん",
      "じゅうりょく", "えいせい", "にっしょく", "水星", "金星", "地球", "火星", "木星"};
  static const std::vector<std::string> small = {"BRICK", "PLUSH", "WINDY", "FUZZ", "OX"};
  if (name == "space") return space;
  if (name == "science") return science;
  if (name == "random60") return random60;
  if (name == "greek") return greek;
  if (name == "japanese") return japanese;
  return small;
}

struct Size {
  int cols, rows;
};

// The build of one case, written out in full and reduced to a digest.
std::string Digest(const std::string& list, Size size, int reverse, const std::string& phrase,
                   uint64_t seed, bool& allPlaced) {
  // Builds straight from prepared words with an empty slot 0, bypassing list preparation, so only
  // the grid builder and the fill are under test.
  const std::vector<std::string>& words = ListByName(list);
  ActivityState s;
  s.ActivityType = kSearchWords;
  s.PreparedWords.assign(1, "");
  s.PreparedClues.assign(1, "");
  for (const auto& w : words) {
    s.PreparedWords.push_back(w);
    s.PreparedClues.push_back("");
  }
  s.PreparedCount = static_cast<int>(words.size());
  Settings st;
  st.WSTotalCols = size.cols;
  st.WSTotalRows = size.rows;
  st.WSReverse = reverse;
  st.WSHidden = phrase;
  Random r(seed);
  BuildSearchGrid(s, st, r);
  // Out-parameter: the writer records only cases where every word was placed, and the reader
  // requires that they still are.
  allPlaced = s.WordsUsed == s.PreparedCount;
  std::string text;
  // Covers the whole kGridCols by kGridRows array, including cells outside the chosen size, so a
  // stray write there changes the digest. The '|' keeps multi-byte letters from running into their
  // neighbours.
  for (int y = 0; y < kGridRows; ++y)
    for (int x = 0; x < kGridCols; ++x) text += std::string(s.KeyGrid[x][y].view()) + "|";
  for (const auto& p : s.Placements)
    text += std::to_string(p.Code) + "," + std::to_string(p.StartCol) + "," +
            std::to_string(p.StartRow) + "," + std::to_string(p.EndCol) + "," +
            std::to_string(p.EndRow) + ";";
  for (size_t i = 1; i < s.ActivityWords.size(); ++i)
    text += s.ActivityWords[i] + (s.WordPlaced[i] ? "+" : "-");
  text += std::to_string(st.WSStartCol) + "," + std::to_string(st.WSStartRow);
  // Must come after the key and placements are recorded and use the same Random, so the fill's
  // draws follow the build's.
  FillEmptyCells(s, st, r);
  for (int y = 1; y <= size.rows; ++y)
    for (int x = 1; x <= size.cols; ++x) text += std::string(s.StudentGrid[x][y].view()) + "|";
  // One more draw captures how far the random source has advanced.
  text += std::to_string(r.Uniform(1, 1 << 30));
  // The 64-bit FNV-1a offset basis and prime, applied byte by byte over the whole text. The digest
  // is written in hex.
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  std::ostringstream out;
  out << std::hex << h;
  return out.str();
}

// LEXI_TEST_DATA_DIR is given to the compiler by the build.
const std::string kGoldenPath = std::string(LEXI_TEST_DATA_DIR) + "/word_search_golden.txt";

// Five fields separated by spaces, for example "space 20x15 1 phrase 3". The phrase is recorded
// only as "-" or "phrase", so the reader always rebuilds "Go team".
std::string CaseKey(const std::string& list, Size size, int reverse, const std::string& phrase,
                    uint64_t seed) {
  return list + " " + std::to_string(size.cols) + "x" + std::to_string(size.rows) + " " +
         std::to_string(reverse) + " " + (phrase.empty() ? "-" : "phrase") + " " +
         std::to_string(seed);
}

TEST(WordSearchGolden, GridsThatPlacedEveryWordStayTheSame) {
  const std::vector<std::string> lists = {"space", "science", "random60", "greek", "japanese",
                                          "small"};
  const Size sizes[] = {{20, 15}, {15, 15}, {36, 20}, {12, 10}};
  // Writing mode covers 6 lists, 4 sizes, 2 reverse settings, 2 phrases and 12 seeds, 1152 cases
  // in all, keeps those that placed every word, and then skips the check.
  if (std::getenv("LEXI_WRITE_GOLDEN")) {
    std::ofstream out(kGoldenPath, std::ios::binary);
    for (const auto& list : lists)
      for (const Size size : sizes)
        for (int reverse = 0; reverse <= 1; ++reverse)
          for (const std::string phrase : {"", "Go team"})
            for (uint64_t seed = 1; seed <= 12; ++seed) {
              bool all = false;
              const std::string digest = Digest(list, size, reverse, phrase, seed, all);
              if (all) out << CaseKey(list, size, reverse, phrase, seed) << " " << digest << "\n";
            }
    GTEST_SKIP() << "wrote " << kGoldenPath;
  }
  std::ifstream in(kGoldenPath, std::ios::binary);
  ASSERT_TRUE(in) << kGoldenPath;
  int checked = 0;
  std::string list, sizeText, phraseText, digest;
  int reverse = 0;
  uint64_t seed = 0;
  // Whitespace extraction reads back exactly the fields CaseKey wrote, followed by the digest.
  while (in >> list >> sizeText >> reverse >> phraseText >> seed >> digest) {
    const auto x = sizeText.find('x');
    // Splits a size such as "20x15" at the 'x' into columns and rows.
    const Size size{std::stoi(sizeText.substr(0, x)), std::stoi(sizeText.substr(x + 1))};
    const std::string phrase = phraseText == "-" ? "" : "Go team";
    bool all = false;
    EXPECT_EQ(Digest(list, size, reverse, phrase, seed, all), digest)
        << CaseKey(list, size, reverse, phrase, seed);
    EXPECT_TRUE(all) << CaseKey(list, size, reverse, phrase, seed);
    ++checked;
  }
  // More than 100 records must be checked, so an empty or cut-short file fails instead of passing
  // with nothing compared.
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace lexi
