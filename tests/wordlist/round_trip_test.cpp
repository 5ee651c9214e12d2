// Every list Save writes reads back as the list stands after the save, in
// every format Save writes, or the save is refused with a message and
// nothing is written. Nothing in between.
#include <gtest/gtest.h>

#include <random>

#include "test_support.h"
#include "wordlist/file_commands.h"
#include "text/file_io.h"
#include "text/unicode_text.h"
#include "wordlist/word_list_files.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;
using testing::MakeList;
using testing::Rows;
using testing::RowsOf;
using testing::ScriptedUi;
using testing::TempFolder;

// Save turns a .csv name into a legacy .WL file, so these three extensions cover both written
// formats and the name mapping.
constexpr const char* kFormats[] = {".wlc", ".wl", ".csv"};

// Counts the entries directly inside the folder, so a refused save can be shown to have written
// nothing.
size_t FilesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Saves the list as the window does and opens what was written. Returns a
// description of the first difference, or "".
std::string SaveAndReopen(WordList list, const std::string& ext) {
  TempFolder dir;
  WordGrid grid;
  ScriptedUi ui;
  ShowWordList(list, grid);
  // The list is a copy that Save commits and tidies, so the checks below compare against it as it
  // stands after the save. {} means there is no default folder.
  const FileCommandOutcome saved = SaveWordList(list, grid, ui, dir / ("list" + ext), {});
  if (!saved.ok) {
    // A refusal passes only when it comes with a message and leaves the folder empty.
    if (saved.messages.empty()) return "refused without a message";
    if (FilesIn(dir.path()) != 0) return "refused, but a file was written";
    return {};
  }
  WordList back;
  WordGrid backGrid;
  const FileCommandOutcome opened = OpenWordList(back, backGrid, ui, saved.written, {});
  if (!opened.ok) return "the saved file does not open: " + opened.messages.at(0).text;
  // Any message on reopening, such as a report of unmappable characters, counts as a difference.
  if (!opened.messages.empty()) return "reopening says: " + opened.messages[0].text;
  if (RowsOf(back) != RowsOf(list)) return "the rows differ";
  if (back.Topic != list.Topic) return "the topic differs: " + back.Topic;
  if (back.ExtraInfo != list.ExtraInfo) return "the extra information differs";
  return {};
}

TEST(RoundTrip, TrickyListsThroughEverySaveFormat) {
  Rows many;
  for (int i = 1; i <= 203; ++i) many.emplace_back("w" + std::to_string(i), "c" + std::to_string(i));
  const struct {
    const char* name;
    WordList list;
  } cases[] = {
      {"quotes and commas",
       MakeList({{"a\"b", "say \"hi\", then go"}, {"\"", "\"\""}, {"x,", ",y"}, {"\",", "\"\","}})},
      {"words that end or start with a quote", MakeList({{"ab\"", "c"}, {"\"ab", "\"c d\""}})},
      {"blanks inside", MakeList({{"ice cream", "a  cold   treat"}})},
      {"Windows-1252 that passes for UTF-8",
       MakeList({{"CAF\u00C9\u2019S", "\u00C3\u00A9"}, {"\u00C3\u00A9t\u00C3\u00A9", "\u00E2\u201A\u00AC"}},
                "Caf\u00C3\u00A9")},
      {"a topic that begins as a byte order mark does",
       MakeList({{"caf\u00E9", ""}}, "\u00EF\u00BB\u00BF" "Farm")},
      {"every high byte", MakeList({{DecodeCp1252("\x80\x81\x8D\x8F\x90\x9D\xFF"), "\u00A0x\u00A0"}})},
      {"scripts Windows-1252 lacks",
       MakeList({{"\u03A9\u03BC\u03AD\u03B3\u03B1", "\u0431\u043E\u043B\u044C\u0448\u043E\u0439"},
                 {"\u732B", "\U0001F600 \u05E9\u05DC\u05D5\u05DD"}},
                "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC")},
      {"a tab inside", MakeList({{"a\tb", "c\td"}})},
      {"markup", MakeList({{"H<sub>2</sub>O", "x<sup>2</sup>"}})},
      {"blanks and controls around entries", MakeList({{"  ox\x01", "\t beast  "}}, " Farm ", " x ")},
      {"rows without a word", MakeList({{"ox", ""}, {"", "clue alone"}, {"   ", ""}, {"hen", "b"}})},
      {"an empty topic", MakeList({{"ox", ""}}, "")},
      {"extra information", MakeList({{"ox", ""}}, "Farm, animals", "Grade 2, \"B\"")},
      {"203 rows", MakeList(many)},
      {"a long word and clue", MakeList({{std::string(40, 'w'), std::string(200, 'c')}})},
      {"only rows without a word", MakeList({{"", "a"}, {" ", "b"}})},
  };
  // The failure names both the case and the extension, since a case may pass in one format and
  // fail in another.
  for (const auto& c : cases) {
    for (const char* ext : kFormats) {
      EXPECT_EQ(SaveAndReopen(c.list, ext), "") << c.name << " as " << ext;
    }
  }
}

// A list in each script opens as written, saves as .wlc (UTF-8 with a mark,
// since Windows-1252 cannot hold it) and reopens identical; the older .wl
// format refuses it and writes nothing.
TEST(RoundTrip, ListsInOtherScripts) {
  for (const char* script : {"greek", "russian", "polish", "vietnamese", "hebrew", "arabic",
                             "japanese", "korean"}) {
    WordList list;
    WordGrid grid;
    ScriptedUi ui;
    // LEXI_WORDLIST_DATA names the folder of sample files, and each sample holds five rows.
    const fs::path file = fs::path(LEXI_WORDLIST_DATA) / "scripts" / (std::string(script) + ".wlc");
    const FileCommandOutcome opened = OpenWordList(list, grid, ui, file, {});
    ASSERT_TRUE(opened.ok) << script;
    EXPECT_TRUE(opened.messages.empty()) << script;
    ASSERT_EQ(list.WordCount, 5) << script;
    EXPECT_EQ(SaveAndReopen(list, ".wlc"), "") << script;
    EXPECT_EQ(SaveAndReopen(list, ".wl"), "") << script;  // refused, nothing written

    TempFolder dir;
    const FileCommandOutcome saved = SaveWordList(list, grid, ui, dir / "list.wlc", {});
    ASSERT_TRUE(saved.ok) << script;
    std::string bytes, error;
    ASSERT_TRUE(ReadWholeFile(dir / "list.wlc", bytes, error));
    // rfind from position 0 only tests whether the file starts with the three mark bytes.
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << script;
    const FileCommandOutcome old = SaveWordList(list, grid, ui, dir / "list.wl", {});
    EXPECT_FALSE(old.ok) << script;
    ASSERT_FALSE(old.messages.empty()) << script;
    // The legacy save explains itself with "does not fit" and leaves no list.wl behind.
    EXPECT_NE(old.messages[0].text.find("does not fit"), std::string::npos) << script;
    EXPECT_FALSE(fs::exists(dir / "list.wl")) << script;
  }
}

TEST(RoundTrip, ManySmallListsOfAwkwardCharacters) {
  // Deterministic, so a failure repeats: short entries drawn from the
  // characters that the field rules and the encoding rule care about.
  static const std::vector<std::string> kAlphabet = {
      "a", " ", ",", "\"", "\t", "\u00E9", "\u00C3", "\u00A9", "\u20AC", "\u0081", "\x01",
      "\u00EF", "\u00BB", "\u00BF", "\u03A9", "\U0001F600"};
  // The fixed seed makes each run draw the same lists, so a failing list number can be rerun.
  std::mt19937 random(20240501);
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  // An entry joins 0 to 6 pieces, so empty entries occur, and each list has 1 to 4 rows.
  std::uniform_int_distribution<int> length(0, 6), rows(1, 4);
  const auto entry = [&] {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kAlphabet[pick(random)];
    return text;
  };
  for (int i = 0; i < 120; ++i) {
    Rows r;
    for (int n = rows(random); n > 0; --n) r.emplace_back(entry(), entry());
    // Odd-numbered lists also get random extra information, and even-numbered ones keep it empty.
    const WordList list = MakeList(r, entry(), i % 2 ? entry() : "");
    for (const char* ext : kFormats) {
      const std::string fault = SaveAndReopen(list, ext);
      // ASSERT stops at the first failing list, so the report names that one list and its format.
      ASSERT_EQ(fault, "") << "list " << i << " as " << ext;
    }
  }
}

}  // namespace
}  // namespace lexi
