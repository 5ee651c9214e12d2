// Reading and writing a settings file of 2,000 keys: the program's own keys
// and those of the maker's other programs sharing the file, in the program's
// sections and in sections of their own. Both directions should stay linear
// in the file's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "settings/ini_file.h"
#include "settings/settings_store.h"
#include "text/file_io.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 2000;

// The program's keys as it writes them, then foreign keys up to kKeys, every
// other one in one of the program's sections, the rest in ten other sections.
std::string SharedSettingsFile() {
  const lexi::Settings settings;
  const lexi::InstructionTexts texts = lexi::DefaultInstructionTexts();
  std::string text = lexi::SettingsFileText("", settings, texts);
  const auto ours = lexi::SettingsKeyList();
  const char* sections[] = {"Preferences", "General", "Printer", "Heading", "Activity"};
  lexi::IniDocument doc(text);
  int added = 0;
  for (int i = 0; static_cast<int>(ours.size()) + added < kKeys; ++i, ++added) {
    const std::string key = "Foreign" + std::to_string(i);
    const std::string value = "value of another program " + std::to_string(i);
    if (i % 2 == 0) {
      doc.Set(sections[i / 2 % 5], key, value);
    } else {
      doc.Set("Other" + std::to_string(i % 10), key, value);
    }
  }
  return doc.Bytes();
}

fs::path BenchFile() {
  const fs::path folder =
      fs::temp_directory_path() / ("lexi_bench_settings_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder / "ORVANE.INI";
}

void ReadSettings2000Keys(benchmark::State& state) {
  const std::string bytes = SharedSettingsFile();
  lexi::Settings settings;
  lexi::InstructionTexts texts;
  for (auto _ : state) {
    lexi::ReadSettingsFromText(bytes, settings, texts);
    benchmark::DoNotOptimize(settings);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ReadSettings2000Keys)->Unit(benchmark::kMillisecond);

void WriteSettings2000Keys(benchmark::State& state) {
  const std::string bytes = SharedSettingsFile();
  lexi::Settings settings;
  lexi::InstructionTexts texts;
  lexi::ReadSettingsFromText(bytes, settings, texts);
  settings.TeacherName = "Ms. Benchmark";
  for (auto _ : state) {
    benchmark::DoNotOptimize(lexi::SettingsFileText(bytes, settings, texts));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(WriteSettings2000Keys)->Unit(benchmark::kMillisecond);

// The same through the file: read from disk, and rewritten atomically
// (which includes an fsync, so the disk's speed shows here too).
void ReadSettingsFile2000Keys(benchmark::State& state) {
  const fs::path file = BenchFile();
  if (!lexi::WriteFileAtomically(file, SharedSettingsFile()).ok) {
    state.SkipWithError("could not write the settings file");
    return;
  }
  lexi::Settings settings;
  lexi::InstructionTexts texts;
  for (auto _ : state) {
    if (!lexi::ReadSettings(file, settings, texts).ok) state.SkipWithError("read failed");
  }
  fs::remove_all(file.parent_path());
}
BENCHMARK(ReadSettingsFile2000Keys)->Unit(benchmark::kMillisecond);

void WriteSettingsFile2000Keys(benchmark::State& state) {
  const fs::path file = BenchFile();
  if (!lexi::WriteFileAtomically(file, SharedSettingsFile()).ok) {
    state.SkipWithError("could not write the settings file");
    return;
  }
  lexi::Settings settings;
  lexi::InstructionTexts texts;
  lexi::ReadSettings(file, settings, texts);
  for (auto _ : state) {
    if (!lexi::WriteSettings(file, settings, texts).ok) state.SkipWithError("write failed");
  }
  fs::remove_all(file.parent_path());
}
BENCHMARK(WriteSettingsFile2000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
