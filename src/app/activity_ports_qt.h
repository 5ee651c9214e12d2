// The Qt side of the session's activity ports: the preview bitmaps the
// pages are drawn on, the clipboard, the printer the program lays its pages
// out for, and the page sinks printing and export write to.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "layout/page_geometry.h"
#include "render/qt_printer.h"
#include "render/qt_surface.h"
#include "session/activity_ports.h"
#include "session/wordlist_print_view.h"

class QPrinter;

namespace lexi {

class Session;

// Shown when a print command meets a system without a printer.
// Translated where shown, in the context "Printing".
inline constexpr const char* kNoPrinterMessage = QT_TRANSLATE_NOOP(
    "Printing",
    "No printer is installed.\n\nInstall a printer to print, or use \"Save\" to save the "
    "activity as a PDF file and print that.");
inline constexpr const char* kNoPrinterWordListMessage = QT_TRANSLATE_NOOP(
    "Printing", "No printer is installed.\n\nInstall a printer to print the word list.");

// One off-screen page bitmap and the surface that draws on it. The surface
// (and its font cache) lives as long as the bitmap keeps its size, so a
// redraw builds no fonts.
class PreviewBitmap {
 public:
  // fontDpi: the screen's pixels per inch, by which fonts on a screen bitmap
  // are sized whatever the bitmap's page scale.
  explicit PreviewBitmap(int fontDpi) : fontDpi_(fontDpi) {}

  // The bitmap as a surface of exactly width x height pixels; a new white
  // bitmap when the size differs from the last. With a device pixel ratio
  // above 1 the bitmap holds that many times the pixels in each direction
  // and the surface still draws in width x height units, only sharper.
  Surface* Get(int width, int height, int pixelsPerInchX, int pixelsPerInchY,
               qreal devicePixelRatio = 1);
  const QImage& Image() const { return image_; }
  bool IsNull() const { return image_.isNull(); }
  int FontDpi() const { return fontDpi_; }

 private:
  int fontDpi_;
  QImage image_;
  std::unique_ptr<QtSurface> surface_;
  qreal ratio_ = 1;
};

// The activity preview: the session draws on the bitmap, the page paints it.
class QtActivityView : public ActivityView {
 public:
  // geometry: the session's, read for the bitmap's page scale.
  QtActivityView(const PageGeometry& geometry, int screenPixelsPerInch);

  Surface* PreviewSurface(int width, int height) override;
  void PreviewChanged(int paintBoxWidth, int paintBoxHeight) override;
  void PanelChanged() override;
  void ListFontNameChanged(const std::string& name) override;
  void ShowHelp(int context) override;

  const QImage& Image() const { return bitmap_.Image(); }
  // The screen's device pixel ratio the next bitmap is made for.
  qreal DevicePixelRatio() const { return devicePixelRatio ? devicePixelRatio() : 1.0; }

  // What the page does when the session calls; each may be empty.
  std::function<qreal()> devicePixelRatio;
  std::function<void(int, int)> onPreviewChanged;
  std::function<void()> onPanelChanged;
  std::function<void(const std::string&)> onListFontNameChanged;
  std::function<void(int)> onShowHelp;

 private:
  const PageGeometry& geometry_;
  PreviewBitmap bitmap_;
};

// The word list preview, as QtActivityView.
class QtWordListView : public WordListPrintView {
 public:
  QtWordListView(const PageGeometry& geometry, int screenPixelsPerInch);

  Surface* PreviewSurface(int width, int height) override;
  void PreviewChanged(int paintBoxWidth, int paintBoxHeight) override;
  void PageButtonsEnabled(bool enabled) override;
  void FontChanged(const std::string& name, int size) override;
  std::string WindowCaption() override;

  const QImage& Image() const { return bitmap_.Image(); }

  // The screen's device pixel ratio the next bitmap is made for.
  std::function<qreal()> devicePixelRatio;
  std::function<void(int, int)> onPreviewChanged;
  std::function<void(bool)> onPageButtonsEnabled;
  std::function<void(const std::string&, int)> onFontChanged;
  std::function<std::string()> windowCaption;

 private:
  const PageGeometry& geometry_;
  PreviewBitmap bitmap_;
};

// The picture copy takes the preview bitmap as it stands.
class QtClipboard : public ClipboardPort {
 public:
  explicit QtClipboard(const QtActivityView& view) : view_(view) {}
  void CopyPreviewPicture() override;
  void CopyText(const std::string& text) override;
  Surface* PictureSurface(int width, int height, int pixelsPerInch, int fontPixelsPerInch) override;
  void CopyPicture() override;
  // The last picture put on the clipboard (for tests).
  const QImage& LastPicture() const { return picture_; }

 private:
  const QtActivityView& view_;
  QImage picture_;
  std::unique_ptr<QtSurface> surface_;
};

// The printer the program works with: the system's default printer, or the
// virtual Letter printer (pages are still laid out and exported, but there
// is nothing to print on) when none is installed. The session lays its
// pages out for it, and the Qt prompts' set-up dialogue works on it.
class AppPrinter {
 public:
  AppPrinter();

  // Hands the printer to the session (and to its prompts when they are
  // QtPrompts); the session must not read it after this object is gone.
  void Attach(Session& session);

  // nullptr when no printer is installed.
  QPrinter* Printer() { return chosen_.printer.get(); }
  bool HasPrinter() const { return !chosen_.IsVirtual(); }
  PrinterMetrics& Metrics() { return *chosen_.metrics; }

  // Looks again for a default printer when there was none (one may have
  // been installed since the start); true when there is a printer now.
  bool Refresh();
  // Puts another printer in place, in the session too.
  void Install(ChosenPrinter next);

 private:
  void HandToSession();

  ChosenPrinter chosen_;
  Session* session_ = nullptr;
};

// A printer (or a PDF-format QPrinter, for printing to a file) as the
// program's printer.
ChosenPrinter UsePrinter(std::unique_ptr<QPrinter> printer);

// The sinks over the program's printer, PDF documents and image files.
class QtSinkFactory : public SinkFactory {
 public:
  explicit QtSinkFactory(AppPrinter& printer) : printer_(printer) {}

  std::unique_ptr<PageSink> PrinterSink(const std::string& jobTitle) override;
  std::unique_ptr<PageSink> PdfSink(const std::filesystem::path& file, const std::string& title,
                                    int pixelsPerInch) override;
  std::unique_ptr<PageSink> ImageSink(const ImagePages& pages) override;

 private:
  AppPrinter& printer_;
};

}  // namespace lexi
