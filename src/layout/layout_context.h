// Everything a page drawer reads, passed as one context. The drawers change
// nothing in it but the clamps their activities name: the word search clue
// font size (WSCFontSize, at most 16), CryptoLetterCount (at most 40) and
// the bingo centre cell (the free space or the centre word).
#pragma once

#include "activities/activity_state.h"
#include "layout/page_canvas.h"
#include "layout/page_geometry.h"
#include "layout/print_object.h"
#include "settings/instruction_texts.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi {

struct LayoutContext {
  ActivityState& state;
  Settings& settings;
  const InstructionTexts& texts;
  const WordList& list;
  PageGeometry& geometry;
  PageCanvas& canvas;
  TPrintObject& printer;
};

// Points the canvas's font environment at the printer's measuring surface,
// the printer and screen scales and the spacing options. DrawActivityPage
// does this itself; callers that use SetActivityFont outside a page pass
// call it first.
void ConnectCanvas(PageCanvas& canvas, TPrintObject& printer, const PageGeometry& geometry,
                   const Settings& settings);

// Page edges in inches, from the geometry and the margin settings.
struct PageBox {
  double Width = 8.5, Height = 11;
  double Left = 0.5, Right = 0.5, Top = 0.5, Bottom = 0.5;
  double Gutter = 0.2;
  double BottomLimit() const { return Height - Bottom; }  // y of the bottom margin
};
PageBox PageBoxOf(const LayoutContext& ctx);

}  // namespace lexi
