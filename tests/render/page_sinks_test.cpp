// The PDF, image and printer sinks: page counts and sizes in the written
// files, embedded fonts, and failures that leave nothing half-written.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <fstream>

#include "layout/print_object.h"
#include "render/page_sinks.h"
#include "render/qt_printer.h"
#include "render_test_util.h"

namespace lexi {
namespace {

using testing::FilesIn;
using testing::FindInk;
using testing::IsNotWhite;
using testing::Q;
using testing::RunTool;

namespace fs = std::filesystem;

// A missing or unreadable file yields an empty string, because the stream iterator range is then
// empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // next line.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Draws `pages` numbered pages through the sink; false at the first failure.
bool DrawPages(PageSink& sink, int pages, const fs::path& folder = {}) {
  for (int p = 1; p <= pages; ++p) {
    // With the default empty folder the name is just "pageN"; image sinks write their files to
    // these names.
    Surface* surface = sink.StartPage((folder / ("page" + std::to_string(p))).string());
    if (!surface) return false;
    surface->SetFont("Arial", false, 12);
    // Using the sink's pixels per inch as coordinates puts the label one inch in from each edge.
    surface->DrawText(sink.PixelsPerInchX(), sink.PixelsPerInchY(), "Page " + std::to_string(p));
    surface->DrawLine(0, 0, surface->Width() / 2, surface->Height() / 2);
    if (!sink.EndPage()) return false;
  }
  return true;
}

std::string PdfInfo(const fs::path& pdf) {
  std::string out;
  // An empty result means pdfinfo could not run; its callers skip first when it is absent.
  if (!RunTool("pdfinfo", {Q(pdf)}, out)) return {};
  return out;
}

// The message relies on string-literal concatenation, so the argument must be a literal.
#define SKIP_WITHOUT(tool) \
  if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool " is not installed"

TEST(PdfSink, WritesOneLetterPagePerStartedPageWithEmbeddedFonts) {
  SKIP_WITHOUT("pdfinfo");
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "unit4-MA.pdf";
  // A file already at the target shows that replacement waits for End.
  WriteAll(target, "old document");

  PdfSink sink(target, "Unit 4 - Matching Quiz", 96);
  ASSERT_TRUE(sink.Begin()) << sink.LastError();
  Surface* first = sink.StartPage("");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 816);   // 8.5 x 96
  EXPECT_EQ(first->Height(), 1056);  // 11 x 96
  ASSERT_TRUE(sink.EndPage());
  ASSERT_TRUE(DrawPages(sink, 2));
  // Until the document is complete the old file stands.
  EXPECT_EQ(ReadAll(target), "old document");
  ASSERT_TRUE(sink.End()) << sink.LastError();
  // One page started here plus two from DrawPages makes three.
  EXPECT_EQ(sink.PagesStarted(), 3);

  const std::string info = PdfInfo(target);
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  // Letter paper is 612 × 792 points (8.5 × 11 inches at 72 points per inch), whatever pixel
  // resolution the sink drew at.
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("Creator:         LEXIFORGE"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Unit 4 - Matching Quiz"), std::string::npos) << info;
  // Only the target remains in the folder, so no temporary file is left beside it.
  EXPECT_EQ(FilesIn(target.parent_path()), QStringList{"unit4-MA.pdf"});

  std::string fonts;
  if (RunTool("pdffonts", {Q(target)}, fonts)) {
    const auto line = fonts.find("LiberationSans");
    ASSERT_NE(line, std::string::npos) << fonts;
    // The row runs from the font name to the end of its line; pdffonts marks an embedded font with
    // "yes" in that row.
    const std::string row = fonts.substr(line, fonts.find('\n', line) - line);
    EXPECT_NE(row.find(" yes "), std::string::npos) << "font not embedded: " << row;
  }
}

TEST(PdfSink, TakesTheResolutionItIsGiven) {
  SKIP_WITHOUT("pdfinfo");
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "hi.pdf";
  PdfSink sink(target, "t", 144);
  ASSERT_TRUE(sink.Begin());
  Surface* page = sink.StartPage("");
  ASSERT_NE(page, nullptr);
  // At 144 pixels per inch: 8.5 × 144 = 1224 and 11 × 144 = 1584, while the paper stays 612 × 792
  // points.
  EXPECT_EQ(page->Width(), 1224);
  EXPECT_EQ(page->Height(), 1584);
  EXPECT_EQ(sink.PixelsPerInchX(), 144);
  ASSERT_TRUE(sink.End());
  EXPECT_NE(PdfInfo(target).find("612 x 792 pts"), std::string::npos);
}

TEST(PdfSink, AMissingFolderIsReportedBeforeAnyPageAndNothingIsWritten) {
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "no-such-folder" / "a.pdf";
  PdfSink sink(target, "t", 96);
  // A missing folder is caught by Begin itself, so no page is ever drawn.
  EXPECT_FALSE(sink.Begin());
  EXPECT_NE(sink.LastError().find("No such file or directory"), std::string::npos)
      << sink.LastError();
  EXPECT_NE(sink.LastError().find(target.string()), std::string::npos);
  // After a failed Begin, StartPage returns null and End fails, leaving the directory empty.
  EXPECT_EQ(sink.StartPage(""), nullptr);
  EXPECT_FALSE(sink.End());
  EXPECT_TRUE(FilesIn(target.parent_path().parent_path()).isEmpty());
}

TEST(PdfSink, AFailedWriteAtTheEndLeavesNoFileBehind) {
  QTemporaryDir dir;
  const fs::path folder = fs::path(dir.path().toStdString()) / "out";
  fs::create_directory(folder);
  const fs::path target = folder / "a.pdf";
  PdfSink sink(target, "t", 96);
  ASSERT_TRUE(sink.Begin());
  ASSERT_TRUE(DrawPages(sink, 2));
  // Removing the folder between drawing and End shows that the file is written only at End.
  fs::remove_all(folder);  // the folder goes away while the pages are drawn
  EXPECT_FALSE(sink.End());
  EXPECT_NE(sink.LastError().find("No such file or directory"), std::string::npos)
      << sink.LastError();
  // Nothing is left, so no temporary file outlives the failed write.
  EXPECT_TRUE(FilesIn(dir.path().toStdString()).isEmpty());
}

TEST(PdfSink, ADocumentWithoutPagesIsNotWritten) {
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "empty.pdf";
  {
    PdfSink sink(target, "t", 96);
    ASSERT_TRUE(sink.Begin());
    // Ending with zero pages fails with a message instead of writing an empty document.
    EXPECT_FALSE(sink.End());
    EXPECT_FALSE(sink.LastError().empty());
  }
  {
    // Dropped unfinished (no End): nothing reaches the target either.
    PdfSink sink(target, "t", 96);
    ASSERT_TRUE(sink.Begin());
    ASSERT_TRUE(DrawPages(sink, 1));
  }
  EXPECT_TRUE(FilesIn(dir.path().toStdString()).isEmpty());
}

// These options match the preview bitmap: 546 × 707 pixels at 64 pixels per inch. The quality
// applies to JPEG output.
ImageSinkOptions PreviewImage(ExportFormat format, int quality = 100) {
  ImageSinkOptions options;
  options.format = format;
  options.width = 546;
  options.height = 707;
  options.pixelsPerInchX = 64;
  options.pixelsPerInchY = 64;
  options.screenPixelsPerInch = 96;
  options.jpegQuality = quality;
  return options;
}

TEST(ImageSink, WritesA24BitBmpOfThePreviewSizePerPage) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  ImageSink sink(PreviewImage(ExportFormat::Bmp));
  ASSERT_TRUE(sink.Begin());
  ASSERT_TRUE(DrawPages(sink, 2, folder)) << sink.LastError();
  EXPECT_TRUE(sink.End());
  EXPECT_EQ(sink.PagesWritten(), 2);
  // Each page goes to exactly the name given to StartPage, and no extension is added.
  EXPECT_EQ(FilesIn(folder), (QStringList{"page1", "page2"}));

  const std::string bytes = ReadAll(folder / "page1");
  ASSERT_GT(bytes.size(), 30u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // Byte 28 of a BMP file is the info header's bit count, read after the 14-byte file header and
  // 14 bytes of header fields.
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel

  QImage read;
  ASSERT_TRUE(read.load(Q(folder / "page1"), "BMP"));
  EXPECT_EQ(read.size(), QSize(546, 707));
  // DrawPages' line runs from (0, 0) to (273, 353), so the pixel at (300, 300) stays white.
  EXPECT_EQ(read.pixel(300, 300), qRgb(255, 255, 255));
  EXPECT_FALSE(FindInk(read, IsNotWhite).Empty());
  // 64 pixels per inch divided by 0.0254 metres per inch is about 2519.7, stored as 2520.
  EXPECT_EQ(read.dotsPerMeterX(), 2520);  // 64 pixels per inch
  EXPECT_FALSE(sink.LastPage().isNull());
}

TEST(ImageSink, WritesJpegAtTheGivenQuality) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  std::uintmax_t sizes[2] = {};
  int i = 0;
  // The same forty lines are drawn at each quality, so only the encoder setting can change the
  // file size.
  for (int quality : {30, 100}) {
    ImageSink sink(PreviewImage(ExportFormat::Jpg, quality));
    ASSERT_TRUE(sink.Begin());
    Surface* page = sink.StartPage((folder / ("q" + std::to_string(quality) + ".jpg")).string());
    ASSERT_NE(page, nullptr);
    page->SetFont("Arial", false, 10);
    for (int line = 0; line < 40; ++line) page->DrawText(20, 15 * line, "Igneous rock forms when magma cools");
    ASSERT_TRUE(sink.EndPage()) << sink.LastError();
    ASSERT_TRUE(sink.End());
    // The size is read after End, once the file is in place.
    sizes[i++] = fs::file_size(folder / ("q" + std::to_string(quality) + ".jpg"));
  }
  EXPECT_LT(sizes[0], sizes[1]);
  QImage read;
  ASSERT_TRUE(read.load(Q(folder / "q30.jpg"), "JPEG"));
  EXPECT_EQ(read.size(), QSize(546, 707));
}

TEST(ImageSink, ASetThatFailsPartWayLeavesEveryOldPageAsItWas) {
  // Pages 1 and 2 would go well; page 3's name is taken by a folder, so its
  // file cannot be put in place at the end.
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  WriteAll(folder / "page1", "old 1");
  WriteAll(folder / "page2", "old 2");
  // A folder named page3 blocks the third file from being put in place.
  fs::create_directory(folder / "page3");
  ImageSink sink(PreviewImage(ExportFormat::Bmp));
  ASSERT_TRUE(sink.Begin());
  // DrawPages' result is not asserted, because the failure is expected only at End.
  DrawPages(sink, 3, folder);
  EXPECT_FALSE(sink.End());
  // The message joins a fixed prefix, the blocked path and the system's reason.
  EXPECT_EQ(sink.LastError(), "No page was saved: " + (folder / "page3").string() +
                                  ": Is a directory");
  // The set is all or nothing: pages 1 and 2 keep their old bytes, and no new file joins them.
  EXPECT_FALSE(sink.Committed());
  EXPECT_EQ(ReadAll(folder / "page1"), "old 1");
  EXPECT_EQ(ReadAll(folder / "page2"), "old 2");
  EXPECT_EQ(FilesIn(folder), (QStringList{"page1", "page2"}));  // and the folder

  // A loop that failed for a reason of its own discards the pages it drew.
  ImageSink dropped(PreviewImage(ExportFormat::Bmp));
  ASSERT_TRUE(dropped.Begin());
  ASSERT_TRUE(DrawPages(dropped, 2, folder));
  // After Discard, End's result is not checked; what matters is that the files are untouched.
  dropped.Discard();
  dropped.End();
  EXPECT_EQ(ReadAll(folder / "page1"), "old 1");
  EXPECT_EQ(FilesIn(folder), (QStringList{"page1", "page2"}));  // and the folder
}

TEST(PdfSink, ADiscardedDocumentKeepsTheOldFile) {
  QTemporaryDir dir;
  const fs::path target = fs::path(dir.path().toStdString()) / "quiz.pdf";
  WriteAll(target, "old pdf");
  PdfSink sink(target, "t", 96);
  ASSERT_TRUE(sink.Begin());
  ASSERT_TRUE(DrawPages(sink, 2));
  // Discard makes End fail, and the earlier bytes at the target stay in place.
  sink.Discard();
  EXPECT_FALSE(sink.End());
  EXPECT_EQ(ReadAll(target), "old pdf");
  EXPECT_EQ(FilesIn(dir.path().toStdString()), QStringList{"quiz.pdf"});
}

TEST(ImageSink, AnImageThatCannotBeWrittenIsReportedAndLeavesNoTemporaryFile) {
  QTemporaryDir dir;
  // The folder "gone" is never created, so the page's file cannot be written.
  const fs::path folder = fs::path(dir.path().toStdString()) / "gone";
  ImageSink sink(PreviewImage(ExportFormat::Bmp));
  ASSERT_TRUE(sink.Begin());
  ASSERT_NE(sink.StartPage((folder / "p.bmp").string()), nullptr);
  // Unlike the PDF sink, whose missing folder fails at Begin, the image sink reports the missing
  // folder when the page ends.
  EXPECT_FALSE(sink.EndPage());
  EXPECT_NE(sink.LastError().find("No such file or directory"), std::string::npos)
      << sink.LastError();
  EXPECT_FALSE(sink.End());
  EXPECT_TRUE(FilesIn(dir.path().toStdString()).isEmpty());

  ImageSinkOptions none = PreviewImage(ExportFormat::Bmp);
  // A zero width gives no bitmap to draw on, so Begin refuses.
  none.width = 0;
  ImageSink empty(none);
  EXPECT_FALSE(empty.Begin());
}

// A high-resolution PDF printer on Letter paper with quarter-inch margins leaves an 8 × 10.5-inch
// printable area; the metrics test reads it at 1200 dots per inch.
std::unique_ptr<QPrinter> PdfPrinter(const fs::path& output) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(Q(output));
  printer->setPageSize(QPageSize(QPageSize::Letter));
  printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  return printer;
}

TEST(PrinterSink, PrintsEveryPageInPortraitWithTheJobTitleAndNoPageAfterTheLast) {
  SKIP_WITHOUT("pdfinfo");
  QTemporaryDir dir;
  const fs::path output = fs::path(dir.path().toStdString()) / "job.pdf";
  auto printer = PdfPrinter(output);
  printer->setPageOrientation(QPageLayout::Landscape);  // printing is portrait whatever was set

  PrinterSink sink(*printer, "Lexiforge - unit4.wlc");
  ASSERT_TRUE(sink.Begin()) << sink.LastError();
  // The whole paper onto the printable area: 9600 / 8.5 and 12600 / 11.
  EXPECT_EQ(sink.PixelsPerInchX(), 1129);
  // X and Y differ because the printable area's proportions (9600:12600) are not the paper's
  // (8.5:11).
  EXPECT_EQ(sink.PixelsPerInchY(), 1145);
  ASSERT_TRUE(DrawPages(sink, 3));
  ASSERT_TRUE(sink.End()) << sink.LastError();
  EXPECT_TRUE(sink.End());  // ending twice is harmless
  // After End the printer's document name is empty, though the job title reached the PDF.
  EXPECT_EQ(printer->docName(), QString());

  const std::string info = PdfInfo(output);
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Lexiforge - unit4.wlc"), std::string::npos) << info;
}

// The loops count pages on a sink's measuring surface and draw them on its
// page surfaces: the two must wrap every text alike.
TEST(PageSinks, EachMeasuresAsItsPagesDraw) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  auto printer = PdfPrinter(folder / "job.pdf");
  PdfSink pdf(folder / "a.pdf", "A", 96);
  ImagePages images;
  images.width = 546;
  images.height = 707;
  // Pages are 546 × 707 pixels at 64 pixels per inch, the same as PreviewImage.
  images.pixelsPerInchX = images.pixelsPerInchY = 64;
  ImageSink bitmaps(images);
  PrinterSink job(*printer, "Job");
  for (PageSink* sink : std::initializer_list<PageSink*>{&pdf, &bitmaps, &job}) {
    // Each sink is checked in turn: it has no measuring surface before Begin, and it has one
    // after.
    EXPECT_EQ(sink->MeasureSurface(), nullptr) << "nothing to measure before Begin";
    ASSERT_TRUE(sink->Begin()) << sink->LastError();
    Surface* measure = sink->MeasureSurface();
    ASSERT_NE(measure, nullptr);
    Surface* page = sink->StartPage((folder / "page.bmp").string());
    ASSERT_NE(page, nullptr);
    for (int points : {8, 13, 20}) {
      for (bool bold : {false, true}) {
        measure->SetFont("Arial", bold, points);
        page->SetFont("Arial", bold, points);
        const std::string text = "A layered part of a valley carved by slow ice";
        // For three point sizes in both weights, the measuring and page surfaces must report the
        // same width and height.
        EXPECT_EQ(measure->TextWidth(text), page->TextWidth(text)) << points;
        EXPECT_EQ(measure->TextHeight(text), page->TextHeight(text)) << points;
      }
    }
    EXPECT_TRUE(sink->EndPage());
    EXPECT_TRUE(sink->End()) << sink->LastError();
  }
}

TEST(PrinterSink, AJobThatCannotStartSaysWhy) {
  std::string error;
  QPrinter printer(QPrinter::HighResolution);
  // SelectPrinter fails for an unknown queue and names it, in quotes, in the error.
  EXPECT_FALSE(SelectPrinter(printer, "NoSuchQueue", error));
  EXPECT_EQ(error, "The printer \"NoSuchQueue\" is not available.");

  // Qt leaves a printer it could not point at a queue on PDF output with no
  // file; the sink refuses to "print" into nothing.
  printer.setPrinterName("NoSuchQueue");
  PrinterSink sink(printer, "t");
  EXPECT_FALSE(sink.Begin());
  EXPECT_FALSE(sink.LastError().empty());
  EXPECT_EQ(sink.StartPage(""), nullptr);
  EXPECT_FALSE(sink.End());

  QTemporaryDir dir;
  // The output folder does not exist, so the job cannot start, and Begin reports that.
  auto unwritable = PdfPrinter(fs::path(dir.path().toStdString()) / "missing" / "job.pdf");
  PrinterSink failed(*unwritable, "t");
  EXPECT_FALSE(failed.Begin());
  EXPECT_NE(failed.LastError().find("could not be started"), std::string::npos)
      << failed.LastError();
  EXPECT_FALSE(failed.End());
}

TEST(QPrinterMetrics, ReadsLetterPaperAndItsMarginsFromThePrinter) {
  QTemporaryDir dir;
  auto printer = PdfPrinter(fs::path(dir.path().toStdString()) / "x.pdf");
  QPrinterMetrics metrics(*printer);
  // At 1200 dots per inch: 8.5 × 1200 = 10200, 11 × 1200 = 13200, and a 0.25-inch margin is 300,
  // so the printable area is 10200 − 600 = 9600 by 13200 − 600 = 12600.
  EXPECT_EQ(metrics.ResolutionX(), 1200);
  EXPECT_EQ(metrics.ResolutionY(), 1200);
  EXPECT_EQ(metrics.PhysicalWidth(), 10200);
  EXPECT_EQ(metrics.PhysicalHeight(), 13200);
  EXPECT_EQ(metrics.OffsetX(), 300);
  EXPECT_EQ(metrics.OffsetY(), 300);
  EXPECT_EQ(metrics.PrintableWidth(), 9600);
  EXPECT_EQ(metrics.PrintableHeight(), 12600);

  // The print object turns device units back into inches, for example 10200 / 1200 = 8.5 and
  // (10200 − 300 − 9600) / 1200 = 0.25.
  TPrintObject object(metrics);
  ASSERT_TRUE(object.ReadPrinterMetrics().ok);
  EXPECT_FLOAT_EQ(object.PageWidthInches(), 8.5f);
  EXPECT_FLOAT_EQ(object.PageHeightInches(), 11.0f);
  EXPECT_FLOAT_EQ(object.RightOffsetInches(), 0.25f);
  EXPECT_FLOAT_EQ(object.BottomOffsetInches(), 0.25f);

  // Fonts are measured at the printer's resolution: 12 points are 200 pixels.
  QtMeasureSurface reference(9600, 12600, 1200);
  // The reference surface has the printable size at 1200 dots per inch; 12 / 72 × 1200 = 200
  // pixels.
  reference.SetFont("Arial", false, 12);
  metrics.MeasureSurface().SetFont("Arial", false, 12);
  EXPECT_EQ(metrics.MeasureSurface().TextHeight("M"), reference.TextHeight("M"));
  EXPECT_EQ(metrics.MeasureSurface().TextWidth("Basalt"), reference.TextWidth("Basalt"));
}

TEST(ChosenPrinter, TheVirtualPrinterIsLetterAt600DpiMeasuringAt600Dpi) {
  ChosenPrinter chosen = VirtualPrinter();
  ASSERT_TRUE(chosen.IsVirtual());
  // At 600 dots per inch: 8.5 × 600 = 5100, 0.25 × 600 = 150, and 10.5 × 600 = 6300, with a
  // printable width of 4800.
  PrinterMetrics& m = *chosen.metrics;
  EXPECT_EQ(m.ResolutionX(), 600);
  EXPECT_EQ(m.PhysicalWidth(), 5100);
  EXPECT_EQ(m.OffsetX(), 150);
  EXPECT_EQ(m.PrintableHeight(), 6300);
  QtMeasureSurface reference(4800, 6300, 600);
  reference.SetFont("Arial", true, 14);
  m.MeasureSurface().SetFont("Arial", true, 14);
  EXPECT_EQ(m.MeasureSurface().TextHeight("M"), reference.TextHeight("M"));

  // Whatever the system offers, the choice always gives metrics to read.
  ChosenPrinter system = ChooseDefaultPrinter();
  ASSERT_NE(system.metrics, nullptr);
  EXPECT_GT(system.metrics->ResolutionX(), 0);
}

}  // namespace
}  // namespace lexi
