// Writing the web page of a large word search: a 36 x 20 grid of 60 words,
// built once; each iteration makes the page's text (data, escaping, the
// embedded style and script). The goal is under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "activities/word_search.h"
#include "layout/layout_context.h"
#include "output/html/html_page.h"
#include "settings/instruction_texts.h"

namespace {

void BM_HtmlPageWordSearch36x20(benchmark::State& bm) {
  lexi::ActivityState s;
  s.ActivityType = lexi::kSearchWords;
  s.PreparedWords.assign(1, "");
  s.PreparedClues.assign(1, "");
  lexi::Random words(77);
  for (int i = 0; i < 60; ++i) {
    std::string w;
    const int len = words.Uniform(4, 10);
    for (int j = 0; j < len; ++j) w += static_cast<char>('A' + words.Uniform(0, 25));
    s.PreparedWords.push_back(w);
    s.PreparedClues.push_back("clue <b>" + std::to_string(i) + "</b> & more");
  }
  s.PreparedCount = 60;
  lexi::Settings settings;
  settings.WSTotalCols = 36;
  settings.WSTotalRows = 20;
  lexi::Random random(20240601);
  lexi::BuildSearchGrid(s, settings, random);
  lexi::FillEmptyCells(s, settings, random);
  lexi::BuildSearchClueList(s);
  lexi::WordList list;
  list.Topic = "Sixty words";
  const lexi::InstructionTexts texts = lexi::DefaultInstructionTexts();
  lexi::PageGeometry geometry;
  lexi::PageCanvas canvas;
  lexi::TPrintObject printer;
  lexi::LayoutContext ctx{s, settings, texts, list, geometry, canvas, printer};
  size_t bytes = 0;
  for (auto _ : bm) {
    const std::string page = lexi::html::ActivityPage(ctx, {});
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  bm.counters["words"] = s.WordsUsed;
  bm.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_HtmlPageWordSearch36x20)->Name("HtmlPage/WordSearch/36x20/60words")->Unit(benchmark::kMicrosecond);

}  // namespace
