/*
 * Adapts the session's activity and word list views, clipboard, printer and page sinks to Qt. Each
 * view keeps a PreviewBitmap whose surface the session draws on. That surface is rebuilt only when
 * the size or pixel ratio changes. The views' other calls go on to callbacks the page sets.
 * AppPrinter holds the chosen printer and its metrics and hands both to an attached session
 * whenever a printer is installed. The sink factory reads that printer at each job, and with no
 * printer it gives a sink that fails at Begin.
 */
#include "app/activity_ports_qt.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/qt_prompts.h"
#include "render/clipboard.h"
#include "render/page_sinks.h"
#include "render/preview.h"
#include "session/session.h"

namespace lexi {
namespace {

// A print job with nowhere to go: refuses to begin, with the reason.
class NoPrinterSink : public PageSink {
 public:
  // Refusing here makes the print job fail before any page is started; LastError then supplies the
  // translated reason.
  bool Begin() override { return false; }
  Surface* StartPage(const std::string&) override { return nullptr; }
  bool EndPage() override { return false; }
  bool End() override { return true; }
  Surface* MeasureSurface() override { return nullptr; }
  int PixelsPerInchX() const override { return kVirtualPrinterDpi; }
  int PixelsPerInchY() const override { return kVirtualPrinterDpi; }
  int PagesStarted() const override { return 0; }
  std::string LastError() const override {
    return QCoreApplication::translate("Printing", "No printer is installed.").toStdString();
  }
};

}  // namespace

Surface* PreviewBitmap::Get(int width, int height, int pixelsPerInchX, int pixelsPerInchY,
                            qreal devicePixelRatio) {
  // A ratio of zero or below counts as 1. With width 400, height 300 and ratio 1.5 the bitmap is
  // 600 x 450 device pixels, and 96 pixels per inch becomes 144, so a logical unit still covers
  // the same part of the page.
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const int deviceWidth = static_cast<int>(std::lround(width * ratio));
  const int deviceHeight = static_cast<int>(std::lround(height * ratio));
  // A change of ratio alone also forces a new bitmap, even when the logical size is unchanged.
  if (!surface_ || ratio_ != ratio || image_.width() != deviceWidth ||
      image_.height() != deviceHeight) {
    // The painter on the old bitmap ends before the bitmap goes.
    surface_.reset();
    ratio_ = ratio;
    image_ = MakePageBitmap(deviceWidth, deviceHeight,
                            static_cast<int>(std::lround(pixelsPerInchX * ratio)),
                            static_cast<int>(std::lround(pixelsPerInchY * ratio)));
    // The painter scales the page's units to the device pixels.
    image_.setDevicePixelRatio(ratio);
    surface_ = std::make_unique<QtSurface>(image_, fontDpi_);
  }
  return surface_.get();
}

QtActivityView::QtActivityView(const PageGeometry& geometry, int screenPixelsPerInch)
    : geometry_(geometry), bitmap_(screenPixelsPerInch) {}

Surface* QtActivityView::PreviewSurface(int width, int height) {
  // The page scale is read from the session's geometry at each call, but it only reaches a bitmap
  // when size or ratio change forces a rebuild.
  const lexi::PreviewSurface& preview = geometry_.ActivityPreview;
  return bitmap_.Get(width, height, preview.PixelsPerInchX, preview.PixelsPerInchY,
                     DevicePixelRatio());
}

void QtActivityView::PreviewChanged(int paintBoxWidth, int paintBoxHeight) {
  // Each forwarder does nothing while its callback is empty.
  if (onPreviewChanged) onPreviewChanged(paintBoxWidth, paintBoxHeight);
}

void QtActivityView::PanelChanged() {
  if (onPanelChanged) onPanelChanged();
}

void QtActivityView::ListFontNameChanged(const std::string& name) {
  if (onListFontNameChanged) onListFontNameChanged(name);
}

void QtActivityView::ShowHelp(int context) {
  if (onShowHelp) onShowHelp(context);
}

QtWordListView::QtWordListView(const PageGeometry& geometry, int screenPixelsPerInch)
    : geometry_(geometry), bitmap_(screenPixelsPerInch) {}

Surface* QtWordListView::PreviewSurface(int width, int height) {
  const lexi::PreviewSurface& preview = geometry_.WordListPreview;
  return bitmap_.Get(width, height, preview.PixelsPerInchX, preview.PixelsPerInchY,
                     devicePixelRatio ? devicePixelRatio() : 1.0);
}

void QtWordListView::PreviewChanged(int paintBoxWidth, int paintBoxHeight) {
  if (onPreviewChanged) onPreviewChanged(paintBoxWidth, paintBoxHeight);
}

void QtWordListView::PageButtonsEnabled(bool enabled) {
  if (onPageButtonsEnabled) onPageButtonsEnabled(enabled);
}

void QtWordListView::FontChanged(const std::string& name, int size) {
  if (onFontChanged) onFontChanged(name, size);
}

std::string QtWordListView::WindowCaption() {
  return windowCaption ? windowCaption() : std::string();
}

void QtClipboard::CopyPreviewPicture() {
  // A deep copy: the preview's painter keeps drawing on its own bitmap.
  CopyImageToClipboard(view_.Image().copy());
}

Surface* QtClipboard::PictureSurface(int width, int height, int pixelsPerInch,
                                     int fontPixelsPerInch) {
  // The old surface goes first, so no painter still works on the image being replaced; unlike
  // PreviewBitmap, every call makes a fresh bitmap.
  surface_.reset();
  picture_ = MakePageBitmap(width, height, pixelsPerInch, pixelsPerInch);
  if (picture_.isNull()) return nullptr;
  // A font resolution of zero or below is raised to 1.
  surface_ = std::make_unique<QtSurface>(picture_, std::max(fontPixelsPerInch, 1));
  // A surface that cannot paint is dropped, and the caller gets nullptr just as for a null bitmap.
  if (!surface_->IsActive()) {
    surface_.reset();
    return nullptr;
  }
  surface_->Clear();
  return surface_.get();
}

void QtClipboard::CopyPicture() {
  surface_.reset();  // the painter lets go of the picture
  CopyImageToClipboard(picture_);
}

void QtClipboard::CopyText(const std::string& text) {
  CopyTextToClipboard(text);
}

AppPrinter::AppPrinter() : chosen_(ChooseDefaultPrinter()) {}

void AppPrinter::Attach(Session& session) {
  session_ = &session;
  HandToSession();
}

void AppPrinter::HandToSession() {
  // Before Attach there is no session, so Install then only swaps the printer.
  if (!session_) return;
  session_->SetPrinter(*chosen_.metrics);
  if (auto* prompts = dynamic_cast<QtPrompts*>(&session_->prompts())) {
    // Without a printer the prompts keep a printer of their own.
    prompts->SetPrinter(chosen_.printer.get());
  }
}

bool AppPrinter::Refresh() {
  // An installed printer is kept. Only the virtual one leads to a fresh search, and a search that
  // again finds only the virtual printer leaves everything unchanged.
  if (HasPrinter()) return true;
  ChosenPrinter found = ChooseDefaultPrinter();
  if (found.IsVirtual()) return false;
  Install(std::move(found));
  return true;
}

void AppPrinter::Install(ChosenPrinter next) {
  std::swap(chosen_, next);
  HandToSession();
  // The old printer goes only now that nothing reads it.
}

ChosenPrinter UsePrinter(std::unique_ptr<QPrinter> printer) {
  // A null printer gives the virtual printer.
  if (!printer) return VirtualPrinter();
  ChosenPrinter chosen;
  chosen.printer = std::move(printer);
  chosen.metrics = std::make_unique<QPrinterMetrics>(*chosen.printer);
  return chosen;
}

std::unique_ptr<PageSink> QtSinkFactory::PrinterSink(const std::string& jobTitle) {
  QPrinter* printer = printer_.Printer();
  // The printer is looked up at each job, so one put in place by Refresh or Install is used from
  // the next job on.
  if (!printer) return std::make_unique<NoPrinterSink>();
  return std::make_unique<lexi::PrinterSink>(*printer, jobTitle);
}

std::unique_ptr<PageSink> QtSinkFactory::PdfSink(const std::filesystem::path& file,
                                                 const std::string& title, int pixelsPerInch) {
  return std::make_unique<lexi::PdfSink>(file, title, pixelsPerInch);
}

std::unique_ptr<PageSink> QtSinkFactory::ImageSink(const ImagePages& pages) {
  return std::make_unique<lexi::ImageSink>(pages);
}

}  // namespace lexi
