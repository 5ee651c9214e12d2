// A word list built from the input is saved in each format Save writes that
// the program reads back (.wlc, the legacy .WL) and opened again. Either the
// list comes back as it was saved, or the save was refused with a message,
// wrote nothing and left the list modified. Nothing in between.
//
// What a save keeps is the list as a teacher sees it after committing the
// grid: every entry trimmed, rows without a word left out, an empty topic
// named "Topic". The expected list is worked out here on its own, so a
// writer that drops or changes anything else is caught.
//
// The list holds what a teacher can have: text typed or read from a file,
// one line per field (no CR, LF or NUL), words and clues trimmed as every
// reader and the grid leave them, in any script: UTF-8 in normal form C, as
// every reader and the window hand it over (input that is not UTF-8 is taken
// as Windows-1252, as a reader takes such a file).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "text/text.h"
#include "wordlist/file_commands.h"
#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Fail;
using lexi::fuzz::Shown;

class QuietUi : public lexi::WordListUi {
 public:
  bool Confirm(const std::string&) override { return false; }
  void SetStatusPane(int, const std::string&) override {}
};

std::string Field(FuzzedDataProvider& in, size_t most) {
  std::string text = in.ConsumeRandomLengthString(most);
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  return lexi::IsValidUtf8(text) ? lexi::ToNfc(text).text : lexi::DecodeCp1252(text);
}

lexi::WordList BuildList(FuzzedDataProvider& in) {
  lexi::WordList list;
  list.Topic = Field(in, 60);
  list.ExtraInfo = Field(in, 60);
  // Up to 260 rows, past the 202 the legacy reader has room for.
  const int rows = in.ConsumeIntegralInRange(1, 260);
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  for (int i = 1; i <= rows && (i == 1 || in.remaining_bytes() > 0); ++i) {
    list.Words.push_back(lexi::Trim(Field(in, 40)));
    list.Clues.push_back(lexi::Trim(Field(in, 130)));
  }
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  list.WLName1 = "teacher";
  list.WordListExt = ".wlc";
  list.Modified = true;
  return list;
}

std::string Describe(const lexi::WordList& list, int row) {
  return "row " + std::to_string(row) + " \"" + Shown(list.Words[static_cast<size_t>(row)]) +
         "\", \"" + Shown(list.Clues[static_cast<size_t>(row)]) + "\"";
}

// The list a save of built must give back.
lexi::WordList Expected(const lexi::WordList& built) {
  lexi::WordList expected;
  expected.Topic = lexi::Trim(built.Topic);
  if (expected.Topic.empty()) expected.Topic = "Topic";
  expected.ExtraInfo = lexi::Trim(built.ExtraInfo);
  expected.Words.assign(1, "");
  expected.Clues.assign(1, "");
  for (int i = 1; i <= built.WordCount; ++i) {
    const std::string word = lexi::Trim(built.Words[static_cast<size_t>(i)]);
    if (word.empty()) continue;
    expected.Words.push_back(word);
    expected.Clues.push_back(lexi::Trim(built.Clues[static_cast<size_t>(i)]));
  }
  expected.WordCount = static_cast<int>(expected.Words.size()) - 1;
  return expected;
}

// saved: the list as the save must have kept it.
void SameList(const lexi::WordList& saved, const lexi::WordList& read, const std::string& format) {
  const std::string where = format + ": ";
  Check(read.Topic == saved.Topic,
        where + "the topic \"" + Shown(saved.Topic) + "\" reads back as \"" + Shown(read.Topic) +
            "\"");
  Check(read.ExtraInfo == saved.ExtraInfo, where + "the extra information \"" +
                                               Shown(saved.ExtraInfo) + "\" reads back as \"" +
                                               Shown(read.ExtraInfo) + "\"");
  Check(read.WordCount == saved.WordCount && read.Words.size() == saved.Words.size() &&
            read.Clues.size() == saved.Clues.size(),
        where + "the list had " + std::to_string(saved.WordCount) + " rows, " +
            std::to_string(read.WordCount) + " read back");
  for (int i = 1; i <= saved.WordCount; ++i) {
    const auto row = static_cast<size_t>(i);
    if (read.Words[row] != saved.Words[row] || read.Clues[row] != saved.Clues[row]) {
      Fail(where + Describe(saved, i) + " reads back as " + Describe(read, i));
    }
  }
}

void RoundTrip(const lexi::WordList& built, const char* name, const std::string& format) {
  const auto& folder = lexi::fuzz::ScratchFolder();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::filesystem::remove(entry.path(), ec);
  }
  lexi::WordList list = built;
  lexi::WordGrid grid;
  lexi::ShowWordList(list, grid);
  QuietUi ui;
  const lexi::FileCommandOutcome saved = lexi::SaveWordList(list, grid, ui, folder / name, folder);
  if (!saved.ok) {
    bool said = false;
    for (const auto& m : saved.messages) said = said || !m.text.empty();
    Check(said, format + ": the save failed without a message");
    Check(std::filesystem::is_empty(folder, ec), format + ": a refused save left a file");
    Check(list.Modified, format + ": a refused save cleared the list's changes");
    return;
  }
  Check(!list.Modified, format + ": the list is still marked changed after a save");
  const lexi::WordList expected = Expected(built);
  SameList(expected, list, format + " (the list in memory after the save)");
  lexi::WordList read;
  lexi::WordGrid readGrid;
  const lexi::FileCommandOutcome opened =
      lexi::OpenWordList(read, readGrid, ui, saved.written, folder);
  Check(opened.ok, format + ": the saved file does not open: " +
                       (opened.messages.empty() ? std::string() : opened.messages[0].text));
  SameList(expected, read, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const lexi::WordList built = BuildList(in);
  RoundTrip(built, "teacher.wlc", ".wlc");
  RoundTrip(built, "teacher.wl", ".WL");
  return 0;
}
