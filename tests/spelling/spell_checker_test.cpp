/*
 * Tests how text is split into words for spelling and how SpellChecker behaves with the installed
 * en_US Hunspell dictionary. SplitWordsForSpelling is checked on its own, without a dictionary.
 * The Spelling fixture gives each test an empty folder that holds its user dictionary, and skips
 * the test when the dictionary is not installed. The tests check finding misspelt words and
 * suggestions, adding words that persist across reopening, ignoring words for the run only,
 * refusing words that cannot be kept, and a checker that has no dictionary at all.
 */
#include "spelling/spell_checker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "text/file_io.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

TEST(SplitWordsForSpelling, FindsWordsWithTheirPlaces) {
  struct Word {
    size_t position;
    size_t length;
    std::string word;
  };
  struct Case {
    std::string text;
    std::vector<Word> words;
  } cases[] = {
      {"Hello, world!", {{0, 5, "Hello"}, {7, 5, "world"}}},
      {"don't 'quote' students' work",
       {{0, 5, "don't"}, {7, 5, "quote"}, {14, 8, "students"}, {24, 4, "work"}}},
      {"O\u2019Brien", {{0, 9, "O\u2019Brien"}}},
      {"well-known", {{0, 4, "well"}, {5, 5, "known"}}},
      // Words with digits are left out, tags are invisible.
      {"H<sub>2</sub>O is water", {{15, 2, "is"}, {18, 5, "water"}}},
      {"abc123 4th x", {{11, 1, "x"}}},
      {"<sup>ab</sup>c", {{5, 9, "abc"}}},
      {"km<sup></sup> <sub>", {{0, 2, "km"}}},
      {"Caf\u00E9 cr\u00E8me \u00C6sop \u00D7 \u0153uvre",
       {{0, 5, "Caf\u00E9"}, {6, 6, "cr\u00E8me"}, {13, 5, "\u00C6sop"}, {22, 6, "\u0153uvre"}}},
      // Letters of every script; an accent written as a mark stays in its word.
      {"\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2, \u043C\u0438\u0440 e\u0301t\u00E9 \u732B",
       {{0, 12, "\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2"}, {14, 6, "\u043C\u0438\u0440"},
        {21, 6, "e\u0301t\u00E9"}, {28, 3, "\u732B"}}},
      {"", {}},
      {" \t.,;", {}},
  };
  for (const Case& c : cases) {
    const auto words = SplitWordsForSpelling(c.text);
    // ASSERT_EQ ends the test on a size mismatch, so the indexed loop below never reads past
    // either vector.
    ASSERT_EQ(words.size(), c.words.size()) << c.text;
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(words[i].position, c.words[i].position) << c.text;
      EXPECT_EQ(words[i].length, c.words[i].length) << c.text;
      EXPECT_EQ(words[i].word, c.words[i].word) << c.text;
    }
  }
}

class Spelling : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(kDefaultDictionaryFolder) / "en_US.dic")) {
      GTEST_SKIP() << "the en_US Hunspell dictionary is not installed";
    }
    // The process id and the test name keep concurrent runs and different tests out of each
    // other's folders; remove_all clears anything left under the same name.
    dir_ = fs::temp_directory_path() /
           ("lexi_spelling_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    userDic_ = dir_ / kUserDictionaryFileName;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The first folder in the list does not exist, so the dictionary is found only in the default
  // folder after it.
  SpellChecker Open() const {
    return SpellChecker({dir_ / "none", kDefaultDictionaryFolder}, kDefaultDictionaryLanguage,
                        userDic_);
  }
  std::string UserDictionaryText() const {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(userDic_, bytes, error)) << error;
    return bytes;
  }

  fs::path dir_;
  fs::path userDic_;
};

TEST_F(Spelling, FindsAMisspeltWordWithItsPlaceAndSuggestions) {
  const SpellChecker checker = Open();
  ASSERT_TRUE(checker.IsAvailable()) << checker.Problem();
  const auto misspelt =
      checker.FindMisspelt("The plannet Mars orbits the Sun; it's H<sub>2</sub>O-free.");
  // H<sub>2</sub>O-free splits at the hyphen, H2O is dropped for its digit, and "free" passes, so
  // only "plannet" is reported, at byte 4 with 7 bytes.
  ASSERT_EQ(misspelt.size(), 1u);
  EXPECT_EQ(misspelt[0].position, 4u);
  EXPECT_EQ(misspelt[0].length, 7u);
  EXPECT_EQ(misspelt[0].word, "plannet");
  const auto suggestions = checker.Suggest("plannet");
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "planet"), suggestions.end());
  // Initial capitals and all capitals of a dictionary word pass; the curly
  // apostrophe of Windows-1252 works like the straight one.
  for (const char* word : {"Planet", "PLANET", "don\u2019t"}) {
    EXPECT_TRUE(checker.Check(word)) << word;
  }
  // An all-capitals word passes only when the word itself is in the dictionary.
  EXPECT_FALSE(checker.Check("PLANNET"));
}

TEST_F(Spelling, AnAddedWordIsAcceptedAndSurvivesReopening) {
  // The file has no final line break, so Add must start a new line before it appends the word.
  ASSERT_TRUE(WriteFileAtomically(userDic_, "zorblax").ok);  // no final line break
  {
    SpellChecker checker = Open();
    EXPECT_TRUE(checker.Check("zorblax"));
    EXPECT_FALSE(checker.Check("Orvan\u00E9"));
    const SpellOutcome added = checker.Add("Orvan\u00E9");
    ASSERT_TRUE(added.ok) << added.message;
    EXPECT_TRUE(checker.Check("Orvan\u00E9"));
    EXPECT_TRUE(checker.FindMisspelt("Orvan\u00E9 zorblax").empty());
    // Adding the same word again still succeeds but writes nothing new.
    ASSERT_TRUE(checker.Add("Orvan\u00E9").ok);  // listed once only
  }
  // The expected bytes show the break added after "zorblax", the word stored once, and é written
  // as the UTF-8 bytes C3 A9.
  EXPECT_EQ(UserDictionaryText(), "zorblax\nOrvan\xC3\xA9\n");  // UTF-8
  const SpellChecker reopened = Open();
  EXPECT_TRUE(reopened.Problem().empty()) << reopened.Problem();
  EXPECT_TRUE(reopened.Check("Orvan\u00E9"));
  EXPECT_TRUE(reopened.Check("zorblax"));
}

// Ignore affects only this checker in memory: a fresh checker rejects the word again, and no user
// dictionary file is created.
TEST_F(Spelling, IgnoreLastsTheRunOnly) {
  {
    SpellChecker checker = Open();
    checker.Ignore("plannet");
    EXPECT_TRUE(checker.Check("plannet"));
    EXPECT_TRUE(checker.FindMisspelt("a plannet").empty());
    // Only the exact ignored word passes; its plural is still rejected.
    EXPECT_FALSE(checker.Check("plannets"));
  }
  EXPECT_FALSE(Open().Check("plannet"));
  EXPECT_FALSE(fs::exists(userDic_));
}

TEST_F(Spelling, AddRefusesWhatItCannotKeep) {
  SpellChecker checker = Open();
  // Each of these is empty or holds whitespace, and none of them reaches the user dictionary file.
  for (const char* bad : {"", "two words", "tab\tword", "line\nbreak"}) {
    const SpellOutcome out = checker.Add(bad);
    EXPECT_FALSE(out.ok) << bad;
    EXPECT_FALSE(out.message.empty());
  }
  EXPECT_FALSE(fs::exists(userDic_));

  // A user dictionary that cannot be written: the word is not taken either.
  SpellChecker lost({kDefaultDictionaryFolder}, kDefaultDictionaryLanguage,
                    dir_ / "missing-folder" / kUserDictionaryFileName);
  // The user dictionary's folder does not exist, so the write fails with the system's reason, and
  // the word is not accepted even for this run.
  const SpellOutcome out = lost.Add("zorblax");
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("No such file or directory"), std::string::npos) << out.message;
  EXPECT_FALSE(lost.Check("zorblax"));
}

TEST_F(Spelling, WithoutADictionaryNothingIsCheckedAndTheCallerIsTold) {
  // Neither folder holds en_US files. Without a dictionary, Check accepts everything, so nothing
  // is reported as misspelt and there are no suggestions. Add fails, and Ignore must still be
  // callable.
  SpellChecker checker({dir_, dir_ / "nowhere"}, "en_US", userDic_);
  EXPECT_FALSE(checker.IsAvailable());
  EXPECT_NE(checker.Problem().find("not available"), std::string::npos) << checker.Problem();
  EXPECT_NE(checker.Problem().find("en_US"), std::string::npos);
  EXPECT_TRUE(checker.Check("plannet"));
  EXPECT_TRUE(checker.Suggest("plannet").empty());
  EXPECT_TRUE(checker.FindMisspelt("plannet xyzzy").empty());
  EXPECT_FALSE(checker.Add("plannet").ok);
  checker.Ignore("plannet");

  // Only one of the two files is not enough.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "en_US.aff", "SET UTF-8\n").ok);
  // An .aff file without its matching .dic file still leaves the checker unavailable.
  EXPECT_FALSE(SpellChecker({dir_}, "en_US", userDic_).IsAvailable());
}

}  // namespace
}  // namespace lexi
