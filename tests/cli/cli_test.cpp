// Runs the built lexiforge-cli and checks its output, files and exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"
#include "text/text.h"
#include "text/unicode_text.h"

namespace {

namespace fs = std::filesystem;

using lexi::cli_testing::Result;
using lexi::cli_testing::Slurp;
using lexi::cli_testing::Spill;

class Cli : public ::testing::Test {
 protected:
  // Each test gets its own scratch folder, and RunCli writes the tool's .out and .err capture
  // files into it, so no two tests share the lists they spill or those captures.
  void SetUp() override {
    // The name joins the process id and the test's name, e.g.
    // lexi_cli_1234_ShowPrintsTheListInUtf8, so two test processes, or two tests of one run, never
    // land in the same folder.
    dir_ = fs::temp_directory_path() /
           ("lexi_cli_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  // remove_all takes the folder with every list the test spilled and every file the tool wrote
  // into it.
  void TearDown() override { fs::remove_all(dir_); }

  Result Run(const std::vector<std::string>& args) { return lexi::cli_testing::RunCli(dir_, args); }
  // A path inside the test's folder; a test first writes the file there with Spill, then passes
  // the path to the tool.
  std::string In(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(Cli, HelpAndVersionOnTheToolAndEachCommand) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("show"), std::string::npos);
  EXPECT_NE(r.out.find("convert"), std::string::npos);
  r = Run({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "lexiforge-cli 5.00\n");
  for (const char* command : {"show", "convert"}) {
    r = Run({command, "--help"});
    EXPECT_EQ(r.code, 0) << command;
    // rfind with position 0 only matches at the start, so this checks that the help text begins
    // with the usage line of that command.
    EXPECT_EQ(r.out.rfind(std::string("Usage: lexiforge-cli ") + command, 0), 0u) << r.out;
    r = Run({command, "--version"});
    EXPECT_EQ(r.out, "lexiforge-cli 5.00\n");
  }
}

TEST_F(Cli, UsageErrorsExitWithTwo) {
  // Each case must be refused as a usage error: no arguments, an unknown command, an unknown
  // option, show without a file, show with an option it does not take, show with two files, and
  // convert without an output.
  const std::vector<std::vector<std::string>> cases = {{},
                                                       {"frobnicate"},
                                                       {"--frobnicate"},
                                                       {"show"},
                                                       {"show", "a.wlc", "--csv"},
                                                       {"show", "a.wlc", "b.wlc"},
                                                       {"convert", "a.wlc"}};
  for (const auto& args : cases) {
    const Result r = Run(args);
    // The failing case is named by its first argument; the empty argument list prints nothing
    // there.
    EXPECT_EQ(r.code, 2) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(r.err.empty());
    EXPECT_TRUE(r.out.empty());
  }
}

TEST_F(Cli, ShowPrintsTheListInUtf8) {
  // A .wlc list: its first line holds the topic and the extra info, the rest are rows. The single
  // byte \xEA in the file must come out as the two UTF-8 bytes \xC3\xAA, and the row without a
  // clue prints without the dash.
  Spill(In("food.wlc"), "Cuisine,\"level 1\"\r\ncr\xEApe,\"thin pancake\"\r\nthe\r\n");
  const Result r = Run({"show", In("food.wlc")});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Topic: Cuisine\nExtra Info: level 1\nRows: 2\n"
            "   1  cr\xC3\xAApe  -  thin pancake\n   2  the\n");
}

TEST_F(Cli, ShowJsonHoldsEveryRowOfTheList) {
  // A .csv has no topic line, so ox is the first row; the blank line stays as an empty row, and
  // the quoted field keeps its comma and turns doubled quotes into one.
  Spill(In("words.csv"), "ox,beast\r\n\r\n\"a, b\",\"say \"\"hi\"\"\"\r\n");
  const Result r = Run({"show", "--json", In("words.csv")});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["topic"], "");
  EXPECT_EQ(doc["extraInfo"], "");
  EXPECT_EQ(doc["rows"], nlohmann::json::parse(R"([{"word":"ox","clue":"beast"},
      {"word":"","clue":""}, {"word":"a, b","clue":"say \"hi\""}])"));
}

TEST_F(Cli, ShowReadsAListPipedIn) {
  std::string list = "Piped\r\n";
  // The Piped line is counted as a row as well, so 3000 words give Rows: 3001 and word3000 is
  // printed as row 3001.
  for (int i = 1; i <= 3000; ++i) list += "word" + std::to_string(i) + ",clue\r\n";
  Spill(In("list.csv"), list);
  const Result r = lexi::cli_testing::RunCli(dir_, {"show", "/dev/stdin"}, In("list.csv"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Rows: 3001\n"), std::string::npos) << r.out.substr(0, 200);
  EXPECT_NE(r.out.find("3001  word3000  -  clue\n"), std::string::npos);
}

TEST_F(Cli, ShowRefusesAFileThatIsNotText) {
  // The length 16 is given so the string keeps its NUL bytes instead of stopping at the first one.
  Spill(In("picture.wlc"), std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  const Result r = Run({"show", In("picture.wlc")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Word List Read Error\n" + In("picture.wlc") +
                       ": the file is not text (it holds NUL bytes)\n");
}

TEST_F(Cli, ShowReadsLegacyFilesAsOpenDoes) {
  // Its count line says 2 though only one row follows, and the tool still gives two rows, the
  // second with an empty word.
  Spill(In("old.wl"), " 2\r\n\"Old\"\r\n\"ox\"\"beast\"\r\n");
  const Result r = Run({"show", "--json", In("old.wl")});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto doc = nlohmann::json::parse(r.out);
  EXPECT_EQ(doc["topic"], "Old");
  ASSERT_EQ(doc["rows"].size(), 2u);
  EXPECT_EQ(doc["rows"][1]["word"], "");
}

TEST_F(Cli, UnreadableFilesFailWithTheProgramsMessage) {
  // The count line of bad.WL is not a number; the absent files cover each extension the tool
  // reads.
  Spill(In("bad.WL"), "twelve\r\n\"T\"\r\n");
  Spill(In("empty.wlc"), "");
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {In("bad.WL"), "Error - Corrupt Word List File"},
      {In("empty.wlc"), "empty"},
      {In("absent.wlc"), "No such file or directory"},
      {In("absent.wl"), "No such file or directory"},
      {In("absent.csv"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    const Result r = Run({"show", c.file});
    EXPECT_EQ(r.code, 1) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

TEST_F(Cli, ConvertWritesWhatSaveWrites) {
  Spill(In("in.wlc"), "Farm\r\nox,\"big beast\"\r\nhen\r\n");
  Result r = Run({"convert", In("in.wlc"), In("out.csv")});
  ASSERT_EQ(r.code, 0) << r.err;
  // Asked for out.csv, convert writes out.WL and prints the path it really wrote; the row hen
  // without a clue still gets its doubled quote.
  EXPECT_EQ(r.out, In("out.WL") + "\n");
  EXPECT_EQ(Slurp(In("out.WL")), " 2\r\n\"Farm\"\r\n\"ox\"\"big beast\"\r\n\"hen\"\"\"\r\n");
  EXPECT_FALSE(fs::exists(In("out.csv")));

  // Given no extension, convert writes back.wlc, byte for byte the same as the list it started
  // from.
  r = Run({"convert", In("out.WL"), In("back")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, In("back.wlc") + "\n");
  EXPECT_EQ(Slurp(In("back.wlc")), Slurp(In("in.wlc")));

  r = Run({"convert", In("in.wlc"), In("page.htm")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(Slurp(In("page.htm")).find("<td>1</td><td>ox</td><td>big beast</td>"),
            std::string::npos);
}

TEST_F(Cli, ConvertReportsWhatStopsIt) {
  Spill(In("in.wlc"), "Farm\r\nox\r\n");
  Spill(In("topic-only.wlc"), "Farm\r\n");
  // The output's folder does not exist, so the write fails with the system's message; a list with
  // only a topic must be refused and leave no file.
  Result r = Run({"convert", In("in.wlc"), In("missing/out.wlc")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("No such file or directory"), std::string::npos);
  r = Run({"convert", In("topic-only.wlc"), In("out.wlc")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("No words. Can not save Word List"), std::string::npos);
  EXPECT_FALSE(fs::exists(In("out.wlc")));
}

// Every example .wlc must not look like UTF-8, must end every line with CR LF, and must show with
// no message, at least 10 rows and a word and clue in each row; at least 3 examples are expected.
TEST_F(Cli, ExamplesAreCleanWindows1252WordLists) {
  int examples = 0;
  for (const auto& entry : fs::directory_iterator(LEXI_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".wlc") continue;
    ++examples;
    const std::string bytes = Slurp(entry.path());
    EXPECT_FALSE(lexi::LooksLikeUtf8(bytes)) << entry.path();
    size_t lineEnds = 0, crLfs = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') ++lineEnds;
      // i > 0 keeps bytes[i - 1] inside the string when the file starts with a line feed.
      if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') ++crLfs;
    }
    EXPECT_EQ(lineEnds, crLfs) << entry.path();
    const Result r = Run({"show", "--json", entry.path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const auto doc = nlohmann::json::parse(r.out);
    EXPECT_GE(doc["rows"].size(), 10u) << entry.path();
    for (const auto& row : doc["rows"]) {
      EXPECT_FALSE(row["word"].get<std::string>().empty());
      EXPECT_FALSE(row["clue"].get<std::string>().empty());
    }
  }
  EXPECT_GE(examples, 3);
}

}  // namespace
