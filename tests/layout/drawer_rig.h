// Set-up for the list, flash card and word list page tests over the layout
// rig. One point of font is 600/72 pixels, a character half of that wide, so
// a 12-point character is 1/12 inch wide and positions are exact.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "layout_rig.h"

namespace lexi::drawer_testing {

// The layout rig with a 0.2-inch gutter, drawing as a printer does: no
// margin guide.
struct DrawerRig : testing::LayoutRig {
  DrawerRig() {
    settings.Gutter = 0.2;
    marginGuide = kMarginGuideNever;
  }
};

using testing::LineHeightOf;

// Width in inches of n characters of a font size on the fixed-metric surface.
inline double CharsWide(int n, int points) {
  return RoundToInt(n * 0.5 * points * 600 / 72.0) / 600.0;
}

inline const DrawCall* FindText(const std::vector<DrawCall>& calls, std::string_view text) {
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text && c.text == text) return &c;
  return nullptr;
}

inline const DrawCall* FirstText(const std::vector<DrawCall>& calls) {
  for (const auto& c : calls)
    if (c.kind == DrawCall::Text) return &c;
  return nullptr;
}

inline std::vector<DrawCall> LinesOf(const std::vector<DrawCall>& calls) {
  std::vector<DrawCall> out;
  for (const auto& c : calls)
    if (c.kind == DrawCall::Line) out.push_back(c);
  return out;
}

inline bool AnyRed(const std::vector<DrawCall>& calls) {
  for (const auto& c : calls)
    if (c.kind != DrawCall::Clear && c.colour == Colour::Red) return true;
  return false;
}

// The lowest point, in pixels, that a page's texts and lines reach: a
// text's cell is its font's pixel size tall on the fixed-metric surface.
inline int LowestMark(const std::vector<DrawCall>& calls) {
  int lowest = 0;
  for (const auto& c : calls) {
    if (c.kind == DrawCall::Text)
      lowest = std::max(lowest, c.y + RoundToInt(c.fontSize * 600 / 72.0));
    if (c.kind == DrawCall::Line) lowest = std::max({lowest, c.y, c.y2});
  }
  return lowest;
}

// Words with clues of two or three lines at most sizes, some with a
// subscript (which hangs below its line).
inline WordList LongClueList(int count) {
  WordList list;
  list.Topic = "Rocks";
  list.Words = {""};
  list.Clues = {""};
  for (int i = 1; i <= count; ++i) {
    list.Words.push_back("stone" + std::to_string(i));
    list.Clues.push_back(i % 7 == 3
                             ? "Rich in CaCO<sub>3</sub> and SiO<sub>2</sub>, a layered rock "
                               "that was carved by water over many years " +
                                   std::to_string(i)
                             : "A layered part of a valley that was carved by slow moving ice "
                               "over many thousands of years, stone " +
                                   std::to_string(i));
  }
  list.WordCount = count;
  return list;
}

// A 1-based list: an empty entry 0, then the items.
inline std::vector<std::string> Items(std::initializer_list<std::string> items) {
  std::vector<std::string> out{""};
  out.insert(out.end(), items);
  return out;
}

}  // namespace lexi::drawer_testing
