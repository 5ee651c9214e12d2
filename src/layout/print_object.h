// TPrintObject: the current printer's resolution, paper size and
// unprintable edges, read through a PrinterMetrics port.
#pragma once

#include "layout/layout_outcome.h"
#include "layout/printer_metrics.h"

namespace lexi {

class TPrintObject {
 public:
  TPrintObject() = default;
  explicit TPrintObject(PrinterMetrics& printer) : printer_(&printer) {}

  // The printer to read from; it must outlive this object.
  void SetPrinter(PrinterMetrics& printer) { printer_ = &printer; }
  bool HasPrinter() const { return printer_ != nullptr; }

  // Refreshes every field from the printer. Fails, leaving the fields as
  // they were, when there is no printer, a resolution or paper size is not
  // positive, or the edge arithmetic overflows.
  LayoutOutcome ReadPrinterMetrics();

  float PixelsToInchesX(int pixels) const;
  float PixelsToInchesY(int pixels) const;
  float PageWidthInches() const { return PhysicalWidthInches; }
  float PageHeightInches() const { return PhysicalHeightInches; }
  float LeftOffsetInches() const { return PixelsToInchesX(OffsetX); }
  float RightOffsetInches() const { return PixelsToInchesX(RightEdge); }
  float TopOffsetInches() const { return PixelsToInchesY(OffsetY); }
  float BottomOffsetInches() const { return PixelsToInchesY(BottomEdge); }

  // The printer's measuring surface, or nullptr without a printer.
  Surface* MeasureSurface() { return printer_ ? &printer_->MeasureSurface() : nullptr; }

  // Readings; stale until ReadPrinterMetrics runs. The defaults are those of
  // the virtual Letter printer so that nothing divides by zero before.
  int PixelsPerInchY = 600;
  int PixelsPerInchX = 600;
  int PhysicalWidth = 5100;
  int PhysicalHeight = 6600;
  float PhysicalHeightInches = 11.0f;
  float PhysicalWidthInches = 8.5f;
  int OffsetX = 150;
  int RightEdge = 150;
  int OffsetY = 150;
  int BottomEdge = 150;
  int PrintableWidth = 4800;   // the printer canvas
  int PrintableHeight = 6300;

 private:
  PrinterMetrics* printer_ = nullptr;
};

// The scale a printed page is drawn at: the whole paper mapped onto the
// printable area, round(printable pixels / paper inches) in each direction.
struct PrinterScale {
  int PixelsPerInchX = 0;
  int PixelsPerInchY = 0;
};
PrinterScale PrinterPageScale(const TPrintObject& printer);

}  // namespace lexi
