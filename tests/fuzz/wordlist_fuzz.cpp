// The readers behind Open, Import and Merge on arbitrary file contents. The
// first byte picks the command and the file's extension; the rest is the
// file. Whatever the bytes, the list must stay well formed: parallel word
// and clue entries, a row count that matches them, and a grid that shows
// and commits it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "wordlist/file_commands.h"
#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace {

using lexi::fuzz::Check;

class QuietUi : public lexi::WordListUi {
 public:
  bool Confirm(const std::string&) override { return false; }
  void SetStatusPane(int, const std::string&) override {}
};

// A list already open, so that Merge has rows to merge into and a failed
// Open has something to lose.
lexi::WordList OpenList() {
  lexi::WordList list;
  list.Words = {"", "alpha", "beta", ""};
  list.Clues = {"", "first", "", "no word"};
  list.WordCount = 3;
  list.Topic = "Greek";
  list.WLName1 = "greek";
  list.WordListExt = ".wlc";
  return list;
}

void CheckWellFormed(const lexi::WordList& list, const char* what) {
  Check(list.Words.size() == list.Clues.size(), std::string(what) + ": words and clues differ in number");
  Check(list.WordCount >= 0, std::string(what) + ": negative row count");
  Check(list.Words.empty() ? list.WordCount == 0
                           : static_cast<size_t>(list.WordCount) == list.Words.size() - 1,
        std::string(what) + ": the row count does not match the rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kExtensions[] = {".wlc", ".wl", ".WL", ".WlC", ".csv", ".txt", ""};
  const int command = data[0] % 3;  // Open, Import, Merge
  const char* ext = kExtensions[(data[0] / 3) % 7];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const auto& folder = lexi::fuzz::ScratchFolder();
  const auto file = folder / (std::string("list") + ext);
  lexi::fuzz::WriteBytes(file, bytes);

  lexi::WordList list = OpenList();
  lexi::WordGrid grid;
  lexi::ShowWordList(list, grid);
  QuietUi ui;
  const char* what = "open";
  lexi::FileCommandOutcome out;
  switch (command) {
    case 0:
      out = lexi::OpenWordList(list, grid, ui, file, folder);
      break;
    case 1:
      what = "import";
      out = lexi::ImportWordList(list, grid, ui, file);
      break;
    default:
      what = "merge";
      out = lexi::MergeWordList(list, grid, file);
      break;
  }
  for (const auto& m : out.messages) Check(!m.text.empty(), std::string(what) + ": an empty message");
  CheckWellFormed(list, what);
  // What the window does next: a commit when the user leaves the page.
  lexi::CommitGridEdits(list, grid);
  CheckWellFormed(list, what);
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return 0;
}
