// Word lists in other scripts through the command line: the list shows as
// written, every activity builds, and the text and JSON forms hold the words
// exactly as they were written, and a PDF gives them back.
#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

namespace fs = std::filesystem;
using lexi::cli_testing::Result;
using lexi::cli_testing::Slurp;

const char* const kScripts[] = {"greek",  "russian", "polish",   "vietnamese",
                                "hebrew", "arabic",  "japanese", "korean"};

std::string NfkcOf(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return utf8;
  const icu::UnicodeString folded = nfkc->normalize(icu::UnicodeString::fromUTF8(utf8), status);
  std::string out;
  return U_FAILURE(status) ? utf8 : folded.toUTF8String(out);
}

class CliScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("lexi_cli_scripts_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "config");
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }
  Result Run(const std::vector<std::string>& args) { return lexi::cli_testing::RunCli(dir_, args); }
  static std::string List(const char* script) {
    return std::string(LEXI_WORDLIST_DATA_DIR) + "/scripts/" + script + ".wlc";
  }
  fs::path dir_;
};

TEST_F(CliScripts, EveryActivityBuildsAndTheFormsHoldTheWordsExactly) {
  for (const char* script : kScripts) {
    SCOPED_TRACE(script);
    const Result shown = Run({"show", List(script), "--json"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    const auto list = nlohmann::json::parse(shown.out);
    ASSERT_EQ(list["rows"].size(), 5u);
    std::vector<std::string> words, clues;
    for (const auto& row : list["rows"]) {
      words.push_back(row["word"]);
      clues.push_back(row["clue"]);
    }
    // The file's own bytes, UTF-8 without a mark, hold every word.
    const std::string file = Slurp(List(script));
    for (const auto& w : words) EXPECT_NE(file.find(w + ","), std::string::npos) << w;

    const Result text = Run({"text", List(script), "--activity", "fill-in", "--form", "teacher"});
    ASSERT_EQ(text.code, 0) << text.err;
    for (const auto& w : words) EXPECT_NE(text.out.find(w), std::string::npos) << w;
    for (const auto& c : clues) EXPECT_NE(text.out.find(c), std::string::npos) << c;

    for (const char* activity : {"fill-in", "matching", "multiple-choice", "flash", "crypto",
                                 "juggle", "search-words", "search-clues",
                                 "search-first-letter"}) {
      SCOPED_TRACE(activity);
      const fs::path out = dir_ / (std::string(script) + "-" + activity);
      const Result r = Run({"export", List(script), "--activity", activity, "--format", "json",
                            "--output", out.string(), "--seed", "3"});
      ASSERT_EQ(r.code, 0) << r.err;
      const std::string json = Slurp(r.out.substr(0, r.out.find('\n')));
      ASSERT_NO_THROW((void)nlohmann::json::parse(json));
      const bool wordsAsWritten = std::string(activity) == "fill-in" ||
                                  std::string(activity) == "matching" ||
                                  std::string(activity) == "multiple-choice" ||
                                  std::string(activity) == "flash";
      if (!wordsAsWritten) continue;
      for (const auto& w : words) EXPECT_NE(json.find(w), std::string::npos) << w;
    }
  }
}

// The text of a PDF as pdftotext gives it, folded to NFKC: Arabic comes
// back in its joined presentation forms and a CJK ideograph may come back as
// the Kangxi radical of the same shape; folding turns both into the letters
// that were written. Empty when pdftotext is missing.
std::string PdfText(const fs::path& pdf) {
  std::string out;
  FILE* pipe = ::popen(("pdftotext '" + pdf.string() + "' - 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return NfkcOf(out);
}

TEST_F(CliScripts, APdfGivesEveryWordAndClueBack) {
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  for (const char* script : kScripts) {
    SCOPED_TRACE(script);
    const nlohmann::json list = nlohmann::json::parse(Run({"show", List(script), "--json"}).out);
    const fs::path out = dir_ / script;
    const Result r = Run({"export", List(script), "--activity", "matching", "--format", "pdf",
                          "--form", "teacher", "--output", out.string(), "--seed", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = PdfText(r.out.substr(0, r.out.find('\n')));
    ASSERT_FALSE(text.empty());
    for (const auto& row : list["rows"]) {
      for (const std::string entry : {row["word"], row["clue"]}) {
        EXPECT_NE(text.find(NfkcOf(entry)), std::string::npos) << entry << "\n" << text;
      }
    }
  }
}

// The printed texts follow the list's language: the one asked for, else
// the one the window remembers for the list, else English; a language with
// no texts of its own prints English.
TEST_F(CliScripts, DirectionsAndLabelsInTheListsLanguage) {
  struct Case {
    const char* script;
    std::vector<std::string> language;  // the --language option, if any
    const char* name;                   // the word search's name as printed
    const char* directions;             // the start of its directions
  };
  const Case cases[] = {
      {"greek", {"--language", "el_GR"}, "Κρυπτόλεξο", "Οι λέξεις είναι γραμμένες"},
      {"russian", {"--language=ru"}, "Поиск слов", "Слова расположены"},
      {"hebrew", {"--language", "he"}, "תפזורת", "המילים כתובות"},
      {"greek", {}, "Word Search", "Words are placed"},
      {"greek", {"--language", "pt_BR"}, "Word Search", "Words are placed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " " + (c.language.empty() ? "" : c.language.back()));
    std::vector<std::string> args = {"text", List(c.script), "--activity", "search-words",
                                     "--seed", "3"};
    args.insert(args.end(), c.language.begin(), c.language.end());
    const Result r = Run(args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(c.name), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.directions), std::string::npos) << r.out;
  }

  const Result bad = Run({"text", List("greek"), "--activity", "juggle", "--language", "el/../x"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--language takes a language code"), std::string::npos) << bad.err;

  // The window's memory of the list's language, and a teacher's own French.
  const fs::path abs = fs::absolute(List("russian")).lexically_normal();
  lexi::cli_testing::Spill(dir_ / "config" / "Orvane" / "ORVANE.INI",
                           "[ListLanguages]\nList1=\"ru_RU|" + abs.string() +
                               "\"\n[Instructions.fr]\nInst13=Anagrammes\n");
  const Result remembered = Run({"text", List("russian"), "--activity", "juggle", "--seed", "1"});
  ASSERT_EQ(remembered.code, 0) << remembered.err;
  EXPECT_NE(remembered.out.find("Перепутанные буквы"), std::string::npos) << remembered.out;
  const Result french =
      Run({"text", List("russian"), "--activity", "juggle", "--seed", "1", "--language", "fr"});
  EXPECT_NE(french.out.find("Anagrammes"), std::string::npos) << french.out;
  EXPECT_NE(french.out.find("Remets les lettres"), std::string::npos) << french.out;
}

}  // namespace
