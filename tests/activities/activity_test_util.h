// Small word lists for the activity tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "activities/activity_state.h"
#include "wordlist/word_list.h"

namespace lexi::testing {

// A word list of the given rows (word, clue), with the empty entry 0.
inline WordList MakeList(const std::vector<std::pair<std::string, std::string>>& rows) {
  WordList list;
  list.Words.emplace_back();
  list.Clues.emplace_back();
  for (const auto& [word, clue] : rows) {
    list.Words.push_back(word);
    list.Clues.push_back(clue);
  }
  list.WordCount = static_cast<int>(rows.size());
  return list;
}

// Rows "W1".."Wn" with clues "clue 1".."clue n": word i always belongs to clue i.
inline WordList NumberedList(int n) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= n; ++i)
    rows.emplace_back("W" + std::to_string(i), "clue " + std::to_string(i));
  return MakeList(rows);
}

// The number in "W17" or "clue 17".
inline int NumberIn(const std::string& text) {
  const auto pos = text.find_first_of("0123456789");
  return pos == std::string::npos ? 0 : std::stoi(text.substr(pos));
}

// The letters of KeyGrid along a placement, from its start to its end.
inline std::string ReadPlacement(const ActivityState& s, const Placement& p) {
  const int dx = p.EndCol > p.StartCol ? 1 : 0;
  const int dy = p.EndRow > p.StartRow ? 1 : (p.EndRow < p.StartRow ? -1 : 0);
  const int len = std::max(std::abs(p.EndCol - p.StartCol), std::abs(p.EndRow - p.StartRow)) + 1;
  std::string out;
  for (int j = 0; j < len; ++j) out += s.KeyGrid[p.StartCol + j * dx][p.StartRow + j * dy].view();
  return out;
}

}  // namespace lexi::testing
