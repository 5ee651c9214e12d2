// The word list print page of the session: entering it, its own preview and
// page state, navigation, the list font and the print job.
#include <gtest/gtest.h>

#include "activities_fixture.h"
#include "session/wordlist_print_view.h"

namespace lexi::testing {
namespace {

// Stands in for the word list page's window: it keeps a surface sized to the last request, counts
// repaints and records the page-button state and the list font.
class RecordingWordListView : public WordListPrintView {
 public:
  std::unique_ptr<RecordingSurface> surface;
  int repaints = 0;
  bool pageButtons = false;
  std::string fontName;
  int fontSize = 0;

  Surface* PreviewSurface(int width, int height) override {
    // A new surface replaces the old one only when the requested size differs, so repaints at one
    // size draw on the same surface.
    if (!surface || surface->Width() != width || surface->Height() != height) {
      surface = std::make_unique<RecordingSurface>(width, height, 96);
    }
    return surface.get();
  }
  void PreviewChanged(int, int) override { ++repaints; }
  void PageButtonsEnabled(bool enabled) override { pageButtons = enabled; }
  void FontChanged(const std::string& name, int size) override {
    fontName = name;
    fontSize = size;
  }
  std::string WindowCaption() override { return "LEXIFORGE - list"; }

  // Returns false when nothing was drawn yet, because no surface exists.
  bool Shows(const std::string& text) const { return surface && surface->FindText(text); }
};

// Aborts the job as "Abort Printing" would, once `pages` pages are out.
class AbortingSink : public PageSink {
 public:
  // Forwards every call to the recording sink and raises the shared abort flag once the given
  // number of pages have been started and ended.
  AbortingSink(RecordingSink& to, bool& abort, int pages) : to_(to), abort_(abort), pages_(pages) {}
  bool Begin() override { return to_.Begin(); }
  Surface* StartPage(const std::string& name) override { return to_.StartPage(name); }
  bool EndPage() override {
    const bool ok = to_.EndPage();
    // The check runs after EndPage, so the page that reaches the count is fully written before the
    // job sees the abort.
    if (to_.PagesStarted() >= pages_) abort_ = true;
    return ok;
  }
  bool End() override { return to_.End(); }
  Surface* MeasureSurface() override { return to_.MeasureSurface(); }
  int PixelsPerInchX() const override { return to_.PixelsPerInchX(); }
  int PixelsPerInchY() const override { return to_.PixelsPerInchY(); }
  int PagesStarted() const override { return to_.PagesStarted(); }
  std::string LastError() const override { return to_.LastError(); }

 private:
  RecordingSink& to_;
  bool& abort_;
  int pages_;
};

// Each test starts the session and attaches the recording view before entering the print page.
class WordListPrintTest : public ActivitiesTest {
 protected:
  Session& Start() {
    StartActivities();
    session->SetWordListView(wlView);
    return *session;
  }
  RecordingWordListView wlView;
};

// Entering draws page 1 on the list's own surface and leaves the activity preview unmade; printing
// then sends one page and returns the page state to page 1 in screen mode.
TEST_F(WordListPrintTest, EnteringDrawsPageOneWithItsOwnStateAndPrintsEveryPage) {
  Session& s = Start();
  TypeWords(3);
  s.list.Modified = false;
  s.WLPrintPgEnter();

  EXPECT_EQ(s.wordListPage.WLPageCount, 1);
  EXPECT_EQ(s.wordListPage.WLShowPage, 1);
  EXPECT_FALSE(wlView.pageButtons);
  EXPECT_TRUE(wlView.Shows("word01"));
  EXPECT_TRUE(wlView.Shows("clue number 3"));
  EXPECT_GE(wlView.repaints, 1);
  EXPECT_EQ(wlView.fontName, s.settings.WLFontName);
  // The activity preview is not touched.
  EXPECT_EQ(preview.surface, nullptr);

  RecordingSink printer(4800, 6300, 565, 573);
  const LoopOutcome out = s.PrintWordListTo(printer);
  EXPECT_EQ(out.status, LoopOutcome::Status::Done);
  EXPECT_EQ(printer.Pages().size(), 1u);
  EXPECT_EQ(printer.Begins(), 1);
  EXPECT_EQ(printer.Ends(), 1);
  EXPECT_TRUE(printer.Pages()[0].surface->FindText("word02"));
  EXPECT_EQ(s.wordListPage.WLShowPage, 1);
  EXPECT_EQ(s.wordListPage.WLDrawMode, dmScreen);
}

// 150 words spread over at least 3 pages, navigation beeps at both ends, and printing afterwards
// resets the shown page to 1.
TEST_F(WordListPrintTest, LongListPagesNavigatesAndAbortsAfterTheFirstPrintedPage) {
  Session& s = Start();
  TypeWords(150);
  s.list.Modified = false;
  s.WLPrintPgEnter();
  const int pages = s.wordListPage.WLPageCount;
  ASSERT_GE(pages, 3);
  EXPECT_TRUE(wlView.pageButtons);

  s.WLPrevPageBtnClick();
  EXPECT_EQ(prompts->Count("beep"), 1);
  s.WLNextPageBtnClick();
  EXPECT_EQ(s.wordListPage.WLShowPage, 2);
  for (int i = 2; i < pages; ++i) s.WLNextPageBtnClick();
  EXPECT_EQ(s.wordListPage.WLShowPage, pages);
  s.WLNextPageBtnClick();
  EXPECT_EQ(prompts->Count("beep"), 2);
  EXPECT_TRUE(wlView.Shows("word150"));

  RecordingSink all(4800, 6300, 565, 573);
  EXPECT_EQ(s.PrintWordListTo(all).pages, pages);
  EXPECT_EQ(static_cast<int>(all.Pages().size()), pages);
  EXPECT_EQ(s.wordListPage.WLShowPage, 1);

  RecordingSink recorded(4800, 6300, 565, 573);
  // Aborting after the first page makes the job report Aborted with that one page; it still ends
  // the document and clears the abort flag for the next job.
  AbortingSink aborting(recorded, s.PrintAbortRequested, 1);
  const LoopOutcome out = s.PrintWordListTo(aborting);
  EXPECT_EQ(out.status, LoopOutcome::Status::Aborted);
  EXPECT_EQ(recorded.Pages().size(), 1u);
  EXPECT_EQ(recorded.Ends(), 1);
  EXPECT_FALSE(s.PrintAbortRequested);
}

// With both printer check settings at 0, the first print shows the set-up, and cancelling it means
// no Begin is ever called.
TEST_F(WordListPrintTest, PrinterSetUpIsReviewedOnceAndItsCancelPrintsNothing) {
  Session& s = Start();
  TypeWords(2);
  s.list.Modified = false;
  s.settings.PrnCheck = 0;
  s.settings.PrnAlways = 0;
  s.WLPrintPgEnter();

  prompts->printerSetupAnswer = false;
  RecordingSink cancelled(4800, 6300, 565, 573);
  EXPECT_EQ(s.PrintWordListTo(cancelled).status, LoopOutcome::Status::Cancelled);
  EXPECT_EQ(cancelled.Begins(), 0);

  // The set-up was reviewed: the next print asks no more.
  RecordingSink printed(4800, 6300, 565, 573);
  EXPECT_EQ(s.PrintWordListTo(printed).status, LoopOutcome::Status::Done);
  EXPECT_EQ(prompts->Count("print: Print - Word List"), 1);

  // Through the sink factory the job carries the window's caption.
  s.WLPrintBtnClick();
  ASSERT_FALSE(sinks.made.empty());
  EXPECT_EQ(sinks.made.back().kind, "printer");
  // The job title is the string that WindowCaption returned.
  EXPECT_EQ(sinks.made.back().title, "LEXIFORGE - list");
  EXPECT_EQ(sinks.Last().Pages().size(), 1u);
}

// An empty list offers to open one and leaves no pages, and the print button refuses with an error
// and makes no sink.
TEST_F(WordListPrintTest, EmptyListOffersOpenRefusesPrintingAndShowsNothing) {
  Session& s = Start();
  s.WLPrintPgEnter();
  EXPECT_EQ(prompts->Count("open: "), 1);
  EXPECT_EQ(s.wordListPage.WLPageCount, 0);
  EXPECT_FALSE(wlView.pageButtons);

  s.WLPrintBtnClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{"error: No Word List in Memory"});
  EXPECT_TRUE(sinks.made.empty());
}

// The list font name also updates the activity panel, a larger size gives more pages, and 99 is
// refused, which leaves 24.
TEST_F(WordListPrintTest, ListFontFollowsToTheActivityPageAndSizeRelaysOut) {
  Session& s = Start();
  TypeWords(40);
  s.list.Modified = false;
  s.WLPrintPgEnter();
  const int pagesAt12 = s.wordListPage.WLPageCount;

  const int panelChanges = preview.panelChanges;
  s.ListFontNameChange("Times New Roman");
  EXPECT_EQ(s.settings.WLFontName, "Times New Roman");
  EXPECT_EQ(s.panel.ProgFontName, "Times New Roman");
  EXPECT_GT(preview.panelChanges, panelChanges);

  s.WLFontSizeChange(24);
  EXPECT_EQ(s.settings.WLFontSize, 24);
  EXPECT_GT(s.wordListPage.WLPageCount, pagesAt12);
  s.WLFontSizeChange(99);
  EXPECT_EQ(s.settings.WLFontSize, 24);
}

// Toggling twice returns to the first size because the surface is remade at each change of size,
// and the activity preview keeps its own mode.
TEST_F(WordListPrintTest, PreviewWidthTogglesBackToTheSameBitmap) {
  Session& s = Start();
  TypeWords(3);
  s.list.Modified = false;
  s.WLPrintPgEnter();
  const int width = wlView.surface->Width();
  const int height = wlView.surface->Height();
  s.WLPreviewBtnClick();
  EXPECT_EQ(s.geometry.WordListPreview.SizeMode, kPreviewActualSize);
  EXPECT_NE(wlView.surface->Width(), width);
  s.WLPreviewBtnClick();
  EXPECT_EQ(wlView.surface->Width(), width);
  EXPECT_EQ(wlView.surface->Height(), height);
  // The activity preview keeps its own mode.
  EXPECT_EQ(s.geometry.ActivityPreview.SizeMode, kPreviewFitToPanel);
}

}  // namespace
}  // namespace lexi::testing
