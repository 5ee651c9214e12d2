// The printer as the layout sees it: readings from a QPrinter, or the
// virtual Letter printer when the system has none.
#pragma once

#include <QPrinter>

#include <memory>
#include <string>

#include "layout/printer_metrics.h"
#include "render/qt_surface.h"

namespace lexi {

// Readings of a QPrinter, taken afresh on every call so that a change made
// in the printer set-up dialogue shows at the next SetUpPageMetrics. The
// page rect (the canvas a job paints on) is the printable page; the paper
// rect is the physical page. The printer must outlive this object.
class QPrinterMetrics : public PrinterMetrics {
 public:
  explicit QPrinterMetrics(QPrinter& printer);

  int ResolutionX() const override;
  int ResolutionY() const override;
  int PhysicalWidth() const override;
  int PhysicalHeight() const override;
  int OffsetX() const override;
  int OffsetY() const override;
  int PrintableWidth() const override;
  int PrintableHeight() const override;
  Surface& MeasureSurface() override { return measure_; }

  QPrinter& Printer() { return *printer_; }

 private:
  QPrinter* printer_;
  QtMeasureSurface measure_;
};

// The resolution of the virtual Letter printer's measuring surface.
inline constexpr int kVirtualPrinterDpi = 600;

// The printer the program works with: the system's default printer when
// one is installed, else the virtual Letter printer (Letter, 600 dpi,
// 0.25-inch edges) measuring fonts at 600 dpi.
struct ChosenPrinter {
  std::unique_ptr<QPrinter> printer;       // nullptr for the virtual printer
  std::unique_ptr<Surface> measure;        // the virtual printer's measuring surface
  std::unique_ptr<PrinterMetrics> metrics; // what TPrintObject reads

  bool IsVirtual() const { return printer == nullptr; }
};

ChosenPrinter ChooseDefaultPrinter();

// Points the printer at a named queue (UTF-8), for printing without a
// dialogue. False with a message when the system has no such printer: Qt
// would otherwise quietly fall back to PDF output with no file.
bool SelectPrinter(QPrinter& printer, const std::string& name, std::string& error);

// The virtual Letter printer alone (no printer installed, tests, the
// headless commands).
ChosenPrinter VirtualPrinter();

}  // namespace lexi
