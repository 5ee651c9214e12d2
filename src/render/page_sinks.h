// The Qt page sinks: a PDF document, a series of BMP or JPEG files, and a
// printer job. Each gives its pages as a QtSurface; the print and export
// loops drive them through PageSink.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <string>

#include "output/page_sink.h"
#include "render/qt_surface.h"
#include "text/file_io.h"

class QPdfWriter;
class QPrinter;

namespace lexi {

// Producer name written into every PDF document.
inline constexpr const char* kPdfCreator = "LEXIFORGE";

// One PDF document of Letter pages (8.5 x 11 inches, portrait, no margins:
// the drawing maps the whole page) at a given resolution. The document is
// built in memory and written at End() through a temporary file in the
// target's folder renamed over the target, so a failure never leaves a
// half-written PDF and never loses an older one.
class PdfSink : public PageSink {
 public:
  // title: the document title (UTF-8). resolution: pixels per inch of the
  // pages; the export uses the screen's.
  PdfSink(std::filesystem::path target, std::string title, int resolution);
  ~PdfSink() override;

  bool Begin() override;
  Surface* StartPage(const std::string& pageName) override;
  bool EndPage() override;
  bool End() override;
  void Discard() override { discarded_ = true; }
  Surface* MeasureSurface() override { return measure_.get(); }
  int PixelsPerInchX() const override { return resolution_; }
  int PixelsPerInchY() const override { return resolution_; }
  int PagesStarted() const override { return pages_; }
  std::string LastError() const override { return error_; }

  const std::filesystem::path& Target() const { return target_; }

  // Qt stamps every PDF with the time it was made; a run that must give the
  // same bytes for the same input (a fixed random seed) stamps 2000-01-01
  // instead. The stamp goes in before the document is written.
  void SetFixedCreationDate(bool fixed) { fixedDate_ = fixed; }

 private:
  bool Fail(std::string message);

  std::filesystem::path target_;
  std::string title_;
  int resolution_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QtMeasureSurface> measure_;  // on the writer, as its pages measure
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtSurface> surface_;
  int pages_ = 0;
  bool begun_ = false;
  bool ended_ = false;
  bool failed_ = false;
  bool discarded_ = false;
  bool endResult_ = false;
  bool fixedDate_ = false;
  std::string error_;
};

// Least and greatest JPEG quality (JPegQuality, per cent).
inline constexpr int kJpegQualityMinimum = 30;
inline constexpr int kJpegQualityMaximum = 100;

// Encodes the image (BMP: 24 bits per pixel; JPEG: at the quality, brought
// into 30..100); false with the reason when it cannot.
bool EncodeImage(const QImage& image, ExportFormat format, int jpegQuality, QByteArray& bytes,
                 std::string& error);

// Encodes the image and writes it through a temporary file renamed over the
// path.
FileOutcome SaveImageAtomically(const QImage& image, const std::filesystem::path& path,
                                ExportFormat format, int jpegQuality);

// Format Bmp or Jpg, the preview bitmap's size and scale, JPegQuality.
using ImageSinkOptions = ImagePages;

// One image file per page: each page is drawn on a fresh white bitmap that
// EndPage() encodes into a temporary file beside the page's name (a full
// path). End() renames them all over their names, or, after a failure or a
// Discard(), removes them: an export writes every page or none, and the old
// files stay when it fails.
class ImageSink : public PageSink {
 public:
  explicit ImageSink(const ImageSinkOptions& options);
  ~ImageSink() override;

  bool Begin() override;
  Surface* StartPage(const std::string& pageName) override;
  bool EndPage() override;
  bool End() override;
  void Discard() override;
  Surface* MeasureSurface() override { return measure_.get(); }
  int PixelsPerInchX() const override { return options_.pixelsPerInchX; }
  int PixelsPerInchY() const override { return options_.pixelsPerInchY; }
  int PagesStarted() const override { return pages_; }
  std::string LastError() const override { return error_; }

  // The page drawn last (to show it in the preview); null before the first.
  const QImage& LastPage() const { return image_; }
  // Pages encoded so far, and whether End() put them in place.
  int PagesWritten() const { return written_; }
  bool Committed() const { return committed_; }

 private:
  ImageSinkOptions options_;
  FileSetWriter files_;
  bool committed_ = false;
  QImage probe_;  // a bitmap of the pages' scale to measure on
  std::unique_ptr<QtMeasureSurface> measure_;
  QImage image_;
  std::unique_ptr<QtSurface> surface_;
  std::string pageName_;
  int pages_ = 0;
  int written_ = 0;
  std::string error_;
};

// A print job on a QPrinter: portrait, titled with the window caption, each
// page painted on the printable area at the scale that maps the whole paper
// onto it. Printing to a named queue needs no dialogue (set the name on the
// printer first); a printer set to PdfFormat writes its output file instead.
// End() always ends the job, also after an abort or a failed page, so the
// pages already sent are printed.
class PrinterSink : public PageSink {
 public:
  // The printer must outlive the sink. jobTitle: UTF-8.
  PrinterSink(QPrinter& printer, std::string jobTitle);
  ~PrinterSink() override;

  bool Begin() override;
  Surface* StartPage(const std::string& pageName) override;
  bool EndPage() override;
  bool End() override;
  Surface* MeasureSurface() override { return measure_.get(); }
  int PixelsPerInchX() const override;
  int PixelsPerInchY() const override;
  int PagesStarted() const override { return pages_; }
  std::string LastError() const override { return error_; }

 private:
  QPrinter* printer_;
  std::string jobTitle_;
  std::unique_ptr<QtMeasureSurface> measure_;  // on the printer, as its pages measure
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtSurface> surface_;
  int pages_ = 0;
  bool ended_ = false;
  bool endResult_ = false;
  std::string error_;
};

}  // namespace lexi
