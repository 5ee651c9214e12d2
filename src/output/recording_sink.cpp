/*
 * Implements the test sink: Begin, StartPage, EndPage and End keep pages, counts and flags instead
 * of output, set Misused when called out of order, and fail on request, leaving a message for
 * LastError.
 */
#include "output/recording_sink.h"

namespace lexi {

RecordingSink::RecordingSink(int width, int height, int pixelsPerInchX, int pixelsPerInchY,
                             int fontDpi)
    : width_(width),
      height_(height),
      ppiX_(pixelsPerInchX),
      ppiY_(pixelsPerInchY),
      fontDpi_(fontDpi > 0 ? fontDpi : pixelsPerInchY),
      measure_(width, height, fontDpi_) {}

bool RecordingSink::Begin() {
  ++begins_;
  if (open_) misused_ = true;
  if (FailBegin) {
    error_ = "The document could not be started.";
    return false;
  }
  open_ = true;
  return true;
}

Surface* RecordingSink::StartPage(const std::string& pageName) {
  if (!open_ || inPage_) misused_ = true;
  // Page numbers are 1-based against the pages already kept: with two recorded, FailStartPage 3
  // fails this call and records no page.
  if (FailStartPage == static_cast<int>(pages_.size()) + 1) {
    error_ = "The page could not be started.";
    return nullptr;
  }
  RecordedPage page;
  page.name = pageName;
  page.surface = std::make_unique<RecordingSurface>(width_, height_, fontDpi_);
  pages_.push_back(std::move(page));
  inPage_ = true;
  return pages_.back().surface.get();
}

bool RecordingSink::EndPage() {
  if (!inPage_) misused_ = true;
  inPage_ = false;
  return true;
}

bool RecordingSink::End() {
  ++ends_;
  if (!open_ || inPage_) misused_ = true;
  open_ = false;
  if (FailEnd) {
    error_ = "The document could not be written.";
    return false;
  }
  return true;
}

}  // namespace lexi
