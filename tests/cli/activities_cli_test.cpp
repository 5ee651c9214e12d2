// The activity commands of lexiforge-cli: text, export and print, their
// files, their messages and exit codes, and byte-for-byte repeatability.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;

using lexi::cli_testing::Result;
using lexi::cli_testing::Slurp;
using lexi::cli_testing::Spill;

// Splits on '\n' only, so a '\r' stays on its line. A trailing newline adds no empty last entry,
// and empty text yields no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Width and height of a BMP file.
std::pair<int, int> BmpSize(const std::string& bytes) {
  // A BMP header stores width and height as little-endian 32-bit values at byte offsets 18 and 22.
  // Anything shorter than 26 bytes or not starting with "BM" gives {0, 0}.
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {0, 0};
  // Each byte is cast to unsigned char before shifting, so bytes of 0x80 and above do not
  // sign-extend into the higher bits.
  const auto le = [&](size_t at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                            static_cast<unsigned char>(bytes[at + 1]) << 8 |
                            static_cast<unsigned char>(bytes[at + 2]) << 16 |
                            static_cast<unsigned char>(bytes[at + 3]) << 24);
  };
  // The height is taken as an absolute value because BMP uses a negative height for top-down rows.
  return {le(18), std::abs(le(22))};
}

// Counts page objects by their "/Type /Page" entries. The `[^s]` keeps out the "/Type /Pages" tree
// node, which otherwise matches as a prefix.
int PdfPages(const std::string& bytes) {
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                        std::sregex_iterator()));
}

class CliActivities : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so parallel test processes and
    // separate tests never share files.
    dir_ = fs::temp_directory_path() /
           ("lexi_cli_act_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier, interrupted run left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    for (const char* out : {"out", "a", "b"}) fs::create_directories(dir_ / out);
    // The user's own settings are never read by these tests.
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    // The list is a topic line followed by 26 word,clue lines with CRLF endings. Each clue
    // contains "clue for <word> number <n>", so tests can tell from a clue which word it belongs
    // to.
    std::string list = "Animals,Farm and zoo\r\n";
    const char* words[] = {"cat",   "dog",   "cow",    "horse", "sheep", "goat",  "duck",
                           "goose", "hen",   "pig",    "llama", "camel", "zebra", "lion",
                           "tiger", "bear",  "wolf",   "fox",   "otter", "seal",  "whale",
                           "shark", "eagle", "parrot", "mouse", "rabbit"};
    int n = 0;
    for (const char* w : words) {
      list += std::string(w) + ",\"clue for " + w + " number " + std::to_string(++n) + "\"\r\n";
    }
    Spill(In("animals.wlc"), list);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every run uses dir_ as its base, so the environment and files set up here are the ones the
  // command sees.
  Result Run(const std::vector<std::string>& args) { return lexi::cli_testing::RunCli(dir_, args); }
  std::string In(const std::string& name) const { return (dir_ / name).string(); }
  // Runs a seeded JSON export with the extra arguments appended. Standard output must be exactly
  // one line naming the written file, and that file is parsed. Any other number of lines returns
  // an empty json value, so the caller's next assertion fails instead of crashing.
  nlohmann::json Json(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"export", In("animals.wlc"), "--format", "json",
                                     "--output", In("out/act"), "--seed", "5"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Result r = Run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    const auto lines = Lines(r.out);
    if (lines.size() != 1) return {};
    return nlohmann::json::parse(Slurp(lines[0]));
  }

  fs::path dir_;
};

// One seed must give identical text for "matching" and for its number "10", and a different seed
// must give different text. The CRLF input must not leak '\r' into the output.
TEST_F(CliActivities, TextIsTheTextFormAndRepeatsWithTheSeed) {
  const Result a = Run({"text", In("animals.wlc"), "--activity", "matching", "--seed", "9"});
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_TRUE(a.err.empty()) << a.err;
  EXPECT_EQ(a.out.rfind("Science - Matching Quiz", 0), 0u) << a.out;
  EXPECT_NE(a.out.find("\nAnimals "), std::string::npos) << "the topic line";
  EXPECT_EQ(a.out.find('\r'), std::string::npos);
  EXPECT_EQ(Run({"text", In("animals.wlc"), "--activity", "10", "--seed", "9"}).out, a.out);
  EXPECT_NE(Run({"text", In("animals.wlc"), "--activity", "matching", "--seed", "10"}).out, a.out);

  // The teacher form shows the answers.
  const Result key =
      Run({"text", In("animals.wlc"), "--activity", "fill-in", "--form", "teacher", "--seed", "9"});
  // "rabbit" is the last word of the list, and it must appear in the teacher form's answers.
  ASSERT_EQ(key.code, 0) << key.err;
  EXPECT_NE(key.out.find("rabbit"), std::string::npos);
}

TEST_F(CliActivities, SetAndSettingsFilesChangeOneRunOnly) {
  // The settings file changes the heading and the form, and --set then overrides the heading and
  // line width for this run only; the file's bytes are compared afterwards to show nothing was
  // written back.
  Spill(In("mine.ini"), "[Heading]\r\nTopLeft=Biology\r\n[Activity]\r\nWhichForm=2\r\n");
  const std::string before = Slurp(In("mine.ini"));
  Result r = Run({"text", In("animals.wlc"), "--activity", "juggle", "--settings", In("mine.ini"),
                  "--seed", "1", "--set", "TopLeft=G\xC3\xA9ographie", "--set", "TextLine=40"});
  ASSERT_EQ(r.code, 0) << r.err;
  // At 40 characters the right text splits the left one, as the text form does.
  EXPECT_EQ(r.out.rfind("G\xC3\xA9ograph_", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nChange the order of the letters to find\nthe original word."),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("CAMEL"), std::string::npos) << "WhichForm=2 from the file";
  EXPECT_EQ(Slurp(In("mine.ini")), before);

  // Without --settings the user's own file is read, never written.
  Spill(In("config/Orvane/ORVANE.INI"), "[Heading]\r\nTopLeft=Zoology\r\n");
  r = Run({"text", In("animals.wlc"), "--activity", "crypto", "--seed", "1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Zoology - Crypto List", 0), 0u) << r.out;
  EXPECT_EQ(Slurp(In("config/Orvane/ORVANE.INI")), "[Heading]\r\nTopLeft=Zoology\r\n");
}

// Each case gives the expected exit code and a piece of the message. Usage mistakes (an unknown
// activity, a missing or bad option, a bad setting or extension) give 2; failures of files,
// content, format or printer give 1.
TEST_F(CliActivities, BadInputGivesOneMessageAndAnExitCode) {
  // Three words, fewer than the 24 that bingo and the 4 that multiple choice need, according to
  // the expected messages.
  Spill(In("few.wlc"), "Few\r\na,one\r\nb,two\r\nc,three\r\n");
  const struct {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {{"text", In("absent.wlc"), "--activity", "bingo"}, 1, "No such file or directory"},
      {{"text", In("animals.wlc"), "--activity", "sudoku"}, 2, "unknown activity 'sudoku'"},
      {{"text", In("animals.wlc"), "--activity", "5"}, 2, "unknown activity '5'"},
      {{"text", In("animals.wlc")}, 2, "--activity is required"},
      {{"text", In("animals.wlc"), "--activity", "crypto", "--set", "Nonsense=1"}, 2,
       "Unknown setting"},
      {{"text", In("animals.wlc"), "--activity", "crypto", "--set", "ActCrypto=many"}, 2,
       "whole number"},
      {{"text", In("animals.wlc"), "--activity", "crypto", "--set", "TopLeft=caf\xE9"}, 2,
       "not valid UTF-8"},
      {{"text", In("animals.wlc"), "--activity", "crypto", "--form", "parent"}, 2, "--form"},
      {{"text", In("animals.wlc"), "--activity", "crypto", "--settings", In("none.ini")}, 1,
       "No such file or directory"},
      // The message's second line says how many words are needed and given.
      {{"text", In("few.wlc"), "--activity", "bingo"}, 1,
       "Error - Not Enough Words\nBingo needs at least 24 words; the word list has 3."},
      {{"text", In("few.wlc"), "--activity", "multiple-choice"}, 1,
       "Error - Not Enough Words\nMultiple Choice needs at least 4 words; the word list has 3."},
      {{"text", In("animals.wlc"), "--activity", "bingo"}, 1,
       "Bingo Cards can not be saved as a text file."},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--format", "gif", "--output",
        In("x")},
       2, "Unrecognized file type extension."},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--output", In("list.jpeg")}, 2,
       "Unrecognized file type extension."},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--format", "pdf"}, 2, "--output"},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--format", "txt", "--forms", "2",
        "--output", In("x")},
       2, "--forms"},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--format", "pdf", "--output",
        In("missing/dir/x")},
       1, "No such file or directory"},
      {{"export", In("animals.wlc"), "--activity", "crypto", "--format", "json", "--output",
        In("missing/dir/x")},
       1, "No such file or directory"},
      {{"export", In("animals.wlc"), "--activity", "flash", "--format", "txt", "--output", In("x")},
       1, "Flash Cards can not be saved as a text file."},
      {{"export", In("animals.wlc"), "--activity", "magic", "--format", "gift", "--output",
        In("x")},
       1, "Magic Squares can not be saved as a GIFT quiz"},
      {{"export", In("animals.wlc"), "--word-list", "--format", "moodle-xml", "--output",
        In("x")},
       2, "pdf, bmp or jpg"},
      {{"print", In("animals.wlc"), "--activity", "crypto", "--printer", "no-such-queue"}, 1,
       "The printer \"no-such-queue\" is not available."},
  };
  for (const auto& c : cases) {
    const Result r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // One message; usage errors may add the pointer to --help.
    std::vector<std::string> lines = Lines(r.err);
    // The "Run '..." pointer to help is dropped before counting, so a one-line message must leave
    // exactly one line and the two-line word-count messages exactly two.
    std::erase_if(lines, [](const std::string& l) { return l.rfind("Run '", 0) == 0; });
    EXPECT_EQ(lines.size(), Lines(c.message).size()) << r.err;
    // A failed run must print nothing on standard output, where successful runs list the written
    // files.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // No file may be left under the name the failed flash-card export to "x" would have used.
  EXPECT_FALSE(fs::exists(In("x-FC-S.txt")));
}

// The WSTotalRows and WSTotalCols settings give both grids 12 rows of 15 letters. Each placement's
// cells must spell its letters in both the key and the student grid.
TEST_F(CliActivities, JsonOfAWordSearchHoldsBothGridsAndEveryPlacement) {
  const auto doc = Json({"--activity", "search-clues", "--set", "WSTotalCols=15", "--set",
                         "WSTotalRows=12", "--form", "teacher"});
  ASSERT_TRUE(doc.is_object());
  EXPECT_EQ(doc["type"], 13);
  EXPECT_EQ(doc["typeName"], "Word Search With Clues");
  EXPECT_EQ(doc["form"], "teacher");
  EXPECT_EQ(doc["seed"], 5);
  EXPECT_EQ(doc["heading"]["left"], "Science - Word Search");
  const auto& grid = doc["grid"];
  ASSERT_EQ(grid["key"].size(), 12u);
  ASSERT_EQ(grid["student"].size(), 12u);
  EXPECT_EQ(grid["key"][0].get<std::string>().size(), 15u);
  const int words = doc["wordsUsed"];
  ASSERT_GT(words, 0);
  ASSERT_EQ(doc["placements"].size(), static_cast<size_t>(words));
  ASSERT_EQ(doc["clues"].size(), static_cast<size_t>(words));
  for (const auto& p : doc["placements"]) {
    const std::string letters = p["letters"];
    ASSERT_EQ(p["cells"].size(), letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
      const int c = p["cells"][i][0], r = p["cells"][i][1];
      // Cells are [column, row] pairs counted from 1, so both are reduced by one to index the row
      // string and the character in it.
      EXPECT_EQ(grid["key"][r - 1].get<std::string>()[static_cast<size_t>(c - 1)], letters[i]);
      EXPECT_EQ(grid["student"][r - 1].get<std::string>()[static_cast<size_t>(c - 1)], letters[i]);
    }
    // The direction must be one of the single letters H, V, U or B.
    EXPECT_NE(std::string("HVUB").find(p["direction"].get<std::string>()), std::string::npos);
  }
  for (const auto& row : grid["student"]) {
    EXPECT_EQ(row.get<std::string>().find(' '), std::string::npos) << "consonants fill the rest";
  }
}

// Letters longer than a grid cell holds (an emoji family, a Devanagari
// conjunct, 18 bytes each) once crashed the grid build. The words a grid
// cannot hold are named in the JSON and in one warning line; the export
// still succeeds.
TEST_F(CliActivities, WordsAGridCannotHoldAreReportedNotFatal) {
  // Each of five seeds must give the same result: two words placed, exit code 0, and the unplaced
  // words reported rather than failing the export.
  const std::string list = std::string(LEXI_TEST_DATA_DIR) + "/long-grapheme-clusters.wlc";
  for (const char* seed : {"1", "2", "3", "4", "5"}) {
    const Result r = Run({"export", list, "--activity", "search-words", "--format", "json",
                          "--output", In("out/long"), "--seed", seed, "--set", "WSTotalCols=12",
                          "--set", "WSTotalRows=10"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto doc = nlohmann::json::parse(Slurp(r.out.substr(0, r.out.find('\n'))));
    EXPECT_EQ(doc["wordsUsed"], 2);
    // notPlaced keeps this order, with a reason for each word: one word is too long for 12
    // columns, and the two others each hold a letter too long for a grid cell.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"word": "FAMILY\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67",
         "reason": "a letter too long for a grid cell"},
        {"word": "PHOTOSYNTHESIS", "reason": "longer than 12 columns"},
        {"word": "\u0938\u094d\u0928\u094d\u0926\u0940\u0915\u093e",
         "reason": "a letter too long for a grid cell"}])");
    EXPECT_EQ(doc["notPlaced"], expected);
    // Exactly one newline on standard error means the warning is a single line that names the
    // counts and each unplaced word.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("warning: 2 of 5 words placed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("PHOTOSYNTHESIS (longer than 12 columns)"), std::string::npos) << r.err;
  }
}

TEST_F(CliActivities, JsonOfListActivitiesAndCards) {
  // BingoPage=2 gives two cards numbered from 1. Each card is a 5 by 5 grid with "FREE SPACE" at
  // the centre, row 2 and column 2 counted from 0, and the two cards must differ.
  auto doc = Json({"--activity", "bingo", "--set", "BingoPage=2"});
  ASSERT_EQ(doc["cards"].size(), 2u);
  EXPECT_EQ(doc["cards"][0]["number"], 1);
  EXPECT_EQ(doc["cards"][1]["number"], 2);
  ASSERT_EQ(doc["cards"][0]["cells"].size(), 5u);
  EXPECT_EQ(doc["cards"][0]["cells"][2][2], "FREE SPACE");
  EXPECT_NE(doc["cards"][0]["cells"], doc["cards"][1]["cells"]);

  // Sorting both strings shows that the code uses the same letters as the list of letters, each as
  // often.
  doc = Json({"--activity", "crypto", "--set", "ActCrypto=6"});
  ASSERT_EQ(doc["items"].size(), 6u);
  std::string letters = doc["letters"], code = doc["code"];
  std::sort(letters.begin(), letters.end());
  std::sort(code.begin(), code.end());
  EXPECT_EQ(letters, code) << "the code is a permutation of the letters";

  // With ActMatch=8 and ActExtra=2 there are 8 words and 10 clues. An answer letter indexes the
  // clues from 'A', so an answer "C" means clues[2]. The trailing space in the search keeps one
  // word from matching the clue of a longer word that starts with it.
  doc = Json({"--activity", "matching", "--set", "ActMatch=8", "--set", "ActExtra=2"});
  ASSERT_EQ(doc["words"].size(), 8u);
  ASSERT_EQ(doc["clues"].size(), 10u);
  for (const auto& w : doc["words"]) {
    const std::string answer = w["answer"];
    const auto& clue = doc["clues"][static_cast<size_t>(answer[0] - 'A')]["clue"];
    EXPECT_NE(clue.get<std::string>().find("clue for " + w["word"].get<std::string>() + " "),
              std::string::npos);
  }

  // A 3 by 3 square must hold each number from 1 to 9 exactly once, which sorting and comparing
  // shows.
  doc = Json({"--activity", "magic", "--set", "MagicSize=3"});
  ASSERT_EQ(doc["answers"].size(), 3u);
  std::vector<int> numbers;
  for (const auto& row : doc["answers"]) {
    for (const auto& n : row) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(doc["choices"].size(), 9u);

  // Each question's position must stay within 1 to 4.
  doc = Json({"--activity", "multiple-choice", "--set", "ActMult=4"});
  ASSERT_EQ(doc["questions"].size(), 4u);
  for (const auto& q : doc["questions"]) {
    EXPECT_GE(q["position"].get<int>(), 1);
    EXPECT_LE(q["position"].get<int>(), 4);
  }

  // Sorting both spellings shows the juggled word is an anagram of the word.
  doc = Json({"--activity", "juggle", "--set", "ActJuggle=3"});
  ASSERT_EQ(doc["items"].size(), 3u);
  std::string word = doc["items"][0]["word"], juggled = doc["items"][0]["juggled"];
  std::sort(word.begin(), word.end());
  std::sort(juggled.begin(), juggled.end());
  EXPECT_EQ(word, juggled);
}

// The activity code and form letter go before the extension: "Unit 4.txt" becomes "Unit
// 4-CR-S.txt", and the text file uses CRLF line ends.
TEST_F(CliActivities, ExportNamesFilesAsTheProgramDoes) {
  Result r = Run({"export", In("animals.wlc"), "--activity", "crypto", "--format", "txt",
                  "--output", In("out/Unit 4.txt"), "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/Unit 4-CR-S.txt") + "\n");
  EXPECT_NE(Slurp(In("out/Unit 4-CR-S.txt")).find("\r\n"), std::string::npos);

  // The quiz formats by name or by PATH's extension, ".gift.txt" whole.
  r = Run({"export", In("animals.wlc"), "--activity", "matching", "--output",
           In("out/Unit 4.gift.txt"), "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/Unit 4-MA-S.gift.txt") + "\n");
  EXPECT_NE(Slurp(In("out/Unit 4-MA-S.gift.txt")).find("$CATEGORY: Lexiforge/"), std::string::npos);
  r = Run({"export", In("animals.wlc"), "--activity", "fill-in", "--format", "moodle-xml",
           "--output", In("out/quiz"), "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/quiz-FL-S.xml") + "\n");

  // An upper-case ".JPG" in the path selects JPEG, and the written name uses ".jpg".
  r = Run({"export", In("animals.wlc"), "--activity", "crypto", "--output", In("out/Unit 4.JPG"),
           "--set", "ActCrypto=5", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/Unit 4-CR-S.jpg") + "\n");

  // With three sets the files are numbered -BN-1 to -BN-3, one per card, and two cards must not be
  // identical.
  r = Run({"export", In("animals.wlc"), "--activity", "bingo", "--format", "bmp", "--output",
           In("out/cards"), "--forms", "3", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{In("out/cards-BN-1.bmp"),
                                                    In("out/cards-BN-2.bmp"),
                                                    In("out/cards-BN-3.bmp")}));
  EXPECT_EQ(BmpSize(Slurp(In("out/cards-BN-1.bmp"))), (std::pair<int, int>{546, 707}));
  EXPECT_NE(Slurp(In("out/cards-BN-1.bmp")), Slurp(In("out/cards-BN-2.bmp")));

  // With both forms, the student and teacher files alternate for each set (S1, T1, S2, T2), and
  // --width sets the bitmap's width in pixels.
  r = Run({"export", In("animals.wlc"), "--activity", "search-words", "--format", "bmp",
           "--output", In("out/ws"), "--forms", "2", "--form", "both", "--width", "800",
           "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out),
            (std::vector<std::string>{In("out/ws-SW-S1.bmp"), In("out/ws-SW-T1.bmp"),
                                      In("out/ws-SW-S2.bmp"), In("out/ws-SW-T2.bmp")}));
  EXPECT_EQ(BmpSize(Slurp(In("out/ws-SW-T2.bmp"))).first, 800);

  // Both forms go into one PDF, so its page count must be even.
  r = Run({"export", In("animals.wlc"), "--activity", "matching", "--format", "pdf", "--output",
           In("out/notes"), "--form", "both", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/notes-MA.pdf") + "\n");
  const std::string pdf = Slurp(In("out/notes-MA.pdf"));
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPages(pdf) % 2, 0) << "student pages, then as many teacher pages";
}

TEST_F(CliActivities, WebPagesOneAFormAndOneABingoCard) {
  // Two sets with both forms give one student page per card and one teacher page. The teacher page
  // holds the list of calls and card number 2 as well.
  Result r = Run({"export", In("animals.wlc"), "--activity", "bingo", "--format", "html",
                  "--output", In("out/cards"), "--forms", "2", "--form", "both", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  // One card a page by default, two with BingoPage=2.
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{In("out/cards-BN-S1.html"),
                                                    In("out/cards-BN-S2.html"),
                                                    In("out/cards-BN-T.html")}));
  EXPECT_NE(Slurp(In("out/cards-BN-S2.html")).find("\"card\":{\"number\":2,"), std::string::npos);
  const std::string caller = Slurp(In("out/cards-BN-T.html"));
  EXPECT_NE(caller.find("\"calls\":[{\"word\":"), std::string::npos);
  EXPECT_NE(caller.find("{\"number\":2,"), std::string::npos) << "the caller knows every card";
  // With BingoPage=2, two sets and only the student form, four files are listed, and the fourth
  // page holds card number 4.
  r = Run({"export", In("animals.wlc"), "--activity", "bingo", "--format", "html", "--output",
           In("out/two"), "--forms", "2", "--set", "BingoPage=2", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 4u) << r.out;
  EXPECT_NE(Slurp(In("out/two-BN-S4.html")).find("\"card\":{\"number\":4,"), std::string::npos);

  r = Run({"export", In("animals.wlc"), "--activity", "fill-in", "--output", In("out/quiz.html"),
           "--set", "HtmlShowSolution=0", "--set", "HtmlIgnoreAccents=1", "--seed", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/quiz-FL-S.html") + "\n");
  const std::string page = Slurp(In("out/quiz-FL-S.html"));
  // The 0 and 1 settings appear in the page's data as JSON false and true, in this order.
  EXPECT_NE(page.find("\"showSolution\":false,\"ignoreAccents\":true"), std::string::npos);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en-US\" dir=\"ltr\">", 0), 0u);

  // A value other than 0 or 1 is a usage error, code 2.
  r = Run({"export", In("animals.wlc"), "--activity", "fill-in", "--format", "html", "--output",
           In("out/quiz"), "--set", "HtmlShowSolution=perhaps"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("HtmlShowSolution takes 0 or 1"), std::string::npos) << r.err;
}

TEST_F(CliActivities, AnImageExportThatFailsPartWayKeepsEveryOldPage) {
  // Bingo as BMP with three sets, where the third page's file cannot be
  // replaced: pages 1 and 2 used to be new beside an old page 3.
  Spill(In("out/cards-BN-1.bmp"), "old 1");
  Spill(In("out/cards-BN-2.bmp"), "old 2");
  // A folder with page 3's name makes replacing that page fail with "Is a directory".
  fs::create_directories(In("out/cards-BN-3.bmp"));
  const Result r = Run({"export", In("animals.wlc"), "--activity", "bingo", "--format", "bmp",
                        "--output", In("out/cards"), "--forms", "3", "--seed", "2"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "No page was saved: " + In("out/cards-BN-3.bmp") + ": Is a directory\n");
  EXPECT_EQ(Slurp(In("out/cards-BN-1.bmp")), "old 1");
  EXPECT_EQ(Slurp(In("out/cards-BN-2.bmp")), "old 2");
  // Three entries (the two old pages and the folder) show that no new page and no temporary file
  // remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "out"), fs::directory_iterator()), 3);
}

TEST_F(CliActivities, TheSameSeedGivesTheSameBytes) {
  // Each format is exported twice with seed 77 and both forms, into folders a and b. The listed
  // files are compared byte for byte, in order.
  for (const char* format : {"txt", "json", "bmp", "jpg", "pdf"}) {
    std::vector<std::string> first;
    for (const char* run : {"a", "b"}) {
      const Result r = Run({"export", In("animals.wlc"), "--activity", "search-first-letter",
                            "--format", format, "--output", In(std::string(run) + "/s"),
                            "--seed", "77", "--form", "both"});
      ASSERT_EQ(r.code, 0) << r.err;
      const auto names = Lines(r.out);
      ASSERT_FALSE(names.empty());
      // The first run only records its file names; the second must list as many files, and each
      // file must match its counterpart.
      if (first.empty()) {
        first = names;
        continue;
      }
      ASSERT_EQ(names.size(), first.size()) << format;
      for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(Slurp(names[i]), Slurp(first[i])) << names[i];
      }
    }
  }
}

// How many times files were renamed into place in a folder while `run` ran,
// by name: a file written once is moved into place once.
std::map<std::string, int> MovesInto(const fs::path& folder, const std::function<void()>& run) {
  // The watch is added before `run`, so every move made during the run is queued. The descriptor
  // is non-blocking, so the read loop stops once the queue is empty.
  std::map<std::string, int> moves;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // With the moves out of the temporary names watched too, two moves into
  // the same name are not merged into one event.
  if (fd < 0 || ::inotify_add_watch(fd, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0) {
    ADD_FAILURE() << "inotify: " << std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return moves;
  }
  run();
  // The buffer is aligned for inotify_event. Each record is the fixed header followed by `len`
  // bytes of name, which is how the loop steps from one record to the next.
  alignas(inotify_event) char buffer[65536];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // Only moves into the folder under a name are counted; moves out of the temporary names are
      // watched but not counted.
      if (event->len > 0 && (event->mask & IN_MOVED_TO) != 0) ++moves[event->name];
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(fd);
  return moves;
}

// A seeded PDF gets its fixed date before it is written: one write, never
// a first file with the clock's date that a kill could leave.
TEST_F(CliActivities, ASeededPdfIsWrittenOnceWithTheFixedDate) {
  // An activity PDF and a word-list PDF, both seeded. The moves map must hold exactly one move
  // into the final name and nothing else, and the file must carry the fixed creation date checked
  // below.
  const struct {
    std::vector<std::string> args;
    const char* file;
  } cases[] = {
      {{"--activity", "matching", "--output", In("out/notes")}, "notes-MA.pdf"},
      {{"--word-list", "--output", In("out/list")}, "list-WL.pdf"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"export", In("animals.wlc"), "--format", "pdf", "--seed", "3"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Result r;
    const auto moves = MovesInto(dir_ / "out", [&] { r = Run(args); });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(moves, (std::map<std::string, int>{{c.file, 1}})) << c.file;
    EXPECT_NE(Slurp(dir_ / "out" / c.file).find("/CreationDate (D:20000101000000"),
              std::string::npos)
        << c.file;
  }
}

TEST_F(CliActivities, WordListPages) {
  // A word list can go to PDF, as one file named with "-WL", or to BMP pages. Asking for text, or
  // combining --word-list with --activity, is a usage error, code 2.
  Result r = Run({"export", In("animals.wlc"), "--word-list", "--format", "pdf", "--output",
                  In("out/list")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("out/list-WL.pdf") + "\n");
  EXPECT_GE(PdfPages(Slurp(In("out/list-WL.pdf"))), 1);

  r = Run({"export", In("animals.wlc"), "--word-list", "--format", "bmp", "--output",
           In("out/list")});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_FALSE(Lines(r.out).empty());
  EXPECT_EQ(BmpSize(Slurp(Lines(r.out)[0])), (std::pair<int, int>{546, 707}));

  r = Run({"export", In("animals.wlc"), "--word-list", "--format", "txt", "--output",
           In("out/list")});
  EXPECT_EQ(r.code, 2);
  r = Run({"export", In("animals.wlc"), "--word-list", "--activity", "crypto", "--format", "pdf",
           "--output", In("out/list")});
  EXPECT_EQ(r.code, 2);
}

// Where a PDF's words end, from pdftotext -bbox: page, text and the bottom
// of the word's box in inches. Nothing when the tool is not installed.
struct PdfWord {
  // Pages are counted from 1 in document order.
  int page = 0;
  std::string text;
  // In inches from the top of the page, taken from the word box's yMax in points divided by 72.
  double bottom = 0;
};

std::vector<PdfWord> PdfWords(const fs::path& pdf, const fs::path& html) {
  const std::string cmd = "pdftotext -bbox " + lexi::cli_testing::Quote(pdf.string()) + " " +
                          lexi::cli_testing::Quote(html.string()) + " 2>/dev/null";
  // The tool's errors go to /dev/null. A nonzero exit gives an empty list, which the caller's
  // assertion turns into a failure.
  if (std::system(cmd.c_str()) != 0) return {};
  const std::string text = Slurp(html);
  const std::regex word(
      R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  size_t at = 0;
  // Walks the <page> elements in order, numbering them from 1, and matches words only inside the
  // current page's body.
  for (size_t next = text.find("<page ", at); next != std::string::npos;
       next = text.find("<page ", at)) {
    ++page;
    const size_t end = text.find("</page>", next);
    const std::string body = text.substr(next, end - next);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), word);
         it != std::sregex_iterator(); ++it) {
      // Example: a yMax of 756 points is 10.5 inches, the highest bottom the test below allows.
      words.push_back({page, (*it)[2].str(), std::stod((*it)[1].str()) / 72});
    }
    // The next search for a page starts at this page's closing tag.
    at = end;
  }
  return words;
}

// Long clues (up to 118 characters) in large type: every question reaches
// the PDF, once, and no text comes below the bottom margin at 10.5 inches.
TEST_F(CliActivities, LongCluesLoseNoQuestionAndStayAboveTheBottomMargin) {
  // Skips the test when pdftotext does not run, since every check below depends on its output.
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is missing";
  struct Case {
    const char* activity;
    const char* size;  // MatchFontSize or MultFontSize
    const char* seed;
    const char* pdf;
  };
  // Each activity runs at a larger font with the question counts set to 50. A PDF of at least two
  // pages, with "1." to "50." found once each, shows that no question was dropped or repeated when
  // pages broke.
  for (const Case& c : {
           Case{"fill-in", "MatchFontSize=20", "11", "long-FL.pdf"},
           Case{"matching", "MatchFontSize=22", "3", "long-MA.pdf"},
           Case{"multiple-choice", "MultFontSize=16", "5", "long-MC.pdf"},
       }) {
    const Result r = Run({"export",     std::string(LEXI_TEST_DATA_DIR) + "/long-clues.wlc",
                          "--activity", c.activity,
                          "--format",   "pdf",
                          "--output",   In("out/long"),
                          "--seed",     c.seed,
                          "--form",     "teacher",
                          "--set",      c.size,
                          "--set",      "ActBlank=50",
                          "--set",      "ActMatch=50",
                          "--set",      "ActMult=50"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto words = PdfWords(In(std::string("out/") + c.pdf), In("out/words.html"));
    ASSERT_FALSE(words.empty()) << c.activity;
    std::map<int, int> numbers;
    int pages = 0;
    for (const PdfWord& w : words) {
      pages = std::max(pages, w.page);
      EXPECT_LE(w.bottom, 10.5) << c.activity << " page " << w.page << ": " << w.text;
      // Words made of digits and a dot are taken as question numbers; a number never seen stays at
      // 0 in the map and fails the count check.
      if (std::regex_match(w.text, std::regex(R"(\d+\.)"))) ++numbers[std::stoi(w.text)];
    }
    EXPECT_GE(pages, 2) << c.activity;
    for (int j = 1; j <= 50; ++j) EXPECT_EQ(numbers[j], 1) << c.activity << " question " << j;
  }
}

}  // namespace
