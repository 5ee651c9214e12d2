/*
 * Encodes page bitmaps as BMP or JPEG and drives ImageSink, which draws each page on a fresh
 * bitmap and stages its encoded bytes in a FileSetWriter. Callers run Begin, then StartPage and
 * EndPage for each page, then End; StartPage finishes any page still open before it starts the
 * next. Any message left in error_ makes End drop every staged file, so the set is committed whole
 * or not at all.
 */
#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

#include "render/page_sinks.h"
#include "render/preview.h"
#include "text/translate.h"

namespace lexi {

namespace {

// A failed page set keeps every old file: the message says so.
constexpr const char* kNoPageSaved = QT_TRANSLATE_NOOP("Printer", "No page was saved:");

std::string_view View(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

bool EncodeImage(const QImage& image, ExportFormat format, int jpegQuality, QByteArray& bytes,
                 std::string& error) {
  // Clearing first keeps bytes from an earlier call out of the result, since the buffer writes
  // into this array.
  bytes.clear();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format == ExportFormat::Jpg ? "jpeg" : "bmp");
  if (format == ExportFormat::Jpg) {
    // An out-of-range quality is clamped: 10 becomes 30 and 120 becomes 100.
    writer.setQuality(std::clamp(jpegQuality, kJpegQualityMinimum, kJpegQualityMaximum));
  }
  // The BMP writer stores a 32-bit image with 24 bits per pixel.
  const QImage& rgb = image.format() == QImage::Format_RGB32
                          ? image
                          : image.convertToFormat(QImage::Format_RGB32);
  if (!writer.write(rgb)) {
    error = Arg(Translate("Printer", "the image could not be encoded (%1)"),
                writer.errorString().toStdString());
    return false;
  }
  buffer.close();
  return true;
}

FileOutcome SaveImageAtomically(const QImage& image, const std::filesystem::path& path,
                                ExportFormat format, int jpegQuality) {
  QByteArray bytes;
  std::string error;
  if (!EncodeImage(image, format, jpegQuality, bytes, error)) {
    return {false, path.string() + ": " + error + "."};
  }
  return WriteFileAtomically(path, View(bytes));
}

ImageSink::ImageSink(const ImageSinkOptions& options) : options_(options) {}

ImageSink::~ImageSink() = default;

bool ImageSink::Begin() {
  error_.clear();
  if (options_.width <= 0 || options_.height <= 0 || options_.pixelsPerInchX <= 0 ||
      options_.pixelsPerInchY <= 0) {
    error_ = Translate("Printer", "The page image has no size.");
    return false;
  }
  // A 1 by 1 bitmap at the pages' resolution lets text be measured at their scale before any page
  // exists.
  probe_ = MakePageBitmap(1, 1, options_.pixelsPerInchX, options_.pixelsPerInchY);
  // A zero or negative screen resolution counts as 1.
  measure_ = std::make_unique<QtMeasureSurface>(probe_, std::max(options_.screenPixelsPerInch, 1));
  return true;
}

Surface* ImageSink::StartPage(const std::string& pageName) {
  // If finishing the open page fails, no new page is started and the caller gets null.
  if (surface_ && !EndPage()) return nullptr;
  if (options_.width <= 0 || options_.height <= 0) {
    error_ = Translate("Printer", "The page image has no size.");
    return nullptr;
  }
  pageName_ = pageName;
  image_ = MakePageBitmap(options_.width, options_.height, options_.pixelsPerInchX,
                          options_.pixelsPerInchY);
  surface_ = std::make_unique<QtSurface>(image_, std::max(options_.screenPixelsPerInch, 1));
  if (!surface_->IsActive()) {
    surface_.reset();
    error_ = Translate("Printer", "The page image could not be drawn on.");
    return nullptr;
  }
  // Counts only pages whose surface could be drawn on.
  ++pages_;
  return surface_.get();
}

bool ImageSink::EndPage() {
  // With no open page, the result is success unless an earlier step recorded an error.
  if (!surface_) return error_.empty();
  surface_.reset();  // ends the painter, so the image is complete
  QByteArray bytes;
  std::string reason;
  if (!EncodeImage(image_, options_.format, options_.jpegQuality, bytes, reason)) {
    error_ = Translate("Printer", kNoPageSaved) + " " + pageName_ + ": " + reason + ".";
    // Dropping the staged files here means one bad page loses the pages already staged as well.
    files_.Discard();
    return false;
  }
  const FileOutcome staged = files_.Stage(pageName_, View(bytes));
  if (!staged.ok) {
    error_ = Translate("Printer", kNoPageSaved) + " " + staged.error;
    files_.Discard();
    return false;
  }
  ++written_;
  return true;
}

void ImageSink::Discard() {
  surface_.reset();
  files_.Discard();
}

bool ImageSink::End() {
  // A page left open by a failed loop is not saved: it may be incomplete,
  // and so are the pages before it.
  if (surface_) Discard();
  measure_.reset();
  // An error from Begin, StartPage or EndPage blocks the commit here.
  if (!error_.empty()) {
    files_.Discard();
    return false;
  }
  // With no staged pages, for example when no page was started, End succeeds with nothing to
  // commit.
  if (files_.StagedCount() == 0) return true;
  const FileOutcome committed = files_.Commit();
  if (!committed.ok) {
    error_ = Translate("Printer", kNoPageSaved) + " " + committed.error;
    return false;
  }
  committed_ = true;
  return true;
}

}  // namespace lexi
