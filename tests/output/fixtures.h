// Small hand-filled activities for the text form tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "settings/instruction_texts.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi::testing {

// A 1-based list: entry 0 is the empty placeholder.
inline std::vector<std::string> Items(std::initializer_list<std::string> items) {
  std::vector<std::string> list{""};
  list.insert(list.end(), items);
  return list;
}

inline Settings BaseSettings() {
  Settings s;
  s.TextLine = 80;
  s.TeacherName = "Ms. Rivera";
  s.TopLeft = "Science";
  s.TopRight = std::string(30, '_');
  s.BottomRight = "Period   1  2  3  4  5  6  7";
  s.WhichHeading = 0;
  s.HeadSpacing = 1;
  s.HeadActName = 1;
  s.WhichForm = 1;
  return s;
}

inline WordList Topic(const std::string& topic) {
  WordList list;
  list.Topic = topic;
  return list;
}

// A crypto list coded the way the generator codes it: code is the
// permutation of the sorted distinct letters, and the plain letter at
// position p of code is written as the letter at position p of the letters.
inline ActivityState CryptoState(std::initializer_list<std::string> words, const std::string& code) {
  ActivityState st;
  st.ActivityType = kCryptoList;
  st.ActivityWords = Items(words);
  std::string letters = code;
  std::sort(letters.begin(), letters.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  st.CryptoLetters = letters;
  st.CryptoCode = code;
  st.CryptoLetterCount = static_cast<int>(code.size());
  st.ActivityClues.assign(1, "");
  for (const auto& w : words) {
    std::string coded;
    for (char c : w) {
      const size_t p = code.find(c);
      coded += p == std::string::npos ? ' ' : letters[p];
    }
    st.ActivityClues.push_back(coded);
  }
  st.WordsUsed = static_cast<int>(words.size());
  return st;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Compares the lines with tests/data/output/<name>; LEXI_UPDATE_GOLDEN=1
// rewrites the file instead (read it through before committing).
inline void ExpectGolden(const std::vector<std::string>& lines, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(LEXI_TEST_DATA_DIR) / name;
  const std::string actual = Joined(lines);
  if (std::getenv("LEXI_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << "golden file " << name;
}

}  // namespace lexi::testing
