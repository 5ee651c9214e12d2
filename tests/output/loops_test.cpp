// The print and export loops over a scripted driver and the recording sink:
// which pages, in which order, of which forms and copies, under which names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "output/output_loops.h"
#include "output/recording_sink.h"

namespace lexi::testing {
namespace {

// A program stand-in: every page drawn says which activity build ("grid"),
// which consonant fill, which card number, copy and page it shows.
class ScriptedDriver : public OutputDriver {
 public:
  // State and settings are returned by reference, so changes the loops make to them remain visible
  // to the test afterwards.
  ActivityState state;
  Settings settings;
  int pages = 1;            // what every count pass finds
  // The page the preview shows. ShowPreviewPage sets it, and RedrawActivityPreview puts it back to
  // 1.
  int shown = 1;
  int build = 1;            // advanced by every NewActivity
  int fill = 0;             // advanced by every FillEmptyCells
  // The answer PrinterSetupDialog gives; setupDialogs counts how often it was asked.
  bool setupAnswer = true;
  int setupDialogs = 0;
  // Handed out by reference through AbortRequested, so a loop can both read and clear it.
  bool abort = false;
  int abortAfterPages = 0;  // "Abort Printing" clicked once this many pages are drawn
  // Pages drawn so far across every job on this driver, compared with abortAfterPages.
  int drawn = 0;
  int sinkPages = 0;    // what a count on a sink's surface finds; 0: as the preview
  int layoutPages = 0;  // how far the layout really goes on; 0: as counted
  // Page number of the latest DrawPage, which PageContinues compares with layoutPages.
  int lastDrawn = 0;
  std::vector<std::string> counts;  // "mode@ppi" of every count on a sink
  std::vector<std::string> log;

  ActivityState& State() override { return state; }
  Settings& Options() override { return settings; }
  int PageCount() override { return pages; }
  int ShownPage() override { return shown; }
  bool PrinterSetupDialog() override {
    ++setupDialogs;
    return setupAnswer;
  }
  // The abort flag is raised only when a loop pumps events. With abortAfterPages 2 it rises at the
  // first pump after page 2, so S1 and S2 are drawn and page 3 is not.
  void ProcessPendingEvents() override {
    if (abortAfterPages > 0 && drawn >= abortAfterPages) abort = true;
  }
  bool& AbortRequested() override { return abort; }
  void SetUpPageMetrics() override {}
  void ResetPreviewFont() override { log.push_back("font"); }
  void NewActivity() override {
    ++build;
    // Bingo with two cards per page steps the card number by 2, and every other case steps it by
    // 1. With BingoPage 2 and FormNumber 1, three builds show cards 1, 3 and 5.
    state.FormNumber += state.ActivityType == kBingo && settings.BingoPage == 2 ? 2 : 1;
    log.push_back("new");
  }
  void FillEmptyCells() override { ++fill; }
  void BuildSearchClueList() override {}
  void RedrawActivityPreview() override { shown = 1; }
  void FitSearchToOnePage() override { log.push_back("fit"); }
  void ShowFittedSearchValues() override {}
  void ShowPreviewPage(int page) override {
    shown = page;
    log.push_back("preview " + std::to_string(page));
  }
  // Records each count as mode and horizontal ppi, as "2@600". It returns sinkPages when set, so a
  // sink can find more pages than the preview.
  int CountPages(Surface&, DrawMode mode, int pixelsPerInchX, int) override {
    counts.push_back(std::to_string(static_cast<int>(mode)) + "@" + std::to_string(pixelsPerInchX));
    return sinkPages > 0 ? sinkPages : pages;
  }
  // With layoutPages 0 this is never true, so only counted pages are drawn.
  bool PageContinues() override { return lastDrawn < layoutPages; }
  LayoutOutcome DrawPage(Surface& surface, int page, DrawMode mode, int, int,
                         int marginGuide) override {
    ++drawn;
    lastDrawn = page;
    // WhichForm 1 draws S pages and 2 draws T pages; any other value would show as B.
    const char* form = settings.WhichForm == 1 ? "S" : settings.WhichForm == 2 ? "T" : "B";
    // A single text call per page carries every value as a space-separated token, which PageHeads
    // and PageValues below pick apart.
    surface.DrawText(0, 0,
                     std::string(form) + std::to_string(page) + " build=" + std::to_string(build) +
                         " fill=" + std::to_string(fill) +
                         " card=" + std::to_string(state.FormNumber) +
                         " mode=" + std::to_string(static_cast<int>(mode)) +
                         " guide=" + std::to_string(marginGuide) +
                         " set=" + std::to_string(state.FormInSet) + "/" +
                         std::to_string(state.FormsInSet) +
                         " earlier=" + std::to_string(state.BingoEarlierCards.size()));
    return {};
  }
};

// Bingo starts at card 1 and other activities at 0, so card numbers in bingo output count from 1.
ScriptedDriver Driver(int type, int whichForm, int pages) {
  ScriptedDriver d;
  d.state.ActivityType = type;
  d.state.WordsUsed = 10;
  d.state.FormNumber = type == kBingo ? 1 : 0;
  d.settings.WhichForm = whichForm;
  d.pages = pages;
  return d;
}

// The first word of every page: form letter and page number ("S1", "T3").
std::vector<std::string> PageHeads(const RecordingSink& sink) {
  std::vector<std::string> heads;
  for (const auto& page : sink.Pages()) {
    const auto& calls = page.surface->Calls();
    // A page with no drawing calls yields an empty head instead of failing.
    heads.push_back(calls.empty() ? "" : calls.front().text.substr(0, calls.front().text.find(' ')));
  }
  return heads;
}

// The value of "key=" on every page.
std::vector<std::string> PageValues(const RecordingSink& sink, const std::string& key) {
  std::vector<std::string> values;
  for (const auto& page : sink.Pages()) {
    const std::string& text = page.surface->Calls().front().text;
    // The value starts just past "key=". For "S1 build=1 fill=0" and key "fill", it is the text
    // from after "fill=" to the next space or, as here, to the end.
    const size_t at = text.find(key + "=") + key.size() + 1;
    values.push_back(text.substr(at, text.find(' ', at) - at));
  }
  return values;
}

std::vector<std::string> Names(const RecordingSink& sink) {
  std::vector<std::string> names;
  for (const auto& page : sink.Pages()) names.push_back(page.name);
  return names;
}

using V = std::vector<std::string>;

// The dialog is shown only when PrnCheck is 0 or PrnAlways is 1, and the result is its answer.
// Otherwise the result is true with no dialog. PrnCheck ends at 1 in every row, cancelled ones
// included.
TEST(ReviewPrinterSetup, AsksWhenUnreviewedOrAlwaysAndRemembersTheReview) {
  struct Case {
    int check, always;
    bool answer;
    int dialogs;
    bool result;
  } cases[] = {
      {1, 0, true, 0, true},   // reviewed once already
      {0, 0, true, 1, true},   // first print after start-up
      {0, 0, false, 1, false}, // cancelled
      {1, 1, true, 1, true},   // always check
      {1, 1, false, 1, false},
  };
  for (const auto& c : cases) {
    ScriptedDriver d;
    d.settings.PrnCheck = c.check;
    d.settings.PrnAlways = c.always;
    d.setupAnswer = c.answer;
    EXPECT_EQ(ReviewPrinterSetup(d), c.result);
    EXPECT_EQ(d.setupDialogs, c.dialogs);
    EXPECT_EQ(d.settings.PrnCheck, 1);
  }
}

// Both copies go in one job: all student pages, then all teacher pages. WhichForm is restored to
// 3, and the preview ends on page 1.
TEST(PrintActivity, BothCopiesOfAThreePageQuizPrintsStudentThenTeacher) {
  ScriptedDriver d = Driver(kMatching, 3, 3);
  RecordingSink sink(100, 100, 600, 600);
  const LoopOutcome out = PrintActivity(d, sink);
  EXPECT_EQ(out.status, LoopOutcome::Status::Done);
  EXPECT_EQ(out.pages, 6);
  EXPECT_EQ(PageHeads(sink), (V{"S1", "S2", "S3", "T1", "T2", "T3"}));
  EXPECT_EQ(PageValues(sink, "mode"), V(6, "2"));   // dmPrinter
  EXPECT_EQ(PageValues(sink, "guide"), V(6, "2"));  // never the margin guide
  EXPECT_EQ(d.settings.WhichForm, 3);
  EXPECT_EQ(sink.Begins(), 1);
  EXPECT_EQ(sink.Ends(), 1);
  EXPECT_FALSE(sink.Misused());
  EXPECT_EQ(d.log.back(), "preview 1");
}

// Abort stops the loop before page 3 and still ends the job. The status says Aborted and the
// preview returns to page 1.
TEST(PrintActivity, AbortDuringPageTwoEndsTheJobWithTwoPages) {
  ScriptedDriver d = Driver(kCryptoList, 1, 5);
  d.abortAfterPages = 2;
  RecordingSink sink(100, 100, 600, 600);
  const LoopOutcome out = PrintActivity(d, sink);
  EXPECT_EQ(out.status, LoopOutcome::Status::Aborted);
  EXPECT_EQ(PageHeads(sink), (V{"S1", "S2"}));
  EXPECT_EQ(sink.Ends(), 1);
  EXPECT_FALSE(d.abort) << "the flag is cleared after every job";
  EXPECT_EQ(d.shown, 1);
}

// With PrnAlways set and the dialog cancelled, no job is begun on the sink.
TEST(PrintActivity, CancelledSetUpBeginsNoJob) {
  ScriptedDriver d = Driver(kCryptoList, 1, 2);
  d.settings.PrnAlways = 1;
  d.setupAnswer = false;
  RecordingSink sink(100, 100, 600, 600);
  EXPECT_EQ(PrintActivity(d, sink).status, LoopOutcome::Status::Cancelled);
  EXPECT_EQ(sink.Begins(), 0);
}

TEST(PrintActivity, WordSearchCopiesGetNewConsonantsAndFlashCardsKeepTheirOrder) {
  ScriptedDriver search = Driver(kSearchWords, 3, 2);
  RecordingSink sink(100, 100, 600, 600);
  PrintActivity(search, sink);
  EXPECT_EQ(PageHeads(sink), (V{"S1", "S2", "T1", "T2"}));
  // The word search gets fresh filler letters for each copy, so fill is 1 on student pages and 2
  // on teacher pages. build stays 1 because the grid itself is kept.
  EXPECT_EQ(PageValues(sink, "fill"), (V{"1", "1", "2", "2"}));
  EXPECT_EQ(PageValues(sink, "build"), V(4, "1"));

  ScriptedDriver flash = Driver(kFlashCards, 1, 3);
  RecordingSink flashSink(100, 100, 600, 600);
  PrintActivity(flash, flashSink);
  EXPECT_EQ(PageHeads(flashSink), (V{"S1", "S2", "S3"}));
  EXPECT_EQ(PageValues(flashSink, "build"), V(3, "1"));
}

TEST(PrintActivity, BingoPrintsThePageOnScreen) {
  // With zero counted pages, the bingo card on screen is still printed as one page.
  ScriptedDriver d = Driver(kBingo, 1, 0);  // the bingo drawer counts no pages
  RecordingSink sink(100, 100, 600, 600);
  EXPECT_EQ(PrintActivity(d, sink).pages, 1);
}

TEST(PrintActivity, AFailingPageStopsTheJobAndStillEndsIt) {
  ScriptedDriver d = Driver(kFillIn, 1, 4);
  RecordingSink sink(100, 100, 600, 600);
  // The second page fails to start, so only the first counts. The job is still ended and the
  // message is passed through.
  sink.FailStartPage = 2;
  const LoopOutcome out = PrintActivity(d, sink);
  EXPECT_EQ(out.status, LoopOutcome::Status::Failed);
  EXPECT_EQ(out.message, "The page could not be started.");
  EXPECT_EQ(out.pages, 1);
  EXPECT_EQ(sink.Ends(), 1);
}

// With three bingo forms and page 3 failing to start, the sink is told to discard once and still
// ended once. The same export without the failure discards nothing.
TEST(ExportActivityImages, APageThatFailsPartWayDiscardsTheWholeSet) {
  // Pages already written must not stay beside old files of the same set.
  ExportTarget target{"/out", "unit4", ExportFormat::Bmp};
  ScriptedDriver d = Driver(kBingo, 1, 1);
  d.settings.BingoForms = 3;
  RecordingSink failing(100, 100, 96, 96);
  failing.FailStartPage = 3;
  EXPECT_EQ(ExportActivityImages(d, failing, target).status, LoopOutcome::Status::Failed);
  EXPECT_EQ(failing.Discards(), 1);
  EXPECT_EQ(failing.Ends(), 1);

  ScriptedDriver ok = Driver(kBingo, 1, 1);
  ok.settings.BingoForms = 3;
  RecordingSink fine(100, 100, 96, 96);
  EXPECT_EQ(ExportActivityImages(ok, fine, target).status, LoopOutcome::Status::Done);
  EXPECT_EQ(fine.Discards(), 0);
}

TEST(PrintActivityForms, BingoPrintsTheCardsOnScreenThenNewSets) {
  for (int perPage : {1, 2}) {
    ScriptedDriver d = Driver(kBingo, 1, 0);
    d.settings.BingoForms = 3;
    d.settings.BingoPage = perPage;
    RecordingSink sink(100, 100, 600, 600);
    // The first page prints the cards on screen, and each later page calls NewActivity first, so
    // build reads 1, 2, 3 and the last cards stay on screen.
    EXPECT_EQ(PrintActivityForms(d, sink).pages, 3);
    EXPECT_EQ(PageValues(sink, "build"), (V{"1", "2", "3"}));
    // Card numbers run on without gaps: 1, 2, 3 or 1-2, 3-4, 5-6.
    EXPECT_EQ(PageValues(sink, "card"),
              perPage == 1 ? (V{"1", "2", "3"}) : (V{"1", "3", "5"}));
    EXPECT_EQ(d.build, 3) << "the cards of the last page stay on screen";
  }
}

TEST(PrintActivityForms, WordSearchFormsAreNewGridsWithBothCopiesEach) {
  ScriptedDriver d = Driver(kSearchClues, 3, 1);
  d.settings.WSForms = 2;
  RecordingSink sink(100, 100, 600, 600);
  // With WSForms 2 and both copies, each form is a new grid drawn as S then T. NewActivity runs
  // before the first form too, so build starts at 2. Each copy refills, so fill runs 1 to 4.
  EXPECT_EQ(PrintActivityForms(d, sink).pages, 4);
  EXPECT_EQ(PageHeads(sink), (V{"S1", "T1", "S1", "T1"}));
  EXPECT_EQ(PageValues(sink, "build"), (V{"2", "2", "3", "3"}));  // even the first is new
  EXPECT_EQ(PageValues(sink, "fill"), (V{"1", "2", "3", "4"}));
  EXPECT_EQ(d.settings.WhichForm, 3);

  // A single form makes no new grid and prints the grid already on screen.
  ScriptedDriver one = Driver(kSearchClues, 2, 1);
  RecordingSink oneSink(100, 100, 600, 600);
  PrintActivityForms(one, oneSink);
  EXPECT_EQ(PageValues(oneSink, "build"), V{"1"}) << "one form prints the grid on screen";
  EXPECT_EQ(PageValues(oneSink, "fill"), V{"1"});
}

// Every page of a set of several forms is numbered "Form N of M", printed,
// as PDF or as images; a single form is not. New bingo cards are made
// knowing every card printed before them in the set.
TEST(Loops, EveryPageOfASetOfFormsKnowsItsFormNumber) {
  using Loop = std::function<LoopOutcome(ScriptedDriver&, RecordingSink&)>;
  // All three form loops share the same scenarios and must agree; k in the messages names the
  // loop.
  const Loop loops[] = {
      [](ScriptedDriver& d, RecordingSink& s) { return PrintActivityForms(d, s); },
      [](ScriptedDriver& d, RecordingSink& s) { return ExportActivityPdf(d, s); },
      [](ScriptedDriver& d, RecordingSink& s) {
        return ExportActivityImages(d, s, ExportTarget{"/out", "set", ExportFormat::Bmp});
      },
  };
  for (size_t k = 0; k < std::size(loops); ++k) {
    for (int perPage : {1, 2}) {
      ScriptedDriver bingo = Driver(kBingo, 1, 0);
      bingo.settings.BingoForms = 3;
      bingo.settings.BingoPage = perPage;
      RecordingSink sink(100, 100, 600, 600);
      loops[k](bingo, sink);
      // Each bingo page is form n of 3. The earlier-cards count grows by the cards per page, so
      // two cards per page gives 0, 2, 4.
      EXPECT_EQ(PageValues(sink, "set"), (V{"1/3", "2/3", "3/3"})) << k;
      EXPECT_EQ(PageValues(sink, "earlier"),
                perPage == 1 ? (V{"0", "1", "2"}) : (V{"0", "2", "4"}))
          << k;
      // After the loop, FormsInSet is 0 and the earlier-card list is empty, so later output is not
      // numbered as part of the set.
      EXPECT_EQ(bingo.state.FormsInSet, 0) << "the set ends with the loop";
      EXPECT_TRUE(bingo.state.BingoEarlierCards.empty());
    }
    ScriptedDriver search = Driver(kSearchClues, 3, 1);
    search.settings.WSForms = 2;
    RecordingSink searchSink(100, 100, 600, 600);
    loops[k](search, searchSink);
    // Both copies of a search form share its number: 1/2 twice, then 2/2 twice.
    EXPECT_EQ(PageValues(searchSink, "set"), (V{"1/2", "1/2", "2/2", "2/2"})) << k;

    ScriptedDriver single = Driver(kBingo, 1, 0);
    single.settings.BingoForms = 1;
    RecordingSink singleSink(100, 100, 600, 600);
    loops[k](single, singleSink);
    // A single bingo form gets no set numbering and reads 0/0.
    EXPECT_EQ(PageValues(singleSink, "set"), V{"0/0"}) << k;
  }
}

// An activity without forms returns zero pages before any dialog or job, even though PrnAlways
// would ask.
TEST(PrintActivityForms, OtherActivitiesHaveNoForms) {
  ScriptedDriver d = Driver(kCryptoList, 1, 2);
  d.settings.PrnAlways = 1;
  RecordingSink sink(100, 100, 600, 600);
  EXPECT_EQ(PrintActivityForms(d, sink).pages, 0);
  EXPECT_EQ(sink.Begins(), 0);
  EXPECT_EQ(d.setupDialogs, 0);
}

// The PDF keeps print's page order and restores WhichForm. Bingo forms are built anew as in print,
// and flash cards with whichForm 2 give only teacher pages.
TEST(ExportActivityPdf, PagesPerActivity) {
  ScriptedDriver quiz = Driver(kMatching, 3, 3);
  RecordingSink quizPdf(816, 1056, 96, 96);
  EXPECT_EQ(ExportActivityPdf(quiz, quizPdf).pages, 6);
  EXPECT_EQ(PageHeads(quizPdf), (V{"S1", "S2", "S3", "T1", "T2", "T3"}));
  EXPECT_EQ(PageValues(quizPdf, "guide"), V(6, "2"));
  EXPECT_EQ(quiz.settings.WhichForm, 3);
  EXPECT_EQ(quizPdf.Begins(), 1);
  EXPECT_EQ(quizPdf.Ends(), 1);

  ScriptedDriver bingo = Driver(kBingo, 1, 0);
  bingo.settings.BingoForms = 2;
  RecordingSink bingoPdf(816, 1056, 96, 96);
  ExportActivityPdf(bingo, bingoPdf);
  EXPECT_EQ(PageValues(bingoPdf, "build"), (V{"1", "2"}));

  ScriptedDriver flash = Driver(kFlashCards, 2, 3);
  RecordingSink flashPdf(816, 1056, 96, 96);
  ExportActivityPdf(flash, flashPdf);
  EXPECT_EQ(PageHeads(flashPdf), (V{"T1", "T2", "T3"}));
  EXPECT_EQ(PageValues(flashPdf, "build"), V(3, "1"));
}

// One naming row: the activity and form settings fed to the driver, the image format, and the file
// names expected inside the folder "out".
struct NameCase {
  const char* label;
  int type, whichForm, pages, bingoForms, wsForms, actFileName;
  ExportFormat format;
  std::vector<std::string> names;
};

// Traces: both copies of a two-page quiz end in "-S-1"; a teacher-only two-page quiz ends in
// "-T1". A two-page teacher search uses letters A and B. A single fill-in page with actFileName 0
// is just the base name. Bingo with actFileName 0 still carries its BN code.
TEST(ExportActivityImages, NamesEveryImageAsTheExportNamesSay) {
  const NameCase cases[] = {
      {"matching, both copies", kMatching, 3, 2, 1, 1, 1, ExportFormat::Bmp,
       {"unit4-MA-S-1.bmp", "unit4-MA-S-2.bmp", "unit4-MA-T-1.bmp", "unit4-MA-T-2.bmp"}},
      {"matching, teacher", kMatching, 2, 2, 1, 1, 1, ExportFormat::Bmp,
       {"unit4-MA-T1.bmp", "unit4-MA-T2.bmp"}},
      {"search, three forms", kSearchClues, 1, 1, 1, 3, 1, ExportFormat::Jpg,
       {"unit4-SC-S1.jpg", "unit4-SC-S2.jpg", "unit4-SC-S3.jpg"}},
      {"bingo, three sets", kBingo, 1, 0, 3, 1, 0, ExportFormat::Bmp,
       {"unit4-BN-1.bmp", "unit4-BN-2.bmp", "unit4-BN-3.bmp"}},
      {"flash, three pages", kFlashCards, 1, 3, 1, 1, 1, ExportFormat::Jpg,
       {"unit4-FC1.jpg", "unit4-FC2.jpg", "unit4-FC3.jpg"}},
      {"search, two pages, teacher", kSearchWords, 2, 2, 1, 1, 1, ExportFormat::Bmp,
       {"unit4-SW-TA.bmp", "unit4-SW-TB.bmp"}},
      {"fill-in, plain names", kFillIn, 2, 1, 1, 1, 0, ExportFormat::Bmp, {"unit4.bmp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDriver d = Driver(c.type, c.whichForm, c.pages);
    d.settings.BingoForms = c.bingoForms;
    d.settings.WSForms = c.wsForms;
    d.settings.ActFileName = c.actFileName;
    RecordingSink sink(546, 707, 64, 64);
    const ExportTarget target{"out", "unit4", c.format};
    const LoopOutcome out = ExportActivityImages(d, sink, target);
    std::vector<std::string> expected;
    // Expected names are built with std::filesystem so the separator matches the platform.
    for (const auto& n : c.names) expected.push_back((std::filesystem::path("out") / n).string());
    EXPECT_EQ(Names(sink), expected);
    EXPECT_EQ(out.pageNames, expected);
    // Images are drawn in mode 1 with guide 1, unlike print and PDF, which use 2 for both.
    EXPECT_EQ(PageValues(sink, "mode"), V(expected.size(), "1"));   // drawn as on screen
    EXPECT_EQ(PageValues(sink, "guide"), V(expected.size(), "1"));  // guide allowed
  }
}

// Image export makes a new bingo set per form and a new search grid per form, and the teacher copy
// takes the student copy's number.
TEST(ExportActivityImages, BingoSetsAndSearchFormsAreNewEachTime) {
  ScriptedDriver bingo = Driver(kBingo, 1, 0);
  bingo.settings.BingoForms = 3;
  RecordingSink sink(546, 707, 64, 64);
  ExportActivityImages(bingo, sink, {"out", "b", ExportFormat::Bmp});
  EXPECT_EQ(PageValues(sink, "build"), (V{"1", "2", "3"}));

  ScriptedDriver search = Driver(kSearchWords, 3, 1);
  search.settings.WSForms = 2;
  RecordingSink searchSink(546, 707, 64, 64);
  ExportActivityImages(search, searchSink, {"out", "w", ExportFormat::Bmp});
  EXPECT_EQ(PageHeads(searchSink), (V{"S1", "T1", "S1", "T1"}));
  EXPECT_EQ(PageValues(searchSink, "build"), (V{"2", "2", "3", "3"}));
  EXPECT_EQ(Names(searchSink),
            (V{(std::filesystem::path("out") / "w-SW-S1.bmp").string(),
               (std::filesystem::path("out") / "w-SW-T1.bmp").string(),
               (std::filesystem::path("out") / "w-SW-S2.bmp").string(),
               (std::filesystem::path("out") / "w-SW-T2.bmp").string()}));
}

// The preview counts three pages; the printer, the PDF page and the image
// count four on their own surfaces, and four are written.
TEST(Loops, EachOutputCountsItsPagesOnTheSurfaceItDrawsOn) {
  struct Case {
    const char* label;
    int sinkPpi;
    std::function<LoopOutcome(ScriptedDriver&, RecordingSink&)> run;
    // The mode and ppi each count must report, in CountPages' "mode@ppi" form.
    std::string count;  // mode@ppi of the counts
  };
  const Case cases[] = {
      {"print", 600, [](ScriptedDriver& d, RecordingSink& s) { return PrintActivity(d, s); },
       "2@600"},
      {"pdf", 96, [](ScriptedDriver& d, RecordingSink& s) { return ExportActivityPdf(d, s); },
       "2@96"},
      {"images", 64,
       [](ScriptedDriver& d, RecordingSink& s) {
         return ExportActivityImages(d, s, {"out", "q", ExportFormat::Bmp});
       },
       "1@64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ScriptedDriver d = Driver(kFillIn, 3, 3);
    d.sinkPages = 4;
    RecordingSink sink(100, 100, c.sinkPpi, c.sinkPpi);
    // The preview counts 3 but the sink counts 4, so each of the two copies draws 4 pages, 8 in
    // all.
    EXPECT_EQ(c.run(d, sink).pages, 8);
    EXPECT_EQ(PageHeads(sink), (V{"S1", "S2", "S3", "S4", "T1", "T2", "T3", "T4"}));
    // Pages are counted once per copy on the sink, with the sink's own mode and ppi.
    EXPECT_EQ(d.counts, V(2, c.count)) << "one count for each copy";
  }
  // While writing, the preview shows the page written, or its own last page.
  ScriptedDriver d = Driver(kMatching, 2, 3);
  d.sinkPages = 4;
  RecordingSink pdf(816, 1056, 96, 96);
  ExportActivityPdf(d, pdf);
  // The preview follows pages 1 to 3. For page 4, which it lacks, it stays on 3, and at the end it
  // returns to 1.
  EXPECT_EQ(d.log, (V{"preview 1", "preview 2", "preview 3", "preview 3", "preview 1"}));
}

// The quiz counts 2 pages, but layoutPages 3 keeps PageContinues true after page 2, so a third
// page prints. The extra search image gets the letter B in its name.
TEST(Loops, ALayoutThatGoesOnPastTheCountedPagesGetsFurtherPages) {
  ScriptedDriver quiz = Driver(kMultipleChoice, 2, 2);
  quiz.layoutPages = 3;
  RecordingSink printer(100, 100, 600, 600);
  EXPECT_EQ(PrintActivity(quiz, printer).pages, 3);

  ScriptedDriver search = Driver(kSearchClues, 1, 1);
  search.layoutPages = 2;
  RecordingSink images(546, 707, 64, 64);
  ExportActivityImages(search, images, {"out", "w", ExportFormat::Bmp});
  EXPECT_EQ(Names(images), (V{(std::filesystem::path("out") / "w-SC-S.bmp").string(),
                              (std::filesystem::path("out") / "w-SC-SB.bmp").string()}))
      << "the further page gets a name of its own";

  // Flash cards and bingo cards count their cards, not their layout.
  ScriptedDriver flash = Driver(kFlashCards, 1, 2);
  // Flash cards ignore PageContinues, so layoutPages 5 still yields the 2 counted pages.
  flash.layoutPages = 5;
  RecordingSink flashPdf(816, 1056, 96, 96);
  EXPECT_EQ(ExportActivityPdf(flash, flashPdf).pages, 2);
}

}  // namespace
}  // namespace lexi::testing
