// A PageSink that keeps every page as a recording surface, for tests of the
// print and export loops without Qt. It can be told to fail at a point.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout/test_surfaces.h"
#include "output/page_sink.h"

namespace lexi {

struct RecordedPage {
  std::string name;
  std::unique_ptr<RecordingSurface> surface;
};

class RecordingSink : public PageSink {
 public:
  // Pages of width x height pixels at the given scale, whose fonts are
  // sized by fontDpi (0: pixelsPerInchY), as a printer's are by its own
  // resolution while the page is drawn at the printable area's scale.
  RecordingSink(int width, int height, int pixelsPerInchX, int pixelsPerInchY, int fontDpi = 0);

  bool Begin() override;
  Surface* StartPage(const std::string& pageName) override;
  bool EndPage() override;
  bool End() override;
  void Discard() override { ++discards_; }
  // Measures as the recorded pages do (fixed metrics at their scale).
  Surface* MeasureSurface() override { return open_ ? &measure_ : nullptr; }
  int PixelsPerInchX() const override { return ppiX_; }
  int PixelsPerInchY() const override { return ppiY_; }
  int PagesStarted() const override { return static_cast<int>(pages_.size()); }
  std::string LastError() const override { return error_; }

  const std::vector<RecordedPage>& Pages() const { return pages_; }
  int Begins() const { return begins_; }
  int Ends() const { return ends_; }
  int Discards() const { return discards_; }
  // A page was started and not ended, or pages were started outside Begin/End.
  bool Misused() const { return misused_; }

  // Failures to simulate: Begin, the StartPage of page n (1-based), End.
  bool FailBegin = false;
  int FailStartPage = 0;
  bool FailEnd = false;

 private:
  int width_, height_, ppiX_, ppiY_, fontDpi_;
  FixedMetricSurface measure_;
  std::vector<RecordedPage> pages_;
  int begins_ = 0;
  int ends_ = 0;
  int discards_ = 0;
  bool open_ = false;
  bool inPage_ = false;
  bool misused_ = false;
  std::string error_;
};

}  // namespace lexi
