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
      {"O\x92"
       "Brien",
       {{0, 7,
         "O\x92"
         "Brien"}}},
      {"well-known", {{0, 4, "well"}, {5, 5, "known"}}},
      // Words with digits are left out, tags are invisible.
      {"H<sub>2</sub>O is water", {{15, 2, "is"}, {18, 5, "water"}}},
      {"abc123 4th x", {{11, 1, "x"}}},
      {"<sup>ab</sup>c", {{5, 9, "abc"}}},
      {"km<sup></sup> <sub>", {{0, 2, "km"}}},
      {"Caf\xE9 cr\xE8me \xC6sop \xD7 \x9C"
       "uvre",
       {{0, 4, "Caf\xE9"}, {5, 5, "cr\xE8me"}, {11, 4, "\xC6sop"}, {18, 5, "\x9Cuvre"}}},
      {"", {}},
      {" \t.,;", {}},
  };
  for (const Case& c : cases) {
    const auto words = SplitWordsForSpelling(c.text);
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
    dir_ = fs::temp_directory_path() /
           ("lexi_spelling_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    userDic_ = dir_ / kUserDictionaryFileName;
  }
  void TearDown() override { fs::remove_all(dir_); }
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
  ASSERT_EQ(misspelt.size(), 1u);
  EXPECT_EQ(misspelt[0].position, 4u);
  EXPECT_EQ(misspelt[0].length, 7u);
  EXPECT_EQ(misspelt[0].word, "plannet");
  const auto suggestions = checker.Suggest("plannet");
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "planet"), suggestions.end());
  // Initial capitals and all capitals of a dictionary word pass; the curly
  // apostrophe of Windows-1252 works like the straight one.
  for (const char* word : {"Planet", "PLANET", "don\x92t"}) {
    EXPECT_TRUE(checker.Check(word)) << word;
  }
  EXPECT_FALSE(checker.Check("PLANNET"));
}

TEST_F(Spelling, AnAddedWordIsAcceptedAndSurvivesReopening) {
  ASSERT_TRUE(WriteFileAtomically(userDic_, "zorblax").ok);  // no final line break
  {
    SpellChecker checker = Open();
    EXPECT_TRUE(checker.Check("zorblax"));
    EXPECT_FALSE(checker.Check("Orvan\xE9"));
    const SpellOutcome added = checker.Add("Orvan\xE9");
    ASSERT_TRUE(added.ok) << added.message;
    EXPECT_TRUE(checker.Check("Orvan\xE9"));
    EXPECT_TRUE(checker.FindMisspelt("Orvan\xE9 zorblax").empty());
    ASSERT_TRUE(checker.Add("Orvan\xE9").ok);  // listed once only
  }
  EXPECT_EQ(UserDictionaryText(), "zorblax\nOrvan\xC3\xA9\n");  // UTF-8
  const SpellChecker reopened = Open();
  EXPECT_TRUE(reopened.Problem().empty()) << reopened.Problem();
  EXPECT_TRUE(reopened.Check("Orvan\xE9"));
  EXPECT_TRUE(reopened.Check("zorblax"));
}

TEST_F(Spelling, IgnoreLastsTheRunOnly) {
  {
    SpellChecker checker = Open();
    checker.Ignore("plannet");
    EXPECT_TRUE(checker.Check("plannet"));
    EXPECT_TRUE(checker.FindMisspelt("a plannet").empty());
    EXPECT_FALSE(checker.Check("plannets"));
  }
  EXPECT_FALSE(Open().Check("plannet"));
  EXPECT_FALSE(fs::exists(userDic_));
}

TEST_F(Spelling, AddRefusesWhatItCannotKeep) {
  SpellChecker checker = Open();
  for (const char* bad : {"", "two words", "tab\tword", "line\nbreak"}) {
    const SpellOutcome out = checker.Add(bad);
    EXPECT_FALSE(out.ok) << bad;
    EXPECT_FALSE(out.message.empty());
  }
  EXPECT_FALSE(fs::exists(userDic_));

  // A user dictionary that cannot be written: the word is not taken either.
  SpellChecker lost({kDefaultDictionaryFolder}, kDefaultDictionaryLanguage,
                    dir_ / "missing-folder" / kUserDictionaryFileName);
  const SpellOutcome out = lost.Add("zorblax");
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("No such file or directory"), std::string::npos) << out.message;
  EXPECT_FALSE(lost.Check("zorblax"));
}

TEST_F(Spelling, WithoutADictionaryNothingIsCheckedAndTheCallerIsTold) {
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
  EXPECT_FALSE(SpellChecker({dir_}, "en_US", userDic_).IsAvailable());
}

}  // namespace
}  // namespace lexi
