/*
 * Gives the layout its view of a printer. QPrinterMetrics reads a QPrinter's resolution, paper
 * rect and page rect in device pixels on every call. ChooseDefaultPrinter uses the system default
 * queue and falls back to the virtual Letter printer when there is none. SelectPrinter points a
 * printer at a named queue and reports failure instead of letting it drift.
 */
#include "render/qt_printer.h"

#include <QPrinterInfo>

#include <cmath>

namespace lexi {
namespace {

// Qt's rects are in floating point, so each reading is rounded to the nearest pixel.
int Pixels(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

QPrinterMetrics::QPrinterMetrics(QPrinter& printer) : printer_(&printer), measure_(printer) {}

int QPrinterMetrics::ResolutionX() const { return printer_->logicalDpiX(); }
int QPrinterMetrics::ResolutionY() const { return printer_->logicalDpiY(); }

int QPrinterMetrics::PhysicalWidth() const {
  return Pixels(printer_->paperRect(QPrinter::DevicePixel).width());
}

int QPrinterMetrics::PhysicalHeight() const {
  return Pixels(printer_->paperRect(QPrinter::DevicePixel).height());
}

int QPrinterMetrics::OffsetX() const {
  // The printable area's inset from the paper edge: a page rect starting at 150 on paper starting
  // at 0 gives 150.
  return Pixels(printer_->pageRect(QPrinter::DevicePixel).left() -
                printer_->paperRect(QPrinter::DevicePixel).left());
}

int QPrinterMetrics::OffsetY() const {
  return Pixels(printer_->pageRect(QPrinter::DevicePixel).top() -
                printer_->paperRect(QPrinter::DevicePixel).top());
}

// The device's own size, which is the page rect the job paints on.
int QPrinterMetrics::PrintableWidth() const { return printer_->width(); }
int QPrinterMetrics::PrintableHeight() const { return printer_->height(); }

ChosenPrinter VirtualPrinter() {
  ChosenPrinter chosen;
  const PrinterReadings letter = LetterPrinterReadings();
  // The measuring surface is made first because the metrics object holds a reference to it; both
  // sit on the heap, so the reference survives moving chosen out.
  chosen.measure = std::make_unique<QtMeasureSurface>(letter.PrintableWidth,
                                                      letter.PrintableHeight, kVirtualPrinterDpi);
  chosen.metrics = std::make_unique<VirtualLetterPrinter>(*chosen.measure);
  return chosen;
}

ChosenPrinter ChooseDefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return VirtualPrinter();
  ChosenPrinter chosen;
  // metrics keeps a pointer to this printer; the unique_ptr's target does not move when chosen is
  // returned.
  chosen.printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  chosen.metrics = std::make_unique<QPrinterMetrics>(*chosen.printer);
  return chosen;
}

bool SelectPrinter(QPrinter& printer, const std::string& name, std::string& error) {
  const QString queue = QString::fromStdString(name);
  // Empty or unknown names are rejected before the printer is changed at all.
  if (queue.isEmpty() || QPrinterInfo::printerInfo(queue).isNull()) {
    error = "The printer \"" + name + "\" is not available.";
    return false;
  }
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(queue);
  // Reading the name back catches a queue that Qt did not take.
  if (printer.printerName() != queue) {
    error = "The printer \"" + name + "\" could not be selected.";
    return false;
  }
  return true;
}

}  // namespace lexi
