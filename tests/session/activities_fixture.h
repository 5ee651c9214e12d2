// A session with the activities page's ports: a recording preview bitmap,
// the virtual Letter printer over a fixed-metric surface, recording page
// sinks and a clipboard that keeps what it was given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout/printer_metrics.h"
#include "layout/test_surfaces.h"
#include "output/recording_sink.h"
#include "session/activity_ports.h"
#include "session_fixture.h"

namespace lexi::testing {

class RecordingPreview : public ActivityView {
 public:
  std::unique_ptr<RecordingSurface> surface;
  int bitmaps = 0;        // preview bitmaps made (one per size)
  int repaints = 0;
  int panelChanges = 0;
  std::vector<int> helpTopics;
  std::string listFontName;

  Surface* PreviewSurface(int width, int height) override {
    if (!surface || surface->Width() != width || surface->Height() != height) {
      // A screen bitmap sizes its fonts by the screen's 96 pixels per inch.
      surface = std::make_unique<RecordingSurface>(width, height, 96);
      ++bitmaps;
    }
    return surface.get();
  }
  void PreviewChanged(int, int) override { ++repaints; }
  void PanelChanged() override { ++panelChanges; }
  void ListFontNameChanged(const std::string& name) override { listFontName = name; }
  void ShowHelp(int context) override { helpTopics.push_back(context); }
};

// Hands out sinks whose recordings stay here after the command is done.
class RecordingSinks : public SinkFactory {
 public:
  struct Made {
    std::string kind;  // "printer", "pdf", "images"
    std::string title;
    std::filesystem::path file;
    ImagePages pages;
    std::unique_ptr<RecordingSink> sink;
  };
  std::vector<Made> made;

  std::unique_ptr<PageSink> PrinterSink(const std::string& jobTitle) override {
    // The virtual printer: fonts at its 600 dpi, the paper mapped onto the
    // printable area.
    return Add("printer", jobTitle, {}, 4800, 6300, 565, 573, 600);
  }
  std::unique_ptr<PageSink> PdfSink(const std::filesystem::path& file, const std::string& title,
                                    int pixelsPerInch) override {
    return Add("pdf", title, file, 816, 1056, pixelsPerInch, pixelsPerInch);
  }
  std::unique_ptr<PageSink> ImageSink(const ImagePages& pages) override {
    // Fonts on a bitmap are sized by the screen, as on the preview.
    auto sink = Add("images", "", {}, pages.width, pages.height, pages.pixelsPerInchX,
                    pages.pixelsPerInchY, pages.screenPixelsPerInch);
    made.back().pages = pages;
    return sink;
  }

  RecordingSink& Last() { return *made.back().sink; }

 private:
  // The session owns what it is handed; the recording lives on here.
  class Forward : public PageSink {
   public:
    explicit Forward(RecordingSink& to) : to_(to) {}
    bool Begin() override { return to_.Begin(); }
    Surface* StartPage(const std::string& name) override { return to_.StartPage(name); }
    bool EndPage() override { return to_.EndPage(); }
    bool End() override { return to_.End(); }
    Surface* MeasureSurface() override { return to_.MeasureSurface(); }
    int PixelsPerInchX() const override { return to_.PixelsPerInchX(); }
    int PixelsPerInchY() const override { return to_.PixelsPerInchY(); }
    int PagesStarted() const override { return to_.PagesStarted(); }
    std::string LastError() const override { return to_.LastError(); }

   private:
    RecordingSink& to_;
  };

  std::unique_ptr<PageSink> Add(const std::string& kind, const std::string& title,
                                const std::filesystem::path& file, int width, int height, int ppiX,
                                int ppiY, int fontDpi = 0) {
    Made m;
    m.kind = kind;
    m.title = title;
    m.file = file;
    m.sink = std::make_unique<RecordingSink>(width, height, ppiX, ppiY, fontDpi);
    made.push_back(std::move(m));
    return std::make_unique<Forward>(*made.back().sink);
  }
};

class RecordingClipboard : public ClipboardPort {
 public:
  int pictures = 0;
  std::vector<std::string> texts;
  void CopyPreviewPicture() override { ++pictures; }
  void CopyText(const std::string& text) override { texts.push_back(text); }
};

class ActivitiesTest : public SessionTest {
 protected:
  // A started session with every port of the activities page.
  Session& StartActivities() {
    StartSession();
    Activate();
    session->SetActivityView(preview);
    session->SetSinkFactory(sinks);
    session->SetClipboard(clipboard);
    session->SetPrinter(printer);
    session->SetPreviewInputs({576, 576, 96});
    return *session;
  }

  // Rows 1..n "word01" ... with clues "clue number 1" ..., typed into the grid.
  void TypeWords(int n, int firstRow = 1) {
    for (int i = 0; i < n; ++i) {
      char word[16];
      std::snprintf(word, sizeof word, "word%02d", firstRow + i);
      Type(firstRow + i, word, "clue number " + std::to_string(firstRow + i));
    }
    session->list.WLName1 = "unit4";
  }

  // The messages shown (errors and notices), without the save questions.
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& entry : prompts->log) {
      if (entry.rfind("error: ", 0) == 0 || entry.rfind("info: ", 0) == 0) out.push_back(entry);
    }
    return out;
  }

  // Texts drawn on the preview since it was last cleared.
  std::vector<std::string> PreviewTexts() const {
    std::vector<std::string> out;
    if (!preview.surface) return out;
    for (const auto& call : preview.surface->Calls()) {
      if (call.kind == DrawCall::Clear) out.clear();
      if (call.kind == DrawCall::Text) out.push_back(call.text);
    }
    return out;
  }
  bool PreviewShows(const std::string& text) const {
    for (const auto& t : PreviewTexts()) {
      if (t == text) return true;
    }
    return false;
  }

  RecordingPreview preview;
  RecordingSinks sinks;
  RecordingClipboard clipboard;
  FixedMetricSurface measure{5100, 6600, 600};
  VirtualLetterPrinter printer{measure};
};

}  // namespace lexi::testing
