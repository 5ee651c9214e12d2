// Small helpers shared by the word list tests.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace lexi::testing {

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    // The static counter numbers each folder made in this process, and the process id keeps
    // parallel test runs apart. For example, the third folder made by process 412 is
    // lexi_wordlist_412_2.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("lexi_wordlist_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports failure through ec instead of throwing, so a folder that
    // cannot be removed does not make the destructor throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // WLDrive form of the folder: with a trailing '/'.
  std::string drive() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using Rows = std::vector<std::pair<std::string, std::string>>;

inline WordList MakeList(const Rows& rows, std::string topic = "Animals", std::string extra = "") {
  WordList list;
  // Slot 0 of Words and Clues is an empty placeholder and rows start at index 1. Two rows give
  // vectors of size 3 with WordCount 2.
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  for (const auto& [w, c] : rows) {
    list.Words.push_back(w);
    list.Clues.push_back(c);
  }
  list.WordCount = static_cast<int>(rows.size());
  list.Topic = std::move(topic);
  list.ExtraInfo = std::move(extra);
  return list;
}

inline Rows RowsOf(const WordList& list) {
  Rows rows;
  // Walks indices 1..WordCount with at(), so a WordCount larger than the vectors throws
  // std::out_of_range instead of reading past the end.
  for (int i = 1; i <= list.WordCount; ++i) {
    rows.emplace_back(list.Words.at(static_cast<size_t>(i)), list.Clues.at(static_cast<size_t>(i)));
  }
  return rows;
}

inline Rows GridRows(const WordGrid& grid, int count) {
  Rows rows;
  for (int i = 1; i <= count; ++i) rows.emplace_back(grid.Word(i), grid.Clue(i));
  return rows;
}

// Scripted answers and a record of what was asked and shown.
class ScriptedUi : public WordListUi {
 public:
  bool answer = true;
  std::vector<std::string> questions;
  std::map<int, std::string> panes;

  // Only when threeWay is set is a Yes/No/Cancel question recorded and answered from the script.
  // Otherwise the base class answers and nothing is pushed onto questions here.
  std::optional<Answer> threeWay;  // Yes/No/Cancel questions; unset: answer

  bool Confirm(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  Answer AskYesNoCancel(const std::string& text) override {
    if (!threeWay) return WordListUi::AskYesNoCancel(text);
    questions.push_back(text);
    return *threeWay;
  }
  // Each pane keeps only the last text written to it.
  void SetStatusPane(int pane, const std::string& text) override { panes[pane] = text; }
};

}  // namespace lexi::testing
