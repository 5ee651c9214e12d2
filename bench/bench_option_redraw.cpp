// From an option changed on the activities page to the repainted preview,
// for the heaviest activities: a 36 x 20 word search of 60 words
// ("Grid Font Size") and a 50-word matching quiz ("Full Body Spacing").
//
// OptionRedraw/Session/...: the session's handler and the redraw it runs
// (count pass, page 1 drawn) on the preview QImage through QtActivityView,
// which is the work between the click and the repaint.
// OptionRedraw/Window/...: the same through the window: the spin box or
// check box of the options column changed, the column mirrored, and the
// paint box repainted at once (the paint only copies the bitmap). Needs a
// QApplication; skipped when another benchmark made a plain QGuiApplication.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "activities/activity_state.h"
#include "app/activity_page.h"
#include "app/activity_ports_qt.h"
#include "app/main_form.h"
#include "app/preview_widget.h"
#include "render/qt_printer.h"
#include "render/render_fonts.h"
#include "session/session.h"

namespace {

class SilentPrompts : public lexi::Prompts {
 public:
  bool Confirm(const std::string&) override { return false; }
  void Error(const std::string&) override {}
  void Info(const std::string&) override {}
  std::optional<std::filesystem::path> ChooseOpenWordList(const lexi::FileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseSaveWordList(const lexi::FileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseImportWordList(const lexi::FileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseExportFile(const lexi::FileRequest&) override {
    return {};
  }
  bool PrinterSetup() override { return false; }
  void Beep() override {}
  void ProcessPendingEvents() override {}
};

// A QApplication when none exists yet; an existing one is used as it is.
bool EnsureApplication() {
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "lexiforge-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
  }
  lexi::InitRenderFonts();
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Word i: 4 to 10 capitals; its clue a few words.
std::string Word(lexi::Random& random) {
  std::string word;
  const int length = random.Uniform(4, 10);
  for (int j = 0; j < length; ++j) word += static_cast<char>('A' + random.Uniform(0, 25));
  return word;
}

std::string Clue(int i) {
  return "a rock formed by heat and pressure deep in the crust, number " + std::to_string(i);
}

// A session with the Qt preview, as the activities page sets it up.
struct SessionBench {
  SilentPrompts prompts;
  lexi::SessionView view;
  lexi::ChosenPrinter printer = lexi::VirtualPrinter();
  lexi::Session session{prompts, view, lexi::SettingsFolders{}, lexi::Random(11)};
  lexi::QtActivityView preview{session.geometry, 96};

  SessionBench(int words, int type) {
    session.SetPrinter(*printer.metrics);
    session.SetActivityView(preview);
    session.SetPreviewInputs({576, 576, 96});
    session.settings.WSTotalCols = 36;
    session.settings.WSTotalRows = 20;
    session.settings.ActMatch = 50;
    lexi::Random random(20240917);
    session.list.Topic = "Earth Science - Unit 4";
    for (int i = 1; i <= words; ++i) {
      session.grid.SetWord(i, Word(random));
      session.grid.SetClue(i, Clue(i));
    }
    session.ChooseActivity(type);
  }
};

void BM_SessionSearchGridFont(benchmark::State& state) {
  EnsureApplication();
  SessionBench b(60, lexi::kSearchClues);
  if (b.session.activity.WordsUsed == 0) {
    state.SkipWithError("the word search could not be built");
    return;
  }
  int size = 12;
  for (auto _ : state) {
    size = size == 12 ? 11 : 12;
    b.session.SeaGridFontSizeChange(size);
    benchmark::DoNotOptimize(b.preview.Image().constBits());
  }
  state.counters["words"] = b.session.activity.WordsUsed;
  state.counters["pages"] = b.session.canvas.PageCount;
}
BENCHMARK(BM_SessionSearchGridFont)
    ->Name("OptionRedraw/Session/SeaGridFontSize36x20x60")
    ->Unit(benchmark::kMillisecond);

void BM_SessionMatchingBodySpacing(benchmark::State& state) {
  EnsureApplication();
  SessionBench b(50, lexi::kMatching);
  if (b.session.activity.WordsUsed != 50) {
    state.SkipWithError("the matching quiz could not be built");
    return;
  }
  bool on = true;
  for (auto _ : state) {
    on = !on;
    b.session.PActBSpacerCBoxClick(on);
    benchmark::DoNotOptimize(b.preview.Image().constBits());
  }
  state.counters["words"] = b.session.activity.WordsUsed;
  state.counters["pages"] = b.session.canvas.PageCount;
}
BENCHMARK(BM_SessionMatchingBodySpacing)
    ->Name("OptionRedraw/Session/PActBSpacerCBoxMatching50")
    ->Unit(benchmark::kMillisecond);

// The window on a list of `words` words with the activity chosen.
struct WindowBench {
  std::filesystem::path root;
  SilentPrompts prompts;
  std::unique_ptr<lexi::TMainForm> window;

  WindowBench(int words, int type) {
    root = std::filesystem::temp_directory_path() /
           ("lexi_bench_option_redraw_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    lexi::SettingsFolders folders;
    lexi::SetUpSettingsFolders(root / "docs", root / "config", folders);
    std::ofstream(folders.SettingsFile, std::ios::binary)
        << "[Preferences]\r\nShowTips=0\r\n[Activity]\r\nWSTotalCols=36\r\nWSTotalRows=20\r\n"
           "ActMatch=50\r\n";
    const auto list = folders.DefaultWordListFolder / "bench.wlc";
    {
      std::ofstream out(list, std::ios::binary);
      out << "Earth Science - Unit 4\r\n";
      lexi::Random random(20240917);
      for (int i = 1; i <= words; ++i) out << Word(random) << ",\"" << Clue(i) << "\"\r\n";
    }
    lexi::TMainForm::Options options;
    options.folders = folders;
    options.prompts = &prompts;
    options.commandLineFile = list;
    options.seed = 11;
    window = std::make_unique<lexi::TMainForm>(options);
    window->show();
    window->ActivateFirstTime();
    QApplication::processEvents();
    window->ActivityPg()->ChooseActivity(type);
    QApplication::processEvents();
  }
  ~WindowBench() {
    window->close();
    window.reset();
    QApplication::processEvents();
    std::filesystem::remove_all(root);
  }
  void Repaint() { window->ActivityPg()->Preview()->PaintBox()->repaint(); }
};

void BM_WindowSearchGridFont(benchmark::State& state) {
  if (!EnsureApplication()) {
    state.SkipWithError("needs a QApplication: run with --benchmark_filter=OptionRedraw");
    return;
  }
  WindowBench b(60, lexi::kSearchClues);
  auto* box = b.window->findChild<QSpinBox*>("SeaGridFontSize");
  if (!box || b.window->session().activity.WordsUsed == 0) {
    state.SkipWithError("the word search could not be built");
    return;
  }
  int size = 12;
  for (auto _ : state) {
    size = size == 12 ? 11 : 12;
    box->setValue(size);
    b.Repaint();
  }
  state.counters["words"] = b.window->session().activity.WordsUsed;
}
BENCHMARK(BM_WindowSearchGridFont)
    ->Name("OptionRedraw/Window/SeaGridFontSize36x20x60")
    ->Unit(benchmark::kMillisecond);

void BM_WindowMatchingBodySpacing(benchmark::State& state) {
  if (!EnsureApplication()) {
    state.SkipWithError("needs a QApplication: run with --benchmark_filter=OptionRedraw");
    return;
  }
  WindowBench b(50, lexi::kMatching);
  auto* box = b.window->findChild<QCheckBox*>("PActBSpacerCBox");
  if (!box || b.window->session().activity.WordsUsed != 50) {
    state.SkipWithError("the matching quiz could not be built");
    return;
  }
  for (auto _ : state) {
    box->toggle();
    b.Repaint();
  }
  state.counters["words"] = b.window->session().activity.WordsUsed;
}
BENCHMARK(BM_WindowMatchingBodySpacing)
    ->Name("OptionRedraw/Window/PActBSpacerCBoxMatching50")
    ->Unit(benchmark::kMillisecond);

}  // namespace
