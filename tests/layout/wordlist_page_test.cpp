// The printed word list: heading, numbered words, wrapped clues, page
// breaks, and the counting and preview passes over its own page state.
#include "layout/wordlist_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawer_rig.h"

namespace lexi {
namespace {

using drawer_testing::Items;
using drawer_testing::LineHeightOf;

const double kLh = LineHeightOf(12);
constexpr double kCh = 1 / 12.0;

int Px(double inches) {
  return RoundToInt(600 * inches);
}

struct WordListRig {
  FixedMetricSurface printerSurface{4800, 6300, 600};
  FixedPrinter printerPort{LetterPrinterReadings(), printerSurface};
  TPrintObject printer{printerPort};
  Settings settings;
  PageGeometry geometry;
  WordList list;
  WordListPageState state;
  RecordingSurface page{5100, 6600, 600};
  RecordingSurface preview{546, 707, 64};  // Letter in a 576-pixel panel
  WordListPageInputs in{list, settings, geometry, printer, PreviewInputs{576, 576, 96}};

  WordListRig() {
    settings.TopMargin = settings.BottomMargin = 0.5;
    settings.LeftMargin = settings.RightMargin = 0.5;
    settings.WLFontSize = 12;
    settings.WLFontBold = 1;  // not used here
    settings.TeacherName = "Mrs. Lee";
    list.Topic = "Rocks";
    SetUpPageMetrics(printer, settings, geometry, in.preview);
  }

  void Words(const std::vector<std::pair<std::string, std::string>>& rows) {
    list.Words = {""};
    list.Clues = {""};
    for (const auto& [word, clue] : rows) {
      list.Words.push_back(word);
      list.Clues.push_back(clue);
    }
    list.WordCount = static_cast<int>(rows.size());
  }

  WordListCount Count() { return CountWordListPages(state, in, preview); }

  void Print(int pageNumber) {
    state.WLDrawMode = dmPrinter;
    state.WLShowPage = pageNumber;
    page.Reset();
    EXPECT_TRUE(DrawWordListPage(state, in, page, 600, 600).ok);
  }
};

TEST(WordListPage, OneWordMakesOnePageWithTheHeading) {
  WordListRig rig;
  rig.Words({{"GNEISS", "  Banded rock "}});
  const WordListCount count = rig.Count();
  EXPECT_TRUE(count.Outcome.ok);
  EXPECT_EQ(rig.state.WLPageCount, 1);
  EXPECT_FALSE(count.PageButtonsEnabled);
  EXPECT_TRUE(rig.preview.Calls().empty());  // counting draws nothing

  rig.Print(1);
  const DrawCall* topic = rig.page.FindText("Rocks");
  ASSERT_NE(topic, nullptr);
  EXPECT_EQ(topic->x, Px(4.25 - 5 * kCh / 2));
  EXPECT_EQ(topic->y, Px(0.5));
  EXPECT_FALSE(topic->bold);
  EXPECT_EQ(topic->fontSize, 12);
  const DrawCall* teacher = rig.page.FindText("Mrs. Lee");
  ASSERT_NE(teacher, nullptr);
  EXPECT_EQ(teacher->x, Px(4.25 - 8 * kCh / 2));
  EXPECT_EQ(teacher->y, Px(0.5 + kLh));
  const DrawCall* label = rig.page.FindText(" 1. ");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, Px(0.5));
  EXPECT_EQ(label->y, Px(0.5 + 2 * kLh + kLh));  // full head spacing
  const DrawCall* word = rig.page.FindText("GNEISS");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->x, Px(0.5 + 4 * kCh));
  EXPECT_EQ(word->y, label->y);
  const DrawCall* clue = rig.page.FindText("Banded rock");
  ASSERT_NE(clue, nullptr);
  EXPECT_EQ(clue->x, Px(0.5 + 4 * kCh + 6 * kCh + 0.2));
  EXPECT_EQ(clue->y, label->y);
  EXPECT_EQ(rig.page.Texts().size(), 5u);
  EXPECT_TRUE(rig.page.Lines().empty());
}

TEST(WordListPage, ContinuationLinesAreIndentedAndTakeNoGapAfter) {
  WordListRig rig;
  std::string longClue;
  for (int i = 0; i < 22; ++i) longClue += "xxxxxxxxx ";
  rig.Words({{"A", longClue}, {"B", "one line"}, {"C", "one line too"}});
  rig.Print(1);
  const double clueLeft = 0.5 + 4 * kCh + kCh + 0.2;
  std::vector<DrawCall> clueLines;
  for (const DrawCall& c : rig.page.Texts())
    if (c.text.rfind("xxxxxxxxx", 0) == 0) clueLines.push_back(c);
  ASSERT_EQ(clueLines.size(), 3u);
  EXPECT_EQ(clueLines[0].x, Px(clueLeft));
  EXPECT_EQ(clueLines[1].x, Px(clueLeft + 0.2));
  EXPECT_EQ(clueLines[2].x, Px(clueLeft + 0.2));
  for (const DrawCall& c : clueLines)  // the narrowed column keeps the right margin
    EXPECT_LE(c.x + static_cast<int>(c.text.size()) * 50, Px(8.0)) << c.text;
  EXPECT_EQ(clueLines[0].text.size(), 79u);  // eight words in 82 characters' room
  EXPECT_EQ(clueLines[1].text.size(), 79u);  // eight in 80
  const DrawCall* a = rig.page.FindText(" 1. ");
  const DrawCall* b = rig.page.FindText(" 2. ");
  const DrawCall* c = rig.page.FindText(" 3. ");
  ASSERT_TRUE(a && b && c);
  EXPECT_NEAR((b->y - a->y) / 600.0, 3 * kLh, 1.0 / 600);
  EXPECT_NEAR((c->y - b->y) / 600.0, kLh + kLh + 0.06, 1.0 / 600);  // body gap + 0.06
}

TEST(WordListPage, TagsAreLiteralInAWordAndScriptsInAClue) {
  WordListRig rig;
  rig.Words({{"H<sub>2</sub>O", "H<sub>2</sub>O is water"}});
  rig.Print(1);
  const DrawCall* word = rig.page.FindText("H<sub>2</sub>O");
  ASSERT_NE(word, nullptr);
  const double clueLeft = 0.5 + 4 * kCh + 14 * kCh + 0.2;  // the word measured with its tags
  const DrawCall* h = rig.page.FindText("H");
  const DrawCall* two = rig.page.FindText("2");
  const DrawCall* rest = rig.page.FindText("O is water");
  ASSERT_TRUE(h && two && rest);
  EXPECT_EQ(h->x, Px(clueLeft));
  EXPECT_EQ(h->y, word->y);
  EXPECT_EQ(two->x, Px(clueLeft + kCh));
  EXPECT_EQ(two->y, Px(word->y / 600.0 + 0.06));
  EXPECT_EQ(two->fontSize, 11);
  EXPECT_EQ(rest->x, Px(clueLeft + 2 * kCh));
  EXPECT_EQ(rest->y, word->y);
}

TEST(WordListPage, LongListBreaksIntoPagesThatHoldEveryWordOnce) {
  WordListRig rig;
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= 60; ++i) rows.push_back({"word" + std::to_string(i), "a clue"});
  rig.Words(rows);
  const WordListCount count = rig.Count();
  const int pages = rig.state.WLPageCount;
  ASSERT_GE(pages, 2);
  EXPECT_TRUE(count.PageButtonsEnabled);

  std::vector<int> seen(61, 0);
  for (int p = 1; p <= pages; ++p) {
    rig.Print(p);
    for (const DrawCall& c : rig.page.Texts()) {
      for (int i = 1; i <= 60; ++i)
        if (c.text == NumberLabel(i)) ++seen[static_cast<size_t>(i)];
      EXPECT_LT(c.y, Px(10.5)) << p << " " << c.text;
    }
    if (p > 1) {
      EXPECT_EQ(rig.page.FindText("Rocks"), nullptr);  // no heading on later pages
      const auto texts = rig.page.Texts();
      ASSERT_FALSE(texts.empty());
      EXPECT_EQ(texts[0].y, Px(0.5));
    }
  }
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << i;
  // Page one: the heading, then rows of LineHeight + BodyGap + 0.06 while
  // the next one's text (a 12-point cell) still ends above the bottom margin.
  rig.Print(1);
  const double first = 0.5 + 3 * kLh;
  const double pitch = 2 * kLh + 0.06;
  const int onFirst = static_cast<int>((10.5 - 100 / 600.0 - first) / pitch) + 1;
  EXPECT_NE(rig.page.FindText(NumberLabel(onFirst)), nullptr);
  EXPECT_EQ(rig.page.FindText(NumberLabel(onFirst + 1)), nullptr);
}

// Counted on the page it is printed on, a list of long clues at any size
// holds every word once and keeps its clues above the bottom margin.
TEST(WordListPage, LongCluesStayAboveTheBottomMarginOnThePrintedPages) {
  for (int size : {10, 18, 24}) {
    WordListRig rig;
    rig.settings.WLFontSize = size;
    rig.list = drawer_testing::LongClueList(40);
    const int pages = CountWordListPagesOn(rig.in, rig.page, dmPrinter, 600, 600);
    ASSERT_GE(pages, 2) << size;
    std::vector<int> seen(41, 0);
    for (int p = 1; p <= pages; ++p) {
      rig.Print(p);
      EXPECT_LE(drawer_testing::LowestMark(rig.page.Calls()), Px(10.5)) << size << " page " << p;
      for (const DrawCall& c : rig.page.Texts())
        for (int i = 1; i <= 40; ++i)
          if (c.text == NumberLabel(i)) ++seen[static_cast<size_t>(i)];
    }
    for (int i = 1; i <= 40; ++i)
      EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << size << " word " << i;
    EXPECT_EQ(rig.state.WLPageCount, 0) << "the preview's count is left alone";
  }
}

// Counts the texts measured, the work of laying out a row.
class MeasureCountingSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  int TextWidth(std::string_view text) override {
    ++measured;
    return RecordingSurface::TextWidth(text);
  }
  long measured = 0;
};

// Printing and export draw the pages in order with one page state: each
// page starts where the one before ended, so the work grows with the rows,
// not with rows times pages, and every page is the page a pass from the
// first row draws, also after a skipped page and across a clue broken over
// a page end.
TEST(WordListPage, PagesDrawnInOrderAreLaidOutOnceAndMatchWholePasses) {
  WordListRig rig;
  std::vector<std::pair<std::string, std::string>> table;
  for (int i = 1; i <= 600; ++i) {
    std::string clue = "a clue";
    if (i % 97 == 0) {
      for (int j = 0; j < 400; ++j) clue += " and more";  // taller than a page
    }
    table.push_back({"word" + std::to_string(i), clue});
  }
  rig.Words(table);
  const int pages = CountWordListPagesOn(rig.in, rig.page, dmPrinter, 600, 600);
  ASSERT_GE(pages, 20);

  const auto draw = [&](WordListPageState& state, int p, MeasureCountingSurface& surface) {
    state.WLDrawMode = dmPrinter;
    state.WLShowPage = p;
    EXPECT_TRUE(DrawWordListPage(state, rig.in, surface, 600, 600).ok);
  };
  WordListPageState inOrder;
  MeasureCountingSurface counted{5100, 6600, 600};
  for (int p = 1; p <= pages; ++p) {
    if (p == 5) continue;  // a page left out of the printed range
    counted.Reset();
    draw(inOrder, p, counted);
    WordListPageState fresh;
    MeasureCountingSurface whole{5100, 6600, 600};
    draw(fresh, p, whole);
    ASSERT_EQ(counted.Calls().size(), whole.Calls().size()) << "page " << p;
    for (size_t c = 0; c < whole.Calls().size(); ++c) {
      EXPECT_EQ(counted.Calls()[c].text, whole.Calls()[c].text) << "page " << p;
      EXPECT_EQ(counted.Calls()[c].y, whole.Calls()[c].y) << "page " << p;
    }
  }
  // A whole pass measures every row's word and clue; drawing all pages in
  // order measures them a few times over, never once a page.
  WordListPageState once;
  MeasureCountingSurface single{5100, 6600, 600};
  draw(once, pages, single);
  EXPECT_LT(counted.measured, 4 * single.measured);
}

TEST(WordListPage, EmptyListLeavesTheSurfaceAlone) {
  WordListRig rig;
  rig.state.WLPageCount = 0;
  const WordListCount count = rig.Count();
  EXPECT_FALSE(count.PageButtonsEnabled);
  EXPECT_EQ(rig.state.WLPageCount, 0);
  rig.Print(1);
  EXPECT_TRUE(rig.page.Calls().empty());
}

TEST(WordListPage, PreviewShowsPageOneScaledToTheBitmap) {
  WordListRig rig;
  rig.Words({{"GNEISS", "Banded rock"}});
  rig.state.WLShowPage = 3;
  const WordListCount out = RedrawWordListPreview(rig.state, rig.in, rig.preview);
  EXPECT_TRUE(out.Outcome.ok);
  EXPECT_EQ(rig.state.WLShowPage, 1);
  EXPECT_EQ(rig.state.WLDrawMode, dmScreen);
  EXPECT_EQ(rig.state.WLPageCount, 1);
  ASSERT_EQ(rig.geometry.WordListPreview.PixelsPerInchY, 64);
  const DrawCall* label = rig.preview.FindText(" 1. ");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->fontSize, 8);  // 12 points at 64 of the screen's 96 pixels per inch
  // Line spacing comes from the printer, so the preview paginates as paper.
  EXPECT_EQ(label->y, RoundToInt(64 * (0.5 + 3 * kLh)));
  EXPECT_EQ(rig.preview.Calls().front().kind, DrawCall::Clear);
}

}  // namespace
}  // namespace lexi
