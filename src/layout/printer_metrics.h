// What the program needs to know about the current printer: resolution,
// paper size, unprintable edges and a surface to measure fonts on. The app
// reads it from its printer; with no printer installed (and in tests) a
// virtual Letter printer stands in.
#pragma once

#include "layout/surface.h"

namespace lexi {

class PrinterMetrics {
 public:
  virtual ~PrinterMetrics() = default;

  virtual int ResolutionX() const = 0;      // pixels per inch
  virtual int ResolutionY() const = 0;
  virtual int PhysicalWidth() const = 0;    // whole paper, pixels
  virtual int PhysicalHeight() const = 0;
  virtual int OffsetX() const = 0;          // unprintable left edge, pixels
  virtual int OffsetY() const = 0;          // unprintable top edge, pixels
  virtual int PrintableWidth() const = 0;   // printable page (the canvas), pixels
  virtual int PrintableHeight() const = 0;

  // A surface with the printer's font metrics, used to measure line heights
  // so that screen and paper paginate alike.
  virtual Surface& MeasureSurface() = 0;
};

// Plain printer readings, for printers described by numbers.
struct PrinterReadings {
  int ResolutionX = 600;
  int ResolutionY = 600;
  int PhysicalWidth = 5100;
  int PhysicalHeight = 6600;
  int OffsetX = 150;
  int OffsetY = 150;
  int PrintableWidth = 4800;
  int PrintableHeight = 6300;
};

// Letter paper (8.5 x 11 inches) at 600 dpi with 0.25-inch edges all round.
PrinterReadings LetterPrinterReadings();
// A4 paper (210 x 297 mm) at 600 dpi with 0.25-inch edges all round.
PrinterReadings A4PrinterReadings();

// A printer given by fixed readings; the caller lends the measuring surface
// (real font metrics come from the rendering layer, tests pass a
// fixed-metric surface). The surface must outlive the printer.
class FixedPrinter : public PrinterMetrics {
 public:
  FixedPrinter(const PrinterReadings& readings, Surface& measure)
      : readings_(readings), measure_(&measure) {}

  int ResolutionX() const override { return readings_.ResolutionX; }
  int ResolutionY() const override { return readings_.ResolutionY; }
  int PhysicalWidth() const override { return readings_.PhysicalWidth; }
  int PhysicalHeight() const override { return readings_.PhysicalHeight; }
  int OffsetX() const override { return readings_.OffsetX; }
  int OffsetY() const override { return readings_.OffsetY; }
  int PrintableWidth() const override { return readings_.PrintableWidth; }
  int PrintableHeight() const override { return readings_.PrintableHeight; }
  Surface& MeasureSurface() override { return *measure_; }

  void SetReadings(const PrinterReadings& readings) { readings_ = readings; }
  const PrinterReadings& Readings() const { return readings_; }

 private:
  PrinterReadings readings_;
  Surface* measure_;
};

// The stand-in used when no printer is installed.
class VirtualLetterPrinter : public FixedPrinter {
 public:
  explicit VirtualLetterPrinter(Surface& measure)
      : FixedPrinter(LetterPrinterReadings(), measure) {}
};

}  // namespace lexi
