// The Qt side of the activity commands: a GUI application that needs no
// display, the preview bitmap a session counts and draws on, the page
// sinks, and the word list pages.
#pragma once

#include <QGuiApplication>
#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "layout/page_canvas.h"
#include "output/page_sink.h"
#include "render/qt_surface.h"
#include "session/activity_ports.h"
#include "session/session.h"

class QPrinter;

namespace lexi::cli {

// The screen scale the command line draws for: fonts on images and the PDF
// resolution do not depend on the machine it runs on.
inline constexpr int kCliScreenPixelsPerInch = 96;
// The width of the preview panel images are drawn for, unless --width says.
inline constexpr int kCliPanelWidth = 576;

// A QGuiApplication on the "offscreen" platform (unless QT_QPA_PLATFORM
// names another), with the program's fonts.
class RenderEnvironment {
 public:
  RenderEnvironment();
  ~RenderEnvironment();

 private:
  int argc_ = 1;
  char name_[16] = "lexiforge-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// The preview bitmap, remade whenever the session asks for another size.
class CliPreview : public ActivityView {
 public:
  Surface* PreviewSurface(int width, int height) override;

 private:
  QImage image_;
  std::unique_ptr<QtSurface> surface_;
};

// The render sinks; the printer sink prints on the printer given (none:
// printing is refused).
class CliSinks : public SinkFactory {
 public:
  explicit CliSinks(QPrinter* printer = nullptr) : printer_(printer) {}
  // PDFs stamped with a fixed date (see PdfSink::SetFixedCreationDate).
  void SetFixedPdfDate(bool fixed) { fixedPdfDate_ = fixed; }
  std::unique_ptr<PageSink> PrinterSink(const std::string& jobTitle) override;
  std::unique_ptr<PageSink> PdfSink(const std::filesystem::path& file, const std::string& title,
                                    int pixelsPerInch) override;
  std::unique_ptr<PageSink> ImageSink(const ImagePages& pages) override;

 private:
  QPrinter* printer_;
  bool fixedPdfDate_ = false;
};

// The word list pages on a sink: counted on the sink's own surface, then
// drawn one by one in mode (dmPrinter for documents and printers, dmScreen
// for images) at the sink's scale, each image named by
// pageName(page, pageCount) (empty for documents). The sink is always
// ended. False with a message on failure.
struct WordListPagesOutcome {
  bool ok = false;
  std::string message;
  int pages = 0;
  std::vector<std::string> names;
};
WordListPagesOutcome WriteWordListPages(
    Session& session, PageSink& sink, DrawMode mode,
    const std::function<std::string(int page, int pageCount)>& pageName);

// The window caption a job or document of the current activity carries.
std::string ActivityCaption(const Session& session);

}  // namespace lexi::cli
