// Marked-up text (<sub>, <sup>) on the recording surface: measuring,
// wrapping into lines and drawing, with arbitrary text, wrap widths, fonts
// and positions. Wrapping must end, keep every character that is not a blank
// at a break, in order, and drawing must report what it cannot place
// instead of misbehaving.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "layout/marked_text.h"
#include "layout/page_canvas.h"
#include "layout/test_surfaces.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Shown;

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

double Inches(FuzzedDataProvider& in) {
  static const double kOdd[] = {0.0, -1.0, 1e-9, 1e300, -1e300,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  if (in.ConsumeIntegralInRange(0, 7) == 0) return in.PickValueInArray(kOdd);
  return in.ConsumeFloatingPointInRange(-2.0, 12.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int dpi = in.PickValueInArray({72, 96, 150, 300, 600, 1200});
  lexi::RecordingSurface surface(8 * dpi, 11 * dpi, dpi, in.ConsumeFloatingPointInRange(0.1, 1.5));
  lexi::PageCanvas canvas;
  canvas.Mode = in.ConsumeBool() ? lexi::dmScreen : lexi::dmPrinter;
  canvas.BeginPass(surface, dpi, dpi);
  canvas.ShowPage = 1;
  canvas.LayoutPage = 1;
  canvas.LineWidth = in.ConsumeIntegralInRange(0, 8);
  canvas.SetActivityFont(in.PickValueInArray({"Arial", "Courier New"}), in.ConsumeBool(),
                         in.ConsumeIntegralInRange(1, 200));
  canvas.WrapWidth = Inches(in);
  canvas.CurY = Inches(in);
  const double x = Inches(in);
  const std::string indent(in.ConsumeIntegralInRange(0, 6), ' ');
  const std::string text = in.ConsumeRemainingBytesAsString();

  canvas.MarkedTextWidthIn(text);
  lexi::PlainMarkedText(text);
  canvas.DrawMarkedText(text, x, canvas.CurY);

  // Every line takes at least one character, so a paragraph has at most one
  // line per character (and one for an empty text).
  std::string joined;
  const int lines = lexi::LayoutParagraph(canvas, text, [&](const std::string& line, int index) {
    Check(static_cast<size_t>(index) <= text.size(), "wrapping \"" + Shown(text) + "\" does not end");
    joined += line;
  });
  Check(WithoutBlanks(joined) == WithoutBlanks(text),
        "wrapping \"" + Shown(text) + "\" into " + std::to_string(lines) + " lines gives \"" +
            Shown(joined) + "\"");

  lexi::DrawParagraph(canvas, text, x, {0.01, true});
  std::vector<std::string> wrapped;
  lexi::WrapIntoLines(canvas, text, indent, wrapped);
  Check(wrapped.size() <= 2 * (text.size() + indent.size()) + 2,
        "wrapping \"" + Shown(text) + "\" with an indent takes too many lines");
  return 0;
}
