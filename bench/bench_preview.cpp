// Drawing through the Qt surfaces. Preview/...: one preview refresh (a
// counting pass, then page 1 drawn on a 546 x 707 bitmap at 64 pixels per
// inch, the virtual Letter printer measuring line heights at 600 dpi) of
// each activity family at its heaviest. Export/BingoPdf40: a 40-page bingo
// PDF, each page a freshly built set of cards. Export/WordListPdf/N: the
// word list pages of N rows as one PDF.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activities/list_build.h"
#include "activities/word_search.h"
#include "layout/page_frame.h"
#include "layout/page_geometry.h"
#include "layout/wordlist_page.h"
#include "render/page_sinks.h"
#include "render/preview.h"
#include "render/qt_printer.h"
#include "render/qt_surface.h"
#include "render/render_fonts.h"

namespace {

// Fonts and painters need a GUI application; the offscreen platform serves
// without a display.
void EnsureGui() {
  static const std::unique_ptr<QGuiApplication> app = []() -> std::unique_ptr<QGuiApplication> {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lexiforge-bench";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
  }();
  lexi::InitRenderFonts();
}

// Word i: 4 to 12 capitals; clue i: a definition of a few words.
lexi::WordList BenchList(int count) {
  lexi::WordList list;
  list.Topic = "Earth Science - Unit 4";
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  lexi::Random random(20240917);
  static const char* const clueWords[] = {"rock",  "formed", "by",      "heat", "and",
                                          "layer", "of",     "mineral", "deep", "crust",
                                          "water", "slowly", "cooling", "the",  "surface"};
  for (int i = 1; i <= count; ++i) {
    std::string word;
    const int length = random.Uniform(4, 12);
    for (int j = 0; j < length; ++j) word += static_cast<char>('A' + random.Uniform(0, 25));
    std::string clue = "A";
    const int clueLength = random.Uniform(3, 9);
    for (int j = 0; j < clueLength; ++j) clue += std::string(" ") + clueWords[random.Uniform(0, 14)];
    list.Words.push_back(word);
    list.Clues.push_back(clue);
  }
  list.WordCount = count;
  return list;
}

struct PreviewBench {
  lexi::ChosenPrinter printer = lexi::VirtualPrinter();
  lexi::TPrintObject printObject{*printer.metrics};
  lexi::Settings settings;
  lexi::InstructionTexts texts = lexi::DefaultInstructionTexts();
  lexi::WordList list;
  lexi::ActivityState state;
  lexi::PageGeometry geometry;
  lexi::PageCanvas canvas;
  lexi::LayoutContext ctx{state, settings, texts, list, geometry, canvas, printObject};
  lexi::Random random{7};
  QImage bitmap;

  PreviewBench(int words, int type) : list(BenchList(words)) {
    lexi::PreviewInputs inputs;
    inputs.ActivityPanelWidth = 576;  // a 546 x 707 bitmap at 64 pixels per inch
    inputs.WordListPanelWidth = 576;
    inputs.ScreenPixelsPerInch = 96;
    lexi::SetUpPageMetrics(printObject, settings, geometry, inputs);
    bitmap = lexi::MakePreviewBitmap(geometry.ActivityPreview);
    state.ActivityType = type;
  }

  bool BuildList(int maxWords) {
    lexi::ListBuildInput input = lexi::ListBuildInputFromSettings(state.ActivityType, settings);
    if (maxWords > 0) input.MaxWords = maxWords;
    return lexi::BuildListActivity(state, settings, list, random, input).Built;
  }

  // The preview refresh: count the pages, then draw page 1.
  void Refresh() {
    const lexi::PreviewSurface& p = geometry.ActivityPreview;
    lexi::QtSurface surface(bitmap, geometry.ScreenPixelsPerInch);
    canvas.Mode = lexi::dmCount;
    canvas.ShowPage = 0;
    canvas.PageCount = 0;
    lexi::DrawActivityPage(ctx, surface, p.PixelsPerInchX, p.PixelsPerInchY, 0);
    canvas.Mode = lexi::dmScreen;
    canvas.ShowPage = 1;
    lexi::DrawActivityPage(ctx, surface, p.PixelsPerInchX, p.PixelsPerInchY,
                           lexi::kMarginGuideAllowed);
  }
};

void RunPreview(benchmark::State& bm, PreviewBench& b) {
  for (auto _ : bm) {
    b.Refresh();
    benchmark::DoNotOptimize(b.bitmap.constBits());
  }
  bm.counters["pages"] = b.canvas.PageCount;
  bm.counters["words"] = b.state.WordsUsed;
}

void ListPreview(benchmark::State& bm, int type, int words) {
  EnsureGui();
  PreviewBench b(words, type);
  if (!b.BuildList(words)) {
    bm.SkipWithError("the activity could not be built");
    return;
  }
  RunPreview(bm, b);
}

void BM_PreviewMatching50(benchmark::State& bm) { ListPreview(bm, lexi::kMatching, 50); }
void BM_PreviewCrypto50(benchmark::State& bm) { ListPreview(bm, lexi::kCryptoList, 50); }
void BM_PreviewFillIn50(benchmark::State& bm) { ListPreview(bm, lexi::kFillIn, 50); }
void BM_PreviewJuggle50(benchmark::State& bm) { ListPreview(bm, lexi::kJuggle, 50); }
void BM_PreviewMultiple50(benchmark::State& bm) { ListPreview(bm, lexi::kMultipleChoice, 50); }
BENCHMARK(BM_PreviewMatching50)->Name("Preview/Matching50")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewCrypto50)->Name("Preview/Crypto50")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFillIn50)->Name("Preview/FillIn50")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewJuggle50)->Name("Preview/Juggle50")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewMultiple50)->Name("Preview/Multiple50")->Unit(benchmark::kMillisecond);

void BM_PreviewMagic5(benchmark::State& bm) {
  EnsureGui();
  PreviewBench b(50, lexi::kMagicSquares);
  if (!b.BuildList(5)) {
    bm.SkipWithError("the activity could not be built");
    return;
  }
  RunPreview(bm, b);
}
BENCHMARK(BM_PreviewMagic5)->Name("Preview/Magic5")->Unit(benchmark::kMillisecond);

void BM_PreviewFlash200(benchmark::State& bm) {
  EnsureGui();
  PreviewBench b(200, lexi::kFlashCards);
  if (!b.BuildList(0)) {
    bm.SkipWithError("the activity could not be built");
    return;
  }
  RunPreview(bm, b);
}
BENCHMARK(BM_PreviewFlash200)->Name("Preview/Flash200")->Unit(benchmark::kMillisecond);

void BM_PreviewBingo(benchmark::State& bm) {
  EnsureGui();
  PreviewBench b(60, lexi::kBingo);
  b.settings.BingoPage = 2;  // two cards on the page
  if (!b.BuildList(0)) {
    bm.SkipWithError("the activity could not be built");
    return;
  }
  RunPreview(bm, b);
}
BENCHMARK(BM_PreviewBingo)->Name("Preview/Bingo")->Unit(benchmark::kMillisecond);

void BM_PreviewWordSearch(benchmark::State& bm) {
  EnsureGui();
  PreviewBench b(60, lexi::kSearchClues);
  b.settings.WSTotalCols = 36;
  b.settings.WSTotalRows = 20;
  if (!lexi::BuildWordSearch(b.state, b.list, b.settings, b.random).Built) {
    bm.SkipWithError("the word search could not be built");
    return;
  }
  RunPreview(bm, b);
}
BENCHMARK(BM_PreviewWordSearch)->Name("Preview/WordSearch36x20x60")->Unit(benchmark::kMillisecond);

// The PDF export of 40 bingo forms: a new set of cards before every page
// but the first, each drawn on a Letter page at the screen's 96 pixels per
// inch, the document written to disk at the end.
void BM_ExportBingoPdf40(benchmark::State& bm) {
  EnsureGui();
  QTemporaryDir dir;
  const std::filesystem::path target =
      std::filesystem::path(dir.path().toStdString()) / "unit4-BN.pdf";
  PreviewBench b(60, lexi::kBingo);
  if (!b.BuildList(0)) {
    bm.SkipWithError("the activity could not be built");
    return;
  }
  for (auto _ : bm) {
    lexi::PdfSink sink(target, "Unit 4 - Bingo Cards", 96);
    if (!sink.Begin()) {
      bm.SkipWithError(sink.LastError().c_str());
      return;
    }
    for (int form = 1; form <= 40; ++form) {
      if (form > 1) b.BuildList(0);
      lexi::Surface* page = sink.StartPage("");
      if (!page) break;
      b.canvas.Mode = lexi::dmPrinter;
      b.canvas.ShowPage = 1;
      lexi::DrawActivityPage(b.ctx, *page, sink.PixelsPerInchX(), sink.PixelsPerInchY(),
                             lexi::kMarginGuideNever);
      sink.EndPage();
    }
    if (!sink.End()) {
      bm.SkipWithError(sink.LastError().c_str());
      return;
    }
  }
  bm.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target));
}
BENCHMARK(BM_ExportBingoPdf40)->Name("Export/BingoPdf40")->Unit(benchmark::kMillisecond);

// The word list export: the pages counted on the PDF writer, then drawn one
// after another with one page state, as Save and the command line draw them.
void BM_ExportWordListPdf(benchmark::State& bm) {
  EnsureGui();
  QTemporaryDir dir;
  const std::filesystem::path target =
      std::filesystem::path(dir.path().toStdString()) / "unit4-WL.pdf";
  PreviewBench b(static_cast<int>(bm.range(0)), 0);
  int pages = 0;
  for (auto _ : bm) {
    lexi::PdfSink sink(target, "Unit 4", 96);
    if (!sink.Begin() || !sink.MeasureSurface()) {
      bm.SkipWithError(sink.LastError().c_str());
      return;
    }
    lexi::PreviewInputs inputs;
    const lexi::WordListPageInputs in{b.list, b.settings, b.geometry, b.printObject, inputs};
    pages = lexi::CountWordListPagesOn(in, *sink.MeasureSurface(), lexi::dmPrinter,
                                       sink.PixelsPerInchX(), sink.PixelsPerInchY());
    lexi::WordListPageState state;
    for (int p = 1; p <= pages; ++p) {
      lexi::Surface* page = sink.StartPage("");
      if (!page) break;
      state.WLDrawMode = lexi::dmPrinter;
      state.WLShowPage = p;
      lexi::DrawWordListPage(state, in, *page, sink.PixelsPerInchX(), sink.PixelsPerInchY());
      sink.EndPage();
    }
    if (!sink.End()) {
      bm.SkipWithError(sink.LastError().c_str());
      return;
    }
  }
  bm.counters["pages"] = pages;
}
BENCHMARK(BM_ExportWordListPdf)
    ->Name("Export/WordListPdf")
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
