// Pages of long-clue quizzes on the surfaces they come out on, with real
// font metrics: the preview bitmap, a 96-ppi PDF page and a 600-dpi
// printer. Each surface counts its own pages; every numbered item is on one
// of them, once, and no text reaches below the bottom margin. And a preview
// at its least size keeps its lines apart.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/list_build.h"
#include "render_rig.h"

namespace lexi {
namespace {

using testing::RenderRig;

// Passes measuring on to a real surface, and keeps where every text and
// line went and how far down it reaches.
class MarkingSurface : public Surface {
 public:
  struct Mark {
    std::string text;  // empty for a line
    int bottom = 0;    // device pixels
  };

  explicit MarkingSurface(Surface& measure) : measure_(measure) {}

  void SetFont(const std::string& name, bool bold, int sizePoints) override {
    measure_.SetFont(name, bold, sizePoints);
  }
  int TextWidth(std::string_view text) override { return measure_.TextWidth(text); }
  int TextHeight(std::string_view text) override { return measure_.TextHeight(text); }
  void DrawText(int, int y, std::string_view text) override {
    marks.push_back({std::string(text), y + measure_.TextHeight(text)});
  }
  void DrawLine(int, int y1, int, int y2) override { marks.push_back({{}, std::max(y1, y2)}); }
  void SetPenWidth(int) override {}
  void SetColour(Colour) override {}
  void Clear() override {}
  int Width() const override { return measure_.Width(); }
  int Height() const override { return measure_.Height(); }

  std::vector<Mark> marks;

 private:
  Surface& measure_;
};

// Fifty words with clues of 100 to 120 characters; every seventh clue
// carries subscripts, which hang below their line.
WordList LongClues() {
  WordList list;
  list.Topic = "Long Clues for Earth Science";
  list.Words = {""};
  list.Clues = {""};
  const char* const places[] = {"delta", "desert", "valley", "glacier", "canyon", "lagoon"};
  const char* const causes[] = {
      "pressure deep under the crust of the Earth", "the steady flow of water across soft rock",
      "lava cooling quickly as it meets the sea", "wind carrying fine sand for centuries"};
  for (int i = 1; i <= 50; ++i) {
    list.Words.push_back("stone" + std::to_string(i));
    list.Clues.push_back(i % 7 == 3
                             ? "Rock rich in CaCO<sub>3</sub> and SiO<sub>2</sub>, formed by " +
                                   std::string(causes[i % 4]) + " near a " + places[i % 6]
                             : "A windswept part of a " + std::string(places[i % 6]) +
                                   " that was formed by " + causes[i % 4] +
                                   ", often found near a " + places[(i + 2) % 6]);
  }
  list.WordCount = 50;
  return list;
}

struct Output {
  const char* name;
  DrawMode mode;
  int pixelsPerInchX, pixelsPerInchY;
};

TEST(LongQuizPages, EveryItemOnceAndNothingBelowTheMarginOnEverySurface) {
  // What each surface measures with: the preview bitmap (its page scale, the
  // screen's font resolution), a PDF writer at 96, the 600-dpi printer.
  QImage previewProbe = MakePageBitmap(1, 1, 64, 64);
  QtMeasureSurface preview(previewProbe, 96);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(96);
  QtMeasureSurface pdf(writer, 96);
  QtMeasureSurface printer(5100, 6600, 600);
  struct Surfaced {
    Output output;
    Surface* measure;
  };
  const Surfaced outputs[] = {{{"preview", dmScreen, 64, 64}, &preview},
                              {{"pdf", dmPrinter, 96, 96}, &pdf},
                              {{"printer", dmPrinter, 565, 573}, &printer}};

  int differing = 0;
  for (int type : {kFillIn, kMatching, kMultipleChoice}) {
    for (int size : {14, 20, 24}) {
      for (uint64_t seed : {11u, 29u}) {
        RenderRig rig;
        rig.list = LongClues();
        rig.state.ActivityType = type;
        rig.settings.WhichForm = 2;
        rig.settings.ActBlank = rig.settings.ActMatch = rig.settings.ActMult = 50;
        rig.settings.ActExtra = 2;
        rig.settings.MatchFontSize = rig.settings.MultFontSize = size;
        Random random(seed);
        ASSERT_TRUE(BuildListActivity(rig.state, rig.settings, rig.list, random,
                                      ListBuildInputFromSettings(type, rig.settings))
                        .Built);
        std::map<std::string, int> pagesOn;
        for (const Surfaced& s : outputs) {
          const Output& o = s.output;
          const std::string what = std::string(o.name) + ", type " + std::to_string(type) +
                                   ", size " + std::to_string(size) + ", seed " +
                                   std::to_string(seed);
          MarkingSurface surface(*s.measure);
          rig.canvas.Mode = dmCount;
          rig.canvas.CountFor = o.mode;
          rig.canvas.ShowPage = 0;
          DrawActivityPage(rig.ctx, surface, o.pixelsPerInchX, o.pixelsPerInchY, kMarginGuideNever);
          const int pages = rig.canvas.PageCount;
          pagesOn[o.name] = pages;
          ASSERT_GE(pages, 2) << what;

          // The bottom margin (0.5 inch) in device pixels, as positions round.
          const int bottom = static_cast<int>(std::floor(o.pixelsPerInchY * 10.5 + 0.5));
          std::map<std::string, int> seen;
          for (int p = 1; p <= pages; ++p) {
            surface.marks.clear();
            rig.canvas.Mode = o.mode;
            rig.canvas.ShowPage = p;
            ASSERT_TRUE(DrawActivityPage(rig.ctx, surface, o.pixelsPerInchX, o.pixelsPerInchY,
                                         kMarginGuideNever)
                            .ok);
            ASSERT_FALSE(surface.marks.empty()) << what << ": page " << p << " is blank";
            for (const auto& mark : surface.marks) {
              EXPECT_LE(mark.bottom, bottom) << what << ", page " << p << ": " << mark.text;
              ++seen[mark.text];
            }
          }
          for (int j = 1; j <= rig.state.WordsUsed; ++j)
            EXPECT_EQ(seen[NumberLabel(j)], 1) << what << ": item " << j;
        }
        if (pagesOn["preview"] != pagesOn["printer"]) ++differing;
      }
    }
  }
  // The printer's text is wider relative to the page than the preview's, so
  // a count made on one does not hold for the other.
  EXPECT_GT(differing, 0);
}

// At every font size the preview offers, a line's cell fits within its line
// spacing (within a pixel: the cell includes the font's room below its
// letters), so lines never overlap.
void ExpectLinesApartAtEveryFontSize(RenderRig& rig) {
  const PreviewSurface& p = rig.geometry.ActivityPreview;
  QImage probe = MakePageBitmap(1, 1, p.PixelsPerInchX, p.PixelsPerInchY);
  QtMeasureSurface bitmap(probe, 96);
  for (int size = 8; size <= 24; ++size) {
    ConnectCanvas(rig.canvas, rig.printObject, rig.geometry, rig.settings);
    rig.canvas.Mode = dmScreen;
    rig.canvas.BeginPass(bitmap, p.PixelsPerInchX, p.PixelsPerInchY);
    rig.canvas.SetActivityFont("Arial", false, size);
    EXPECT_LE(rig.canvas.CellHeight, rig.canvas.LineHeight + 1.0 / p.PixelsPerInchY) << size;
  }
}

// At the least preview size a line of the directions ends above the next
// one at every activity font size: the font scales with the page instead
// of being held at its least size.
TEST(PreviewAtItsLeastSize, KeepsItsLinesApart) {
  RenderRig rig;
  rig.SetWords(testing::RockWords());
  PreviewInputs narrow;
  narrow.ActivityPanelWidth = 120;
  narrow.WordListPanelWidth = 120;
  narrow.ScreenPixelsPerInch = 96;
  ASSERT_TRUE(SetUpPageMetrics(rig.printObject, rig.settings, rig.geometry, narrow).ok);
  const PreviewSurface& p = rig.geometry.ActivityPreview;
  ASSERT_EQ(p.PixelsPerInchY, LeastPreviewPixelsPerInch(96));
  ExpectLinesApartAtEveryFontSize(rig);
}

// A whole page fitted into a short panel is smaller than that least size;
// its fonts shrink with it, so its lines stay apart too.
TEST(PreviewOfAWholePage, KeepsItsLinesApartInAShortPanel) {
  RenderRig rig;
  rig.SetWords(testing::RockWords());
  rig.geometry.ActivityPreview.SizeMode = kPreviewWholePage;
  PreviewInputs shortPanel;
  shortPanel.ActivityPanelWidth = 600;
  shortPanel.ActivityPanelHeight = 300;
  shortPanel.WordListPanelWidth = 600;
  shortPanel.ScreenPixelsPerInch = 96;
  ASSERT_TRUE(SetUpPageMetrics(rig.printObject, rig.settings, rig.geometry, shortPanel).ok);
  const PreviewSurface& p = rig.geometry.ActivityPreview;
  ASSERT_LT(p.PixelsPerInchY, LeastPreviewPixelsPerInch(96));
  ASSERT_LE(p.BitmapHeight, 300);
  ExpectLinesApartAtEveryFontSize(rig);
}

}  // namespace
}  // namespace lexi
