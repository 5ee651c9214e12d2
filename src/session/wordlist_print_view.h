// What the word list print page asks of the window: its preview bitmap and
// repaint, its page buttons and the caption a print job is titled with.
// Every method has a do-nothing default, as the activity ports do.
#pragma once

#include <string>

#include "layout/surface.h"

namespace lexi {

class WordListPrintView {
 public:
  virtual ~WordListPrintView() = default;

  // The word list preview bitmap as a surface of exactly width x height
  // pixels, made anew (white) when the size differs from the last one; valid
  // until the next call. nullptr: no preview.
  virtual Surface* PreviewSurface(int /*width*/, int /*height*/) { return nullptr; }
  // The bitmap was drawn on or its paint box changed size: repaint it.
  virtual void PreviewChanged(int /*paintBoxWidth*/, int /*paintBoxHeight*/) {}
  // "Previous Page" and "Next Page" on (two pages or more) or off.
  virtual void PageButtonsEnabled(bool /*enabled*/) {}
  // The list font name or size changed (from either page): the boxes follow.
  virtual void FontChanged(const std::string& /*name*/, int /*size*/) {}
  // The main window's caption (UTF-8), the title of a print job.
  virtual std::string WindowCaption() { return {}; }
};

}  // namespace lexi
