// What the activity commands ask of the window (or of a headless caller):
// the preview bitmap and its repaint, the options panel mirror, help, the
// clipboard, and the page sinks that printing and export write to.
// Every port is optional: a session without one draws, copies or writes
// nothing through it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "layout/page_geometry.h"
#include "layout/surface.h"
#include "output/export_names.h"
#include "output/page_sink.h"
#include "text/translate.h"

namespace lexi {

class ActivityView {
 public:
  virtual ~ActivityView() = default;

  // The activity preview bitmap as a surface of exactly width x height
  // pixels, made anew (white) when the size differs from the last one. The
  // pointer stays valid until the next call. nullptr: no preview (the
  // activity is then neither counted nor drawn on screen).
  virtual Surface* PreviewSurface(int /*width*/, int /*height*/) { return nullptr; }
  // The preview bitmap was drawn on, or its paint box changed size
  // (paintBoxWidth x paintBoxHeight): repaint it.
  virtual void PreviewChanged(int /*paintBoxWidth*/, int /*paintBoxHeight*/) {}
  // The options panel (Session::panel) changed: mirror it.
  virtual void PanelChanged() {}
  // The activity font name changed: the word list page's font box follows.
  virtual void ListFontNameChanged(const std::string& /*name*/) {}
  // Opens the help at a topic number.
  virtual void ShowHelp(int /*context*/) {}
};

class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // Puts the preview bitmap (the page on screen) on the clipboard.
  virtual void CopyPreviewPicture() = 0;
  // A white picture of width x height pixels at pixelsPerInch to draw the
  // page shown on (fonts sized for a screen of fontPixelsPerInch), valid
  // until CopyPicture puts it on the clipboard; nullptr: the preview bitmap
  // is copied instead.
  virtual Surface* PictureSurface(int /*width*/, int /*height*/, int /*pixelsPerInch*/,
                                  int /*fontPixelsPerInch*/) {
    return nullptr;
  }
  virtual void CopyPicture() {}
  // Puts text on the clipboard: UTF-8 lines separated by CR LF, as
  // the text form gives them (the window converts).
  virtual void CopyText(const std::string& text) = 0;
};

// Makes the sinks that printing and export draw their pages on.
class SinkFactory {
 public:
  virtual ~SinkFactory() = default;
  // The print job on the current printer, in portrait orientation, titled
  // with the window caption (UTF-8).
  virtual std::unique_ptr<PageSink> PrinterSink(const std::string& jobTitle) = 0;
  // One PDF document of Letter pages at pixelsPerInch, written to file;
  // title (UTF-8) is the document's title.
  virtual std::unique_ptr<PageSink> PdfSink(const std::filesystem::path& file,
                                            const std::string& title, int pixelsPerInch) = 0;
  using ImagePages = lexi::ImagePages;
  // The pages of an image export drawn as the preview bitmap is.
  static ImagePages PagesLike(const PreviewSurface& preview, ExportFormat format,
                              int screenPixelsPerInch, int jpegQuality) {
    ImagePages pages;
    pages.format = format;
    pages.width = preview.BitmapWidth;
    pages.height = preview.BitmapHeight;
    pages.pixelsPerInchX = preview.PixelsPerInchX;
    pages.pixelsPerInchY = preview.PixelsPerInchY;
    pages.screenPixelsPerInch = screenPixelsPerInch;
    pages.jpegQuality = jpegQuality;
    return pages;
  }
  // One image file per page; StartPage names the file.
  virtual std::unique_ptr<PageSink> ImageSink(const ImagePages& pages) = 0;
};

// The activity export's save dialogue (filter in Qt's syntax).
inline constexpr const char* kExportDialogTitle =
    QT_TRANSLATE_NOOP("Session", "Save Activity as PDF file");
// The export dialogue's title for one of its filters ("JPG files (*.jpg)":
// "Save Activity as JPG file"; "All files (*)": "Save Activity").
std::string ExportDialogTitleFor(const std::string& filter);
inline constexpr const char* kExportFilterQt =
    "PDF files (*.pdf);;BMP files (*.bmp);;JPG files (*.jpg);;Text files (*.txt);;"
    "Moodle XML quiz (*.xml);;GIFT quiz (*.gift.txt);;Web page (HTML) (*.html);;All files (*)";

// Printing or exporting before an activity has been built.
inline constexpr const char* kNothingToPrintMessage =
    QT_TRANSLATE_NOOP("Session", "There is no activity to print.");
inline constexpr const char* kNothingToSaveMessage =
    QT_TRANSLATE_NOOP("Session", "There is no activity to save.");

// What an export wrote, or why it wrote nothing (UTF-8 message).
struct ExportOutcome {
  bool ok = false;
  bool refused = false;  // the activity has no such form (a notice, not a failure)
  std::string message;
  std::vector<std::filesystem::path> files;  // in the order written
};

}  // namespace lexi
