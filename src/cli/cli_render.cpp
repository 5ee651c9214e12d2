#include "cli/cli_render.h"

#include <QPrinter>

#include <cstdio>
#include <cstdlib>

#include "activities/catalogue.h"
#include "layout/wordlist_page.h"
#include "render/page_sinks.h"
#include "render/preview.h"
#include "render/render_fonts.h"

namespace lexi::cli {
namespace {

// Qt's own notes (a missing runtime folder, font fallbacks) would bury the
// one message a command prints; only its errors get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

RenderEnvironment::RenderEnvironment() {
  // Drawing needs a GUI application, never a display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  InitRenderFonts();
}

RenderEnvironment::~RenderEnvironment() = default;

Surface* CliPreview::PreviewSurface(int width, int height) {
  if (!surface_ || image_.width() != width || image_.height() != height) {
    surface_.reset();  // its painter ends before the bitmap goes
    image_ = MakePageBitmap(width, height, kCliScreenPixelsPerInch, kCliScreenPixelsPerInch);
    surface_ = std::make_unique<QtSurface>(image_, kCliScreenPixelsPerInch);
  }
  return surface_.get();
}

std::unique_ptr<PageSink> CliSinks::PrinterSink(const std::string& jobTitle) {
  if (!printer_) return nullptr;
  return std::make_unique<lexi::PrinterSink>(*printer_, jobTitle);
}

std::unique_ptr<PageSink> CliSinks::PdfSink(const std::filesystem::path& file,
                                            const std::string& title, int pixelsPerInch) {
  auto sink = std::make_unique<lexi::PdfSink>(file, title, pixelsPerInch);
  sink->SetFixedCreationDate(fixedPdfDate_);
  return sink;
}

std::unique_ptr<PageSink> CliSinks::ImageSink(const ImagePages& pages) {
  return std::make_unique<lexi::ImageSink>(pages);
}

std::string ActivityCaption(const Session& session) {
  const ActivityInfo* info = FindActivity(session.activity.ActivityType);
  return std::string(kProgramTitle) + (info ? std::string(info->TitlePart) : std::string(" - ")) +
         session.list.WLName1;
}

WordListPagesOutcome WriteWordListPages(
    Session& s, PageSink& sink, DrawMode mode,
    const std::function<std::string(int page, int pageCount)>& pageName) {
  WordListPagesOutcome out;
  if (s.list.WordCount == 0) {
    out.message = kNoWordListMessage;
    return out;
  }
  const LayoutOutcome metrics = SetUpPageMetrics(s.printObject, s.settings, s.geometry,
                                                 s.previewInputs);
  if (!metrics.ok) {
    out.message = metrics.message;
    return out;
  }
  WordListPageState state;
  const WordListPageInputs in{s.list, s.settings, s.geometry, s.printObject, s.previewInputs};
  if (!sink.Begin()) {
    out.message = sink.LastError();
    return out;
  }
  // The pages are counted where they are drawn: on the sink's own surface
  // at its scale, fonts sized as `mode` draws them.
  const int ppiX = sink.PixelsPerInchX();
  const int ppiY = sink.PixelsPerInchY();
  int pages = 0;
  if (Surface* measure = sink.MeasureSurface()) {
    pages = CountWordListPagesOn(in, *measure, mode, ppiX, ppiY);
  }
  bool ok = true;
  // A word that still finds no room on the counted pages gets a further page.
  constexpr int kMostPages = 1000;
  for (int p = 1; ok && (p <= pages || (p > 1 && p <= kMostPages && state.Canvas.PageDone)); ++p) {
    const std::string name = pageName(p, std::max(pages, p));
    Surface* surface = sink.StartPage(name);
    if (!surface) {
      out.message = sink.LastError();
      ok = false;
      break;
    }
    state.WLDrawMode = mode;
    state.WLShowPage = p;
    const LayoutOutcome drawn = DrawWordListPage(state, in, *surface, ppiX, ppiY);
    if (!sink.EndPage()) {
      out.message = sink.LastError();
      ok = false;
    } else if (!drawn.ok) {
      out.message = drawn.message;
      ok = false;
    } else {
      ++out.pages;
      if (!name.empty()) out.names.push_back(name);
    }
  }
  if (!ok) sink.Discard();  // every page or none
  const bool ended = sink.End();
  if (ok && !ended) {
    out.message = sink.LastError();
    ok = false;
  }
  out.ok = ok;
  return out;
}

}  // namespace lexi::cli
