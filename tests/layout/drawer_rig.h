// Set-up for the list, flash card and word list page tests over the layout
// rig. One point of font is 600/72 pixels, a character half of that wide, so
// a 12-point character is 1/12 inch wide and positions are exact.
#pragma once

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

// A 1-based list: an empty entry 0, then the items.
inline std::vector<std::string> Items(std::initializer_list<std::string> items) {
  std::vector<std::string> out{""};
  out.insert(out.end(), items);
  return out;
}

}  // namespace lexi::drawer_testing
