// Activities over word lists in other scripts (UTF-8): letters are what a
// reader sees (grapheme clusters), word searches fill from the words'
// alphabet, crypto lists code within a script. And a Windows-1252 list
// gives, seed for seed, the activity it always has.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "activities/generators.h"
#include "activities/list_build.h"
#include "activities/word_search.h"
#include "activity_test_util.h"
#include "text/letters.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using testing::MakeList;
using testing::ReadPlacement;

// One word list per writing system. The script is the code that DominantScript must return for
// every grid cell of that list; an empty script turns that check off, since the Japanese list
// mixes kana and kanji.
struct ScriptList {
  const char* name;
  const char* script;  // of every letter, "" for a list mixing scripts
  std::vector<std::string> words;
};

// A function-local static, built on first call and shared by every test in this file.
const std::vector<ScriptList>& Lists() {
  static const std::vector<ScriptList> lists = {
      {"Greek", "Grek", {"πλανήτης", "ήλιος", "φεγγάρι", "αστέρι", "γαλαξίας", "κομήτης"}},
      {"Russian", "Cyrl", {"планета", "солнце", "луна", "звезда", "галактика", "комета"}},
      {"Polish", "Latn", {"źdźbło", "gęś", "łódź", "żółw", "pszczoła", "chrząszcz"}},
      {"Vietnamese", "Latn", {"tiếng", "việt", "người", "trường", "học", "nước"}},
      {"Hebrew", "Hebr", {"שמש", "ירח", "כוכב", "שמיים", "גלקסיה", "כדור"}},
      {"Arabic", "Arab", {"شمس", "قمر", "نجمة", "كوكب", "مجرة", "سماء"}},
      {"Japanese", "", {"ほし", "つき", "たいよう", "うちゅう", "わくせい", "星空"}},
      {"Korean", "Hang", {"태양", "달", "별", "우주", "은하", "행성"}},
      {"Hindi", "Deva", {"हिंदी", "नमस्ते", "किताब", "पृथ्वी", "सूरज", "तारा"}},
  };
  return lists;
}

// Each word gets the clue "clue of <word>", so activities that refuse words without clues, such as
// kSearchClues, still build.
WordList ListOf(const std::vector<std::string>& words) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& w : words) rows.emplace_back(w, "clue of " + w);
  return MakeList(rows);
}

// Splits text into grapheme clusters and copies each view into an owned string, so the result
// outlives the text it came from.
std::vector<std::string> Letters(std::string_view text) {
  std::vector<std::string> out;
  for (std::string_view c : Graphemes(text)) out.emplace_back(c);
  return out;
}

// Two texts give equal results exactly when they hold the same letters, counting repeats, in any
// order. This checks that a crypto code or a juggle only rearranges letters and never splits a
// cluster.
std::vector<std::string> SortedLetters(std::string_view text) {
  std::vector<std::string> out = Letters(text);
  std::sort(out.begin(), out.end());
  return out;
}

// Every activity builds from each list, and the words come back exactly.
TEST(Scripts, EveryActivityBuilds) {
  // The activities built through BuildListActivity. Each type gets a fresh state, settings and
  // Random(7), so one type's draws cannot shift another's.
  const int listTypes[] = {kBingo,   kCryptoList,   kFillIn,   kFlashCards,
                           kJuggle,  kMagicSquares, kMatching, kMultipleChoice};
  for (const ScriptList& l : Lists()) {
    SCOPED_TRACE(l.name);
    // Bingo wants 24 words, a magic square 9: the list four times over.
    std::vector<std::string> words;
    // Six words four times over gives 24, enough for Bingo's 24 and for the 9 of a 3 by 3 magic
    // square.
    for (int k = 0; k < 4; ++k) words.insert(words.end(), l.words.begin(), l.words.end());
    const WordList list = ListOf(words);
    for (int type : listTypes) {
      SCOPED_TRACE(type);
      ActivityState s;
      s.ActivityType = type;
      Settings settings;
      settings.MagicSize = 3;
      Random random(7);
      const ListBuildOutcome out = BuildListActivity(
          s, settings, list, random, ListBuildInputFromSettings(type, settings));
      EXPECT_TRUE(out.Built) << out.Message;
      EXPECT_GT(s.WordsUsed, 0);
      // These three types must hold list words unchanged in ActivityWords, from index 1 since slot
      // 0 is unused. An exact match shows the UTF-8 bytes came through whole.
      if (type == kFillIn || type == kFlashCards || type == kMatching) {
        for (int i = 1; i <= s.WordsUsed; ++i)
          EXPECT_NE(std::find(l.words.begin(), l.words.end(), s.ActivityWords[i]), l.words.end())
              << s.ActivityWords[i];
      }
    }
    // Word searches take the plain six-word list through BuildWordSearch on a 12 by 10 grid, and
    // must place at least four of the six.
    for (int type : {kSearchClues, kSearchFirstLetter, kSearchWords}) {
      ActivityState s;
      s.ActivityType = type;
      Settings settings;
      settings.WSTotalCols = 12;
      settings.WSTotalRows = 10;
      Random random(7);
      const WordSearchOutcome out = BuildWordSearch(s, ListOf(l.words), settings, random);
      EXPECT_TRUE(out.Built) << type;
      EXPECT_GE(out.WordsUsed, 4) << type;
    }
  }
}


TEST(Scripts, WordSearchHoldsOneLetterPerCellFromTheWordsAlphabet) {
  for (const ScriptList& l : Lists()) {
    SCOPED_TRACE(l.name);
    // Five seeds per list, with backwards words allowed.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      ActivityState s;
      s.ActivityType = kSearchWords;
      Settings settings;
      settings.WSTotalCols = 14;
      settings.WSTotalRows = 10;
      settings.WSReverse = 1;
      Random random(seed);
      ASSERT_TRUE(BuildWordSearch(s, ListOf(l.words), settings, random).Built);

      // Built from ActivityWords after preparation, not from the list, since preparation may
      // change the words, for example their case.
      std::set<std::string> own;  // the letters of the prepared words
      for (size_t i = 1; i < s.ActivityWords.size(); ++i)
        for (const auto& c : Letters(s.ActivityWords[i])) own.insert(c);
      // Skips the empty slot 0 so that FillAlphabet sees only the prepared words; its letters are
      // the only other source a fill may draw from.
      const std::span<const std::string> words(s.ActivityWords.data() + 1,
                                               s.ActivityWords.size() - 1);
      const std::vector<std::string> fill = FillAlphabet(words).letters;
      for (int x = 1; x <= 14; ++x) {
        for (int y = 1; y <= 10; ++y) {
          const std::string cell = s.StudentGrid[x][y].str();
          // A cell holding two clusters, or half of one, would show that the grid stores bytes or
          // code points rather than letters.
          ASSERT_EQ(GraphemeCount(cell), 1) << cell;
          const bool known = own.count(cell) != 0 ||
                             std::find(fill.begin(), fill.end(), cell) != fill.end();
          ASSERT_TRUE(known) << cell;
          if (*l.script != '\0') EXPECT_EQ(DominantScript(cell), l.script) << cell;
        }
      }
      // Each placement reads its word, forwards or backwards letter by letter.
      for (const Placement& p : s.Placements) {
        // Reversing cluster by cluster keeps each combining mark or vowel sign on its own base;
        // reversing bytes would break the UTF-8.
        std::vector<std::string> read = Letters(ReadPlacement(s, p));
        const std::string forwards = ReadPlacement(s, p);
        std::reverse(read.begin(), read.end());
        std::string backwards;
        for (const auto& c : read) backwards += c;
        const bool isWord = std::any_of(
            s.ActivityWords.begin() + 1, s.ActivityWords.end(),
            [&](const std::string& w) { return w == forwards || w == backwards; });
        EXPECT_TRUE(isWord) << forwards;
      }
    }
  }
}

// Builds on one thread keep each word's letters between lists; a list of new
// words, and the keeping dropped part way through a list once thousands of
// words have passed, must never mix in a letter of an earlier list.
TEST(Scripts, WordSearchKeepsNoStaleLettersAcrossManyLists) {
  // The 24 lower-case Greek letters, used as the digits of the words below.
  const std::string greek = "αβγδεζηθικλμνξοπρστυφχψω";
  const std::vector<std::string> alphabet = Letters(greek);
  int next = 0;
  // 160 builds of 30 words each puts 4800 distinct words through one thread.
  for (int build = 0; build < 160; ++build) {
    std::vector<std::string> words;
    for (int i = 0; i < 30; ++i) {
      std::string w;
      // Writes next in base 24 as four letters, least significant first. For example, next = 25
      // gives 25 % 24 = 1, then 1 % 24 = 1, then 0 and 0, so the word is "ββαα". Because next
      // stays below 24^4, no two words are equal.
      for (int n = next++, k = 0; k < 4; ++k, n /= 24) w += alphabet[static_cast<size_t>(n % 24)];
      words.push_back(w);
    }
    ActivityState s;
    s.ActivityType = kSearchWords;
    Settings settings;
    settings.WSTotalCols = 14;
    settings.WSTotalRows = 10;
    Random random(static_cast<uint64_t>(build) + 1);
    ASSERT_TRUE(BuildWordSearch(s, ListOf(words), settings, random).Built);
    ASSERT_FALSE(s.Placements.empty());
    // A letter left over from an earlier list would make some placement read as no current word,
    // forwards or backwards.
    for (const Placement& p : s.Placements) {
      const std::string read = ReadPlacement(s, p);
      std::vector<std::string> letters = Letters(read);
      std::reverse(letters.begin(), letters.end());
      std::string backwards;
      for (const auto& c : letters) backwards += c;
      const bool isWord = std::any_of(
          s.ActivityWords.begin() + 1, s.ActivityWords.end(),
          [&](const std::string& w) { return w == read || w == backwards; });
      ASSERT_TRUE(isWord) << "build " << build << ": " << read;
    }
  }
}

TEST(Scripts, WordSearchFillComesFromTheScriptNotFromLatin) {
  // The fill must not betray the words, and must not be Latin consonants.
  struct Case {
    std::vector<std::string> words;
    std::string foreign;  // a letter that must never be drawn
    std::string expected;  // one that the alphabet holds beyond the words
  } cases[] = {
      {{"ΗΛΙΟΣ", "ΑΣΤΕΡΙ"}, "B", "Ω"},
      {{"СОЛНЦЕ", "ЛУНА"}, "C", "Ж"},
      {{"שמש", "ירח"}, "B", "ת"},
  };
  for (const auto& c : cases) {
    ActivityState s;
    // FillEmptyCells is called without a build. It only needs the words from index 1 and a key
    // whose cells are all marked empty.
    s.ActivityWords.assign(1, "");
    for (const auto& w : c.words) s.ActivityWords.push_back(w);
    Settings settings;
    settings.WSTotalCols = 20;
    settings.WSTotalRows = 20;
    // With every key cell empty, each of the 400 cells of the 20 by 20 grid gets a fill letter.
    for (auto& column : s.KeyGrid) column.fill(kEmptyCell);
    Random random(1);
    std::multiset<std::string> drawn;
    // Five rounds pool 2000 drawn cells in the multiset. The foreign letter must appear in none of
    // them, and the expected letter in at least one.
    for (int round = 0; round < 5; ++round) {
      FillEmptyCells(s, settings, random);
      for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) drawn.insert(s.StudentGrid[x][y].str());
    }
    EXPECT_EQ(drawn.count(c.foreign), 0u) << c.words[0];
    EXPECT_GT(drawn.count(c.expected), 0u) << c.words[0];
  }
}

TEST(Scripts, JapaneseAndMixedListsFillFromTheirOwnLetters) {
  // Neither list has one script: kana with kanji, and Greek with Latin. The fill must then draw
  // only from the words' own letters.
  const std::vector<std::vector<std::string>> lists = {
      {"ほし", "つき", "星空"},
      {"ΑΛΦΑ", "BETA"},  // Greek and Latin
  };
  for (const auto& words : lists) {
    ActivityState s;
    s.ActivityWords.assign(1, "");
    std::set<std::string> own;
    for (const auto& w : words) {
      s.ActivityWords.push_back(w);
      for (const auto& c : Letters(w)) own.insert(c);
    }
    Settings settings;
    settings.WSTotalCols = 10;
    settings.WSTotalRows = 10;
    for (auto& column : s.KeyGrid) column.fill(kEmptyCell);
    Random random(3);
    FillEmptyCells(s, settings, random);
    for (int x = 1; x <= 10; ++x)
      for (int y = 1; y <= 10; ++y)
        EXPECT_EQ(own.count(s.StudentGrid[x][y].str()), 1u) << s.StudentGrid[x][y].str();
  }
}

TEST(Scripts, CryptoCodesWithinEachScript) {
  // The nine script lists plus one list mixing Latin, Greek and Cyrillic words, ten seeds each.
  std::vector<std::vector<std::string>> lists;
  for (const ScriptList& l : Lists()) lists.push_back(l.words);
  lists.push_back({"alpha", "ΑΛΦΑ", "бета", "łódź"});  // scripts mixed
  for (const auto& words : lists) {
    SCOPED_TRACE(words[0]);
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      ActivityState s;
      s.ActivityWords.assign(1, "");
      s.ActivityClues.assign(1, "");
      for (const auto& w : words) {
        s.ActivityWords.push_back(w);
        s.ActivityClues.push_back("");
      }
      // Set by hand because MakeCryptoList is called directly, and it codes only words 1 to
      // WordsUsed.
      s.WordsUsed = static_cast<int>(words.size());
      Random random(seed);
      ASSERT_TRUE(MakeCryptoList(s, random));
      const std::vector<std::string> letters = Letters(s.CryptoLetters);
      const std::vector<std::string> code = Letters(s.CryptoCode);
      ASSERT_EQ(static_cast<int>(letters.size()), s.CryptoLetterCount);
      // The code is a permutation of the letters: same letters, same counts, different order.
      ASSERT_EQ(SortedLetters(s.CryptoCode), SortedLetters(s.CryptoLetters));
      std::map<std::string, std::string> plainOf;  // code letter -> plain letter
      for (size_t k = 0; k < letters.size(); ++k) {
        // A letter is only ever paired with a letter of its own script, even in the mixed list.
        EXPECT_EQ(DominantScript(letters[k]), DominantScript(code[k]))
            << letters[k] << " codes " << code[k];
        plainOf[letters[k]] = code[k];
      }
      for (int i = 1; i <= s.WordsUsed; ++i) {
        const std::vector<std::string> word = Letters(s.ActivityWords[i]);
        const std::vector<std::string> coded = Letters(s.ActivityClues[i]);
        // One cluster in, one cluster out, so the coded clue has as many letters as the word.
        ASSERT_EQ(coded.size(), word.size()) << s.ActivityWords[i];
        for (size_t k = 0; k < word.size(); ++k) EXPECT_EQ(plainOf[coded[k]], word[k]);
      }
    }
  }
}

// Each case gives the word, its upper-case prepared form, the cluster that starts a first-letter
// clue, the letter count, and one cluster of several bytes or code points that must survive
// juggling whole.
TEST(Scripts, LettersStayWholeInJugglesAndFirstLetterClues) {
  struct Case {
    std::string word;
    std::string prepared;   // upper case
    std::string firstLetter;
    int letters;
    std::string whole;      // a letter of more than one code point or byte
  } cases[] = {
      {"người", "NGƯỜI", "N", 5, "Ờ"},                     // Vietnamese, two marks
      {"ư\xCC\x80" "a", "ỪA", "Ừ", 2, "Ừ"},  // the same with a combining mark
      {"행성", "행성", "행", 2, "행"},                      // Hangul syllables
      {"किताब", "किताब", "कि", 3, "कि"},                    // a consonant with its vowel sign
      {"😀👍🏽x", "😀👍🏽X", "😀", 3, "👍🏽"},                // an emoji with its skin tone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    ActivityState s;
    s.ActivityWords = {"", c.word};
    s.WordsUsed = 1;
    Random random(4);
    ASSERT_TRUE(MakeJuggles(s, random));
    // NFC makes the case written with a separate combining mark compare equal to its precomposed
    // expected form.
    EXPECT_EQ(ToNfc(s.ActivityWords[1]).text, c.prepared);
    EXPECT_EQ(SortedLetters(s.ActivityExtra[1]), SortedLetters(s.ActivityWords[1]));
    // Finding the whole cluster as a substring of the juggle shows it was moved as one piece and
    // not split.
    EXPECT_NE(s.ActivityExtra[1].find(c.whole), std::string::npos) << s.ActivityExtra[1];

    // A first-letter clue list built straight from one prepared, placed word, with no grid.
    ActivityState w;
    w.ActivityType = kSearchFirstLetter;
    w.ActivityWords = {"", c.prepared};
    w.ActivityClues = {"", ""};
    w.PreparedCount = 1;
    w.WordPlaced = {false, true};
    w.WordsUsed = 1;
    BuildSearchClueList(w);
    ASSERT_EQ(w.ActivityExtra.size(), 2u);
    // The clue is the first cluster, one underscore per letter, and the count in parentheses. For
    // example, 행성 gives "행__ (2)".
    EXPECT_EQ(w.ActivityExtra[1], c.firstLetter +
                                      std::string(static_cast<size_t>(c.letters), '_') + " (" +
                                      std::to_string(c.letters) + ")");
  }
}

TEST(Scripts, HiddenPhraseTakesTheCaseOfItsScript) {
  ActivityState s;
  s.ActivityType = kSearchWords;
  s.PreparedWords = {"", "ΗΛΙΟΣ", "ΑΣΤΕΡΙ"};
  s.PreparedClues = {"", "", ""};
  s.PreparedCount = 2;
  Settings settings;
  settings.WSTotalCols = 12;
  settings.WSTotalRows = 8;
  // A lower-case Greek phrase with an accent and a blank, laid into a grid of upper-case Greek
  // words.
  settings.WSHidden = "γειά σου";
  Random random(2);
  BuildSearchGrid(s, settings, random);
  std::string text;
  // Read row by row, the way the phrase runs. The phrase must appear upper-cased, blank removed,
  // accent kept on the capital.
  for (int y = 1; y <= 8; ++y)
    for (int x = 1; x <= 12; ++x) text += s.KeyGrid[x][y].view();
  EXPECT_NE(text.find("ΓΕΙΆΣΟΥ"), std::string::npos) << text;
}

// A Windows-1252 list (here with accents, and the signs × and ß) gives the
// same grid, code and juggles for the same seed as the single-byte program
// did: these are its results.
TEST(SameAsAlways, LatinWordSearch) {
  // Lower-case words with Windows-1252 accents. The key holds them upper-cased, such as ÉCLIPSE.
  WordList list = ListOf({"planète", "orbit",   "galaxy",  "comète",  "astéroide",
                          "météore", "nebula",  "gravity", "satellite", "éclipse",
                          "telescope", "mercury", "venus",  "earth",   "mars",
                          "jupiter", "saturn",  "uranus",  "neptune", "pluto",
                          "sun",     "moon",    "star",    "cosmos",  "rocket"});
  ActivityState s;
  s.ActivityType = kSearchWords;
  Settings settings;
  settings.WSTotalCols = 20;
  settings.WSTotalRows = 15;
  settings.WSReverse = 1;
  settings.WSHidden = "Go, team!";
  // A seed whose grid holds every word: a grid that leaves words out now
  // has them placed by a further pass.
  Random random(20240602);
  ASSERT_TRUE(BuildWordSearch(s, list, settings, random).Built);
  EXPECT_EQ(s.WordsUsed, 25);
  // The build writes a start cell back into the settings; for this seed it is column 2, row 2.
  EXPECT_EQ(settings.WSStartCol, 2);
  EXPECT_EQ(settings.WSStartRow, 2);
  const std::vector<std::string> key = {
      "JÉ   V     NSG  Y   ",
      "UCTELESCOPEMARSORBIT",
      "PLO  NA OB LTAUTU   ",
      "IISM U RUSA UTNUC A ",
      "TPU ÈS LTXM RSALR SY",
      "ESN  TAMYH ON RPE T ",
      "RE EE EO    S U MIÉ ",
      "  RKP  O        V R ",
      "  COPT NETILLETAS O ",
      " O  ÉLU       R   I ",
      "R    TAN     G    D ",
      "      ÉNE  GOTEAM!E ",
      "       MÈ           ",
      "         T          ",
      "          E         ",
  };
  // The key with each blank cell replaced by a fill letter; every other cell matches the key.
  const std::vector<std::string> student = {
      "JÉPWRVKMJJTNSGTYYTJG",
      "UCTELESCOPEMARSORBIT",
      "PLOBBNAROBXLTAUTUCLG",
      "IISMSUXRUSAHUTNUCQAP",
      "TPUHÈSCLTXMHRSALRYSY",
      "ESNYCTAMYHBONLRPEHTX",
      "REVEEJEODZQVSQUPMIÉK",
      "HFRKPPQOCBYQPXWGVSRD",
      "BKCOPTSNETILLETASJOH",
      "MOKTÉLUPLRMHVDRBWKIC",
      "RPCSCTANXJSPXGRMWJDW",
      "WGWNBTÉNEMRGOTEAM!EF",
      "NNQBJCYMÈHKDXRVBKKDL",
      "PVVWJQBVHTNFSDWZPQYG",
      "WFRLKVCJTBEMLPCBYDPX",
  };
  for (int y = 1; y <= 15; ++y) {
    std::string k, t;
    for (int x = 1; x <= 20; ++x) {
      k += s.KeyGrid[x][y].view();
      t += s.StudentGrid[x][y].view();
    }
    EXPECT_EQ(k, key[static_cast<size_t>(y - 1)]) << "row " << y;
    EXPECT_EQ(t, student[static_cast<size_t>(y - 1)]) << "row " << y;
  }
  // Each entry is a direction code and the start and end cells as column and row. For example, "V
  // 2 1 2 7" reads down column 2: É C L I P S E. "B 9 6 14 1" runs up and to the right from column
  // 9, row 6, reading Y X A L A G, which is GALAXY backwards.
  const std::vector<std::string> placements = {
      "V 2 1 2 7", "U 2 2 7 7", "H 3 2 11 2", "U 6 2 10 6", "V 13 1 13 6",
      "B 9 6 14 1", "H 12 2 15 2", "H 16 2 20 2", "V 17 1 17 7", "V 16 2 16 6",
      "V 15 2 15 7", "V 6 1 6 5", "U 8 2 13 7", "B 7 6 12 1", "V 14 2 14 5",
      "V 1 1 1 7", "V 3 4 3 6", "U 3 6 9 12", "B 1 11 6 6", "B 14 11 20 5",
      "V 19 4 19 12", "V 8 6 8 9", "U 5 9 11 15", "H 9 9 17 9", "U 2 7 8 13",
  };
  ASSERT_EQ(s.Placements.size(), placements.size());
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = s.Placements[i];
    // Code is stored as a number and shown here as its character.
    EXPECT_EQ(std::string(1, static_cast<char>(p.Code)) + " " + std::to_string(p.StartCol) + " " +
                  std::to_string(p.StartRow) + " " + std::to_string(p.EndCol) + " " +
                  std::to_string(p.EndRow),
              placements[i]);
  }
  // The next draw after the build checks how many draws were used, not only what came out of them.
  EXPECT_EQ(random.Uniform(1, 1000000), 817225) << "the same number of draws";
}

TEST(SameAsAlways, LatinCryptoAndJuggles) {
  ActivityState c;
  // The words mix digits, a hyphen, an apostrophe, blanks, ß, × and Þ. Only letters and × reach
  // CryptoLetters, which has 18 entries. ß stays one letter, so STRAßE codes to six.
  c.ActivityWords = {"", "été-2 o'k", "déjà vu", "straße", "Æsop × Þ"};
  c.ActivityClues.assign(5, "");
  c.WordsUsed = 4;
  Random rc(99);
  ASSERT_TRUE(MakeCryptoList(c, rc));
  EXPECT_EQ(c.CryptoLetters, "ADEJKOPRSTUVÀÆÉ×Þß");
  EXPECT_EQ(c.CryptoCode, "VARKÆJÉÞSTÀßDUPE×O");
  EXPECT_EQ(c.CryptoLetterCount, 18);
  // In the first clue each É shows as P, and the hyphen, the digit, the blank and the apostrophe
  // all become blanks. That is why "ÉTÉ-2 O'K" gives "PTP   ß J", nine characters long.
  EXPECT_EQ(c.ActivityClues,
            (std::vector<std::string>{"", "PTP   ß J", "ÀPOU AÆ", "STEDV×", "KSßÉ Þ R"}));

  // Juggles as always, but a blank keeps its place (DÉJÀ VU once gave
  // "ÀVJDÉU ", losing the blank at the end), which draws one letter less.
  ActivityState j;
  j.ActivityWords = {"", "déjà vu", "photosynthesis", "æon"};
  j.WordsUsed = 3;
  Random rj(5);
  ASSERT_TRUE(MakeJuggles(j, rj));
  EXPECT_EQ(j.ActivityExtra,
            (std::vector<std::string>{"", "JVUÉ ÀD", "TSHPSNESTOYHOI", "OÆN"}));
  // Pins the number of draws each builder used.
  EXPECT_EQ(rc.Uniform(1, 1000000), 268218);
  EXPECT_EQ(rj.Uniform(1, 1000000), 138766);
}

}  // namespace
}  // namespace lexi
