// Reading and writing a 100,000-row .wlc file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "text/file_io.h"
#include "wordlist/word_list.h"
#include "wordlist/word_list_files.h"

namespace {

namespace fs = std::filesystem;

// Used both to build the list and as the items per iteration; the read check also compares
// WordCount against it.
constexpr int kRows = 100'000;

// Latin rows, or Greek ones (UTF-8 with a mark on disk, decoded and
// normalised on reading).
lexi::WordList BigList(const fs::path& folder, bool greek = false) {
  // Words and Clues start with one empty entry so that row i lands at index i, giving 100,001
  // entries for 100,000 rows.
  lexi::WordList list;
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  for (int i = 1; i <= kRows; ++i) {
    list.Words.push_back((greek ? "λέξη" : "word") + std::to_string(i));
    // Every third row (i = 3, 6, 9, ...) gets an empty clue, so 33,333 of the 100,000 rows have
    // none.
    list.Clues.push_back(i % 3 == 0 ? std::string()
                                    : (greek ? "ένα στοιχείο, με \"εισαγωγικά\" για " : "a clue, with \"quotes\" for row ") + std::to_string(i));
  }
  list.WordCount = kRows;
  list.Topic = "Benchmark";
  list.ExtraInfo = "one hundred thousand rows";
  list.WLDrive = folder.string() + "/";
  list.WLName1 = "big";
  list.WordListExt = ".wlc";
  return list;
}

fs::path BenchFolder() {
  const fs::path folder =
      fs::temp_directory_path() / ("lexi_bench_wordlist_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

void ReadWlc100k(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  lexi::WordList source = BigList(folder, state.range(0) != 0);
  // The file is written once, before the timed loop, so only reading is measured; if the write
  // fails the benchmark is skipped.
  if (!lexi::WriteWlcFile(source, {}).ok) {
    state.SkipWithError("could not write the input file");
    return;
  }
  for (auto _ : state) {
    // A fresh list each iteration, given only the three fields that name the file, so no read sees
    // rows from an earlier pass.
    lexi::WordList list;
    list.WLDrive = source.WLDrive;
    list.WLName1 = "big";
    list.WordListExt = ".wlc";
    const lexi::ReadOutcome r = lexi::ReadWlcFile(list, {});
    if (!r.ok || list.WordCount != kRows) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(list.Words.data());
  }
  // Items are rows, so the reported rate is rows per second: 3 iterations count as 300,000 items.
  state.SetItemsProcessed(state.iterations() * kRows);
  fs::remove_all(folder);
}
// The argument reaches BigList through state.range(0): 0 gives Latin rows, 1 Greek ones.
BENCHMARK(ReadWlc100k)->Name("WordList/ReadWlc100k")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWlc100k)->Name("WordList/ReadWlc100k/Greek")->Arg(1)->Unit(benchmark::kMillisecond);

void WriteWlc100k(benchmark::State& state) {
  const fs::path folder = BenchFolder();
  lexi::WordList list = BigList(folder, state.range(0) != 0);
  for (auto _ : state) {
    // Every iteration writes the same list to the same file.
    if (!lexi::WriteWlcFile(list, {}).ok) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  fs::remove_all(folder);
}
BENCHMARK(WriteWlc100k)->Name("WordList/WriteWlc100k")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteWlc100k)->Name("WordList/WriteWlc100k/Greek")->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
