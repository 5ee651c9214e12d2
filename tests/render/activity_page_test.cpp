// A whole activity page through the Qt surfaces: the preview bitmap and a
// PDF page of a built word search.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "activities/word_search.h"
#include "render/page_sinks.h"
#include "render_rig.h"
#include "render_test_util.h"

namespace lexi {
namespace {

using testing::FindInk;
using testing::IsDark;
using testing::IsRed;
using testing::RenderRig;

// Each test starts from the same built puzzle: rock words on a 15 × 12 grid, with the search-clues
// activity type.
class WordSearchPage : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.SetWords(testing::RockWords());
    rig.state.ActivityType = kSearchClues;
    rig.settings.WSTotalCols = 15;
    rig.settings.WSTotalRows = 12;
    // A fixed seed places the words the same way every run, so the ink counts below are
    // repeatable.
    Random random(4242);
    const WordSearchOutcome built = BuildWordSearch(rig.state, rig.list, rig.settings, random);
    // An assertion in SetUp stops the test, so no test draws an unbuilt puzzle.
    ASSERT_TRUE(built.Built) << built.Message;
    ASSERT_GT(rig.state.WordsUsed, 0);
  }
  RenderRig rig;
};

TEST_F(WordSearchPage, ReachesThePreviewBitmapInsideThePage) {
  // Form 1 is expected to carry no red; the next test draws form 2 with red enabled.
  rig.settings.WhichForm = 1;
  const QImage page = rig.Preview(1);
  EXPECT_GE(rig.canvas.PageCount, 1);
  EXPECT_TRUE(rig.canvas.Outcome().ok);
  const auto ink = FindInk(page, IsDark);
  // More than 500 dark pixels shows that the page drew a puzzle, not just a blank frame.
  ASSERT_GT(ink.count, 500);
  // Everything lies inside the paper: 64 pixels per inch, margins of 0.3.
  EXPECT_GE(ink.left, 64 * 0.3 - 6);
  // With a 0.3-inch margin at 64 pixels per inch (19.2 pixels) and 6 pixels of slack, ink must lie
  // between about 13 and 533 pixels across the 546-pixel bitmap.
  EXPECT_LE(ink.right, 546 - 64 * 0.3 + 6);
  EXPECT_GE(ink.top, 64 * 0.3 - 6);
  EXPECT_TRUE(FindInk(page, IsRed).Empty());
}

TEST_F(WordSearchPage, TheTeacherKeyMarksTheWordsInRed) {
  rig.settings.WhichForm = 2;
  rig.settings.TeachUseRed = 1;
  const QImage page = rig.Preview(1);
  EXPECT_GT(FindInk(page, IsRed).count, 50);
}

TEST_F(WordSearchPage, PrintsOnAPdfPageAsSearchableText) {
  QTemporaryDir dir;
  const std::filesystem::path target = std::filesystem::path(dir.path().toStdString()) / "ws.pdf";
  PdfSink sink(target, "Word search", 96);
  ASSERT_TRUE(sink.Begin());
  // The canvas is switched to printer mode for page 1 before drawing on the PDF surface.
  rig.canvas.Mode = dmPrinter;
  rig.canvas.ShowPage = 1;
  Surface* surface = sink.StartPage("");
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(DrawActivityPage(rig.ctx, *surface, sink.PixelsPerInchX(), sink.PixelsPerInchY(),
                               kMarginGuideNever)
                  .ok);
  ASSERT_TRUE(sink.EndPage());
  ASSERT_TRUE(sink.End()) << sink.LastError();

  std::string text;
  if (!testing::RunTool("pdftotext", {testing::Q(target), "-"}, text)) {
    GTEST_SKIP() << "pdftotext is not installed";
  }
  // Finding the title and a clue through pdftotext shows that the words were written as text, not
  // as pixels.
  EXPECT_NE(text.find("Rocks and Minerals"), std::string::npos) << text;
  EXPECT_NE(text.find("Dark volcanic rock"), std::string::npos) << text;
}

}  // namespace
}  // namespace lexi
