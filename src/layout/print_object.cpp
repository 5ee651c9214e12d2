/*
 * Reads a printer's resolution, paper size and unprintable edges into a TPrintObject, converts its
 * pixel readings to inches, and derives the scale a printed page is drawn at. It also supplies
 * fixed Letter and A4 readings. ReadPrinterMetrics reads all eight values into locals and writes
 * the fields only after every check passes, so a failed reading keeps the previous ones.
 * PrinterPageScale and the inch accessors use the fields that reading leaves.
 */
#include "layout/print_object.h"

#include <cstdint>
#include <limits>

#include "layout/page_canvas.h"
#include "text/translate.h"

namespace lexi {

PrinterReadings LetterPrinterReadings() {
  // These are the same numbers as TPrintObject's defaults: 8.5 x 11 inches at 600 dpi is 5100 x
  // 6600 pixels, and 150-pixel (quarter-inch) offsets on each side leave 4800 x 6300.
  return PrinterReadings{600, 600, 5100, 6600, 150, 150, 4800, 6300};
}

// The same 150-pixel offsets as Letter leave 4660 x 6716 printable pixels.
PrinterReadings A4PrinterReadings() {
  // 210 x 297 mm at 600 dpi: 4960 x 7016 pixels.
  return PrinterReadings{600, 600, 4960, 7016, 150, 150, 4660, 6716};
}

LayoutOutcome TPrintObject::ReadPrinterMetrics() {
  if (printer_ == nullptr) return {false, Translate("Layout", "No printer is available.")};
  const int ppiY = printer_->ResolutionY();
  const int ppiX = printer_->ResolutionX();
  const int offsetX = printer_->OffsetX();
  const int offsetY = printer_->OffsetY();
  const int physWidth = printer_->PhysicalWidth();
  const int physHeight = printer_->PhysicalHeight();
  const int printWidth = printer_->PrintableWidth();
  const int printHeight = printer_->PrintableHeight();
  if (ppiX <= 0 || ppiY <= 0 || physWidth <= 0 || physHeight <= 0) {
    return {false, Translate("Layout", "The printer reports no usable resolution or paper size.")};
  }
  // The edges are computed wide and checked, so odd readings cannot overflow.
  const int64_t right = int64_t{physWidth} - offsetX - printWidth;
  const int64_t bottom = int64_t{physHeight} - offsetY - printHeight;
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  if (right < lo || right > hi || bottom < lo || bottom > hi) {
    return {false, Translate("Layout", "The printer reports page edges out of range.")};
  }
  PixelsPerInchY = ppiY;
  PixelsPerInchX = ppiX;
  OffsetX = offsetX;
  OffsetY = offsetY;
  PhysicalWidth = physWidth;
  PhysicalHeight = physHeight;
  PhysicalWidthInches = static_cast<float>(physWidth) / static_cast<float>(ppiX);
  PhysicalHeightInches = static_cast<float>(physHeight) / static_cast<float>(ppiY);
  PrintableWidth = printWidth;
  PrintableHeight = printHeight;
  // The edge is the paper minus the left offset minus the printable width; for Letter, 5100 - 150
  // - 4800 = 150 pixels. The range check above means both casts keep their values.
  RightEdge = static_cast<int>(right);
  BottomEdge = static_cast<int>(bottom);
  return {};
}

// A resolution that is not positive gives 0 rather than a division by zero; at 600 ppi, 150 pixels
// is 0.25 inch.
float TPrintObject::PixelsToInchesX(int pixels) const {
  return PixelsPerInchX > 0 ? static_cast<float>(pixels) / static_cast<float>(PixelsPerInchX)
                            : 0.0f;
}

float TPrintObject::PixelsToInchesY(int pixels) const {
  return PixelsPerInchY > 0 ? static_cast<float>(pixels) / static_cast<float>(PixelsPerInchY)
                            : 0.0f;
}

PrinterScale PrinterPageScale(const TPrintObject& printer) {
  PrinterScale scale;
  const double width = printer.PageWidthInches();
  const double height = printer.PageHeightInches();
  // The whole paper is mapped onto the printable pixels. For Letter, 4800 / 8.5 rounds to 565 and
  // 6300 / 11 rounds to 573. A paper size that is not positive gives 0.
  scale.PixelsPerInchX = width > 0 ? RoundToInt(printer.PrintableWidth / width) : 0;
  scale.PixelsPerInchY = height > 0 ? RoundToInt(printer.PrintableHeight / height) : 0;
  return scale;
}

}  // namespace lexi
