// Start-up of the desktop window: from nothing to a shown main window with
// a 200-row word list loaded from the command line (settings read and
// written, controls filled, grid shown). Runs on the offscreen platform
// unless a display is chosen. The argument is the window's language, whose
// translators are installed as part of the start: 0 English, 1 French,
// 2 Hebrew (right to left).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_form.h"
#include "app/program_language.h"
#include "session/prompts.h"

namespace {

// Answers every question with No and every chooser with Cancel.
class QuietPrompts : public lexi::Prompts {
 public:
  bool Confirm(const std::string&) override { return false; }
  void Error(const std::string&) override {}
  void Info(const std::string&) override {}
  std::optional<std::filesystem::path> ChooseOpenWordList(const lexi::FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> ChooseSaveWordList(const lexi::FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> ChooseImportWordList(const lexi::FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> ChooseExportFile(const lexi::FileRequest&) override { return {}; }
  bool PrinterSetup() override { return false; }
  void Beep() override {}
  void ProcessPendingEvents() override {}
};

QApplication& App() {
  static int argc = 1;
  static char name[] = "lexiforge-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  static QApplication app(argc, argv);
  return app;
}

void BM_StartupToShownWindow(benchmark::State& state) {
  App();
  const auto root = std::filesystem::temp_directory_path() /
                    ("lexi_bench_startup_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  lexi::SettingsFolders folders;
  lexi::SetUpSettingsFolders(root / "docs", root / "config", folders);
  const auto list = folders.DefaultWordListFolder / "two-hundred.wlc";
  {
    std::ofstream out(list, std::ios::binary);
    out << "Two hundred words,Benchmark\r\n";
    for (int i = 1; i <= 200; ++i) out << "word" << i << ",\"the clue of word number " << i << "\"\r\n";
  }
  QuietPrompts prompts;
  const QString language = QStringList{"en", "fr", "he"}.value(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::ofstream(folders.SettingsFile, std::ios::binary) << "[Preferences]\r\nShowTips=0\r\n";
    lexi::InstallProgramLanguage(language);
    lexi::TMainForm::Options options;
    options.folders = folders;
    options.prompts = &prompts;
    options.commandLineFile = list;
    options.seed = 1;
    auto window = std::make_unique<lexi::TMainForm>(options);
    window->show();
    window->ActivateFirstTime();
    QApplication::processEvents();
    if (window->session().list.WordCount != 200) state.SkipWithError("list not loaded");
    state.PauseTiming();
    window->close();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  lexi::RemoveProgramLanguage();
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_StartupToShownWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The translators alone: Qt's and the program's files loaded and installed.
void BM_InstallProgramLanguage(benchmark::State& state) {
  App();
  for (auto _ : state) {
    lexi::InstallProgramLanguage("fr");
    lexi::RemoveProgramLanguage();
  }
}
BENCHMARK(BM_InstallProgramLanguage)->Unit(benchmark::kMicrosecond);

}  // namespace
