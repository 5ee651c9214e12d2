#include <QPrinter>
#include <QPrinterInfo>

#include "layout/print_object.h"
#include "render/page_sinks.h"
#include "render/qt_printer.h"
#include "text/translate.h"

namespace lexi {
namespace {

std::string Quoted(const QString& name) { return "\"" + name.toStdString() + "\""; }

// The scale the loops draw a printed page at, as for the printer the layout
// reads: the whole paper onto the printable area.
PrinterScale ScaleOf(QPrinter& printer) {
  QPrinterMetrics metrics(printer);
  TPrintObject object(metrics);
  if (!object.ReadPrinterMetrics().ok) return {};
  return PrinterPageScale(object);
}

}  // namespace

PrinterSink::PrinterSink(QPrinter& printer, std::string jobTitle)
    : printer_(&printer), jobTitle_(std::move(jobTitle)) {}

PrinterSink::~PrinterSink() { End(); }

bool PrinterSink::Begin() {
  error_.clear();
  if (painter_) {
    error_ = Translate("Printer", "The print job has already been started.");
    return false;
  }
  if (printer_->outputFormat() == QPrinter::NativeFormat) {
    const QString name = printer_->printerName();
    if (name.isEmpty()) {
      error_ = Translate("Printer", "No printer is installed.");
      return false;
    }
    if (QPrinterInfo::printerInfo(name).isNull()) {
      error_ = Arg(Translate("Printer", "The printer %1 is not available."), Quoted(name));
      return false;
    }
  } else if (printer_->outputFileName().isEmpty()) {
    // Qt falls back to PDF output when a queue is unknown; with no file
    // that would print nothing and still look like success.
    error_ = Translate("Printer", "No printer is selected.");
    return false;
  }
  printer_->setPageOrientation(QPageLayout::Portrait);
  printer_->setDocName(QString::fromUtf8(jobTitle_.data(), static_cast<qsizetype>(jobTitle_.size())));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_)) {
    painter_.reset();
    printer_->setDocName(QString());
    const QString where = printer_->outputFormat() == QPrinter::NativeFormat
                              ? printer_->printerName()
                              : printer_->outputFileName();
    error_ = Arg(Translate("Printer", "The print job could not be started on %1."), Quoted(where));
    return false;
  }
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  measure_ = std::make_unique<QtMeasureSurface>(*printer_);
  return true;
}

Surface* PrinterSink::StartPage(const std::string&) {
  if (!painter_ || !painter_->isActive() || ended_) {
    error_ = Translate("Printer", "The print job is not running.");
    return nullptr;
  }
  if (pages_ == 0) {
    surface_ = std::make_unique<QtSurface>(*painter_);
  } else if (!printer_->newPage()) {
    // A page break only between pages, never after the last.
    error_ = Translate("Printer", "The printer could not start a new page.");
    return nullptr;
  }
  ++pages_;
  return surface_.get();
}

bool PrinterSink::EndPage() { return error_.empty(); }

bool PrinterSink::End() {
  if (ended_) return endResult_;
  if (!painter_) {
    // Nothing was begun; a failed Begin keeps its reason.
    endResult_ = error_.empty();
    return endResult_;
  }
  ended_ = true;
  surface_.reset();
  measure_.reset();
  if (painter_->isActive() && !painter_->end() && error_.empty()) {
    error_ = Translate("Printer", "The print job could not be finished.");
  }
  if (printer_->printerState() == QPrinter::Error && error_.empty()) {
    error_ =
        Translate("Printer", "The printer reported an error; the pages may not have been printed.");
  }
  printer_->setDocName(QString());
  endResult_ = error_.empty();
  return endResult_;
}

int PrinterSink::PixelsPerInchX() const { return ScaleOf(*printer_).PixelsPerInchX; }
int PrinterSink::PixelsPerInchY() const { return ScaleOf(*printer_).PixelsPerInchY; }

}  // namespace lexi
