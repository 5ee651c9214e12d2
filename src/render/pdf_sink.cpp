/*
 * PdfSink renders a PDF into an in-memory buffer through a QPdfWriter and writes it to the target
 * file only when End succeeds. Callers go Begin, then StartPage and EndPage for each page, then
 * End. Any failure sets a flag that stays set and keeps only the first message, and later calls
 * see it. A single painter and surface serve every page, and a measuring surface sizes fonts at
 * the same resolution as the drawing surface, so measured widths match drawn ones.
 */
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "render/page_sinks.h"
#include "text/translate.h"

namespace lexi {
namespace {

// Puts the fixed date in place of the time Qt stamped: the same length, so
// the cross-reference offsets stay right.
void FixCreationDate(QByteArray& bytes) {
  // The match includes "(D:" so that it ends right where the stamped digits begin.
  static constexpr char kStamp[] = "/CreationDate (D:";
  static constexpr char kFixed[] = "20000101000000";
  const qsizetype at = bytes.indexOf(kStamp);
  if (at < 0) return;
  // sizeof counts the terminating NUL, hence the -1: the stamp has 17 characters, so a match at
  // 100 puts the digits at 117.
  const qsizetype digits = at + qsizetype(sizeof kStamp) - 1;
  const qsizetype length = qsizetype(sizeof kFixed) - 1;
  // A stamp cut short near the end of the buffer is left as it is rather than replaced past the
  // end.
  if (bytes.size() < digits + length) return;
  bytes.replace(digits, length, kFixed, length);
}

}  // namespace

PdfSink::PdfSink(std::filesystem::path target, std::string title, int resolution)
    : target_(std::move(target)), title_(std::move(title)), resolution_(resolution) {}

PdfSink::~PdfSink() {
  // An unfinished document is dropped: nothing reaches the target.
  surface_.reset();
  measure_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

// Only the first message is kept; returning false lets callers write "return Fail(...)".
bool PdfSink::Fail(std::string message) {
  failed_ = true;
  if (error_.empty()) error_ = std::move(message);
  return false;
}

bool PdfSink::Begin() {
  // A second Begin starts nothing and reports whether the document is still healthy.
  if (begun_) return !failed_;
  begun_ = true;
  if (resolution_ <= 0) return Fail(Translate("Printer", "The PDF resolution must be positive."));
  // Checked before any page is drawn, so a long export does not fail only
  // at the end.
  if (FileOutcome problem = CheckWritable(target_); !problem.ok) {
    return Fail(std::move(problem.error));
  }
  // The whole PDF collects in buffer_; the target file is not touched until End.
  if (!buffer_.open(QIODevice::WriteOnly))
    return Fail(Translate("Printer", "The PDF document could not be started."));
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(resolution_);
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Point));
  writer_->setCreator(QString::fromLatin1(kPdfCreator));
  writer_->setTitle(QString::fromUtf8(title_.data(), static_cast<qsizetype>(title_.size())));
  // Fonts are sized at resolution_, the same resolution StartPage gives the QtSurface, so layout
  // measurements agree with what is drawn.
  measure_ = std::make_unique<QtMeasureSurface>(*writer_, resolution_);
  return true;
}

Surface* PdfSink::StartPage(const std::string&) {
  if (!begun_ || failed_ || ended_) {
    Fail(Translate("Printer", "The PDF document is not open."));
    return nullptr;
  }
  // Pages after the first call newPage, so a page break falls only between pages and never before
  // the first.
  if (pages_ == 0) {
    // The painter starts the document with its first page.
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
      Fail(Translate("Printer", "The PDF document could not be started."));
      return nullptr;
    }
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    surface_ = std::make_unique<QtSurface>(*painter_, resolution_);
  } else if (!writer_->newPage()) {
    Fail(Translate("Printer", "A new PDF page could not be started."));
    return nullptr;
  }
  ++pages_;
  return surface_.get();
}

// Pages need no closing work; this only reports the failure state so far.
bool PdfSink::EndPage() { return !failed_; }

bool PdfSink::End() {
  // Repeated calls, including the destructor's path, return the first outcome.
  if (ended_) return endResult_;
  ended_ = true;
  // surface_ points at painter_, so it is dropped before the painter is ended.
  surface_.reset();
  measure_.reset();
  if (painter_ && painter_->isActive() && !painter_->end()) {
    Fail(Translate("Printer", "The PDF document could not be finished."));
  }
  if (!failed_ && pages_ == 0)
    Fail(Translate("Printer", "The PDF document has no pages; nothing was written."));
  if (discarded_) return endResult_ = false;  // a failed loop keeps the old file
  if (!failed_) {
    // The painter has been ended by now, so the buffer holds the finished document before it is
    // read.
    buffer_.close();
    QByteArray& bytes = buffer_.buffer();
    if (fixedDate_) FixCreationDate(bytes);
    // The bytes go out in one WriteFileAtomically call, and its message becomes the error if it
    // fails.
    const FileOutcome written = WriteFileAtomically(
        target_, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!written.ok) Fail(written.error);
  }
  endResult_ = !failed_;
  return endResult_;
}

}  // namespace lexi
