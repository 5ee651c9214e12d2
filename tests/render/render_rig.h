// A whole layout set-up on the Qt side: the virtual Letter printer measuring
// with real font metrics at 600 dpi, a 546 x 707 preview at 64 pixels per
// inch on a 96-ppi screen, default settings and texts, and a word list.
#pragma once

#include <QImage>

#include <string>
#include <utility>
#include <vector>

#include "layout/page_frame.h"
#include "layout/page_geometry.h"
#include "render/preview.h"
#include "render/qt_printer.h"
#include "render/qt_surface.h"

namespace lexi::testing {

struct RenderRig {
  ChosenPrinter printer = VirtualPrinter();
  TPrintObject printObject{*printer.metrics};
  Settings settings;
  InstructionTexts texts = DefaultInstructionTexts();
  WordList list;
  ActivityState state;
  PageGeometry geometry;
  PageCanvas canvas;
  LayoutContext ctx{state, settings, texts, list, geometry, canvas, printObject};

  RenderRig() {
    list.Topic = "Rocks and Minerals";
    PreviewInputs inputs;
    inputs.ActivityPanelWidth = 576;
    inputs.WordListPanelWidth = 576;
    inputs.ScreenPixelsPerInch = 96;
    SetUpPageMetrics(printObject, settings, geometry, inputs);
  }

  void SetWords(const std::vector<std::pair<std::string, std::string>>& rows) {
    list.Words.assign(1, "");
    list.Clues.assign(1, "");
    for (const auto& [word, clue] : rows) {
      list.Words.push_back(word);
      list.Clues.push_back(clue);
    }
    list.WordCount = static_cast<int>(rows.size());
  }

  // The preview refresh: a counting pass, then the page drawn on a fresh
  // preview bitmap. Returns the bitmap; PageCount holds the count.
  QImage Preview(int page) {
    const PreviewSurface& p = geometry.ActivityPreview;
    QImage image = MakePreviewBitmap(p);
    QtSurface surface(image, geometry.ScreenPixelsPerInch);
    canvas.Mode = dmCount;
    canvas.ShowPage = 0;
    canvas.PageCount = 0;
    DrawActivityPage(ctx, surface, p.PixelsPerInchX, p.PixelsPerInchY, 0);
    canvas.Mode = dmScreen;
    canvas.ShowPage = page;
    DrawActivityPage(ctx, surface, p.PixelsPerInchX, p.PixelsPerInchY, kMarginGuideAllowed);
    return image;
  }
};

inline std::vector<std::pair<std::string, std::string>> RockWords() {
  return {{"BASALT", "Dark volcanic rock"},       {"GRANITE", "Coarse igneous rock"},
          {"QUARTZ", "Hard glassy mineral"},      {"MAGMA", "Molten rock underground"},
          {"LAVA", "Molten rock on the surface"}, {"SHALE", "Layered mud rock"},
          {"MARBLE", "Metamorphosed limestone"},  {"FELDSPAR", "Common rock-forming mineral"},
          {"PUMICE", "Light porous rock"},        {"SLATE", "Fine metamorphic rock"},
          {"GNEISS", "Banded metamorphic rock"},  {"CALCITE", "Mineral of limestone"}};
}

}  // namespace lexi::testing
