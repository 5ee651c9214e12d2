// Tidy pages: at every font size the options offer, and with over-long words
// read from a file, no drawn text runs into another, and none crosses a
// margin, a card's cutting line or the page edge.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "activities/catalogue.h"
#include "activities/list_build.h"
#include "activities/word_search.h"
#include "drawer_rig.h"
#include "wordlist/word_list_files.h"

namespace lexi {
namespace {

using drawer_testing::DrawerRig;

// A text's ink on the fixed-metric surface: its cell without the blanks at
// either end, in pixels.
struct Ink {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
};

std::optional<Ink> InkOf(const DrawCall& call) {
  const size_t first = call.text.find_first_not_of(' ');
  if (call.kind != DrawCall::Text || first == std::string::npos) return std::nullopt;
  const size_t last = call.text.find_last_not_of(' ');
  FixedMetricSurface measure(5100, 6600, 600);
  measure.SetFont(call.fontName, call.bold, call.fontSize);
  Ink ink;
  ink.left = call.x + measure.TextWidth(std::string_view(call.text).substr(0, first));
  ink.right = call.x + measure.TextWidth(std::string_view(call.text).substr(0, last + 1));
  ink.top = call.y;
  ink.bottom = call.y + measure.TextHeight("M");
  ink.text = call.text;
  return ink;
}

std::vector<Ink> InksOf(const std::vector<DrawCall>& calls) {
  std::vector<Ink> out;
  for (const DrawCall& c : calls)
    if (auto ink = InkOf(c)) out.push_back(*ink);
  return out;
}

// Pairs of texts on a line that overlap or touch, as "a | b".
std::vector<std::string> TouchingTexts(const std::vector<DrawCall>& calls) {
  const std::vector<Ink> inks = InksOf(calls);
  std::vector<std::string> out;
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j) {
      const Ink& a = inks[i];
      const Ink& b = inks[j];
      if (a.left <= b.right && b.left <= a.right && a.top < b.bottom && b.top < a.bottom)
        out.push_back("'" + a.text + "' | '" + b.text + "' at " + std::to_string(a.left) + "," +
                      std::to_string(a.top) + " and " + std::to_string(b.left) + "," +
                      std::to_string(b.top));
    }
  return out;
}

// Texts whose ink leaves [left, right] (inches), or crosses x = divider.
std::vector<std::string> Outside(const std::vector<DrawCall>& calls, double left, double right,
                                 double divider = -1) {
  std::vector<std::string> out;
  const int divide = DrawerRig::Px(divider);
  for (const Ink& ink : InksOf(calls)) {
    const bool crosses = divider > 0 && ink.left < divide && ink.right > divide;
    if (ink.left < DrawerRig::Px(left) - 1 || ink.right > DrawerRig::Px(right) + 1 || crosses)
      out.push_back(ink.text);
  }
  return out;
}

WordList RockList() {
  WordList list;
  list.Topic = "Rocks and minerals of the valley";
  list.Words = {""};
  list.Clues = {""};
  const char* words[] = {"temperature", "basalt", "granite", "magma", "lava", "quartz", "mica",
                         "shale",       "slate",  "marble",  "pumice", "gneiss", "chalk", "flint",
                         "obsidian",    "gypsum", "talc",    "pyrite", "coal",  "jade",   "opal",
                         "ruby",        "topaz",  "garnet",  "agate"};
  int i = 0;
  for (const char* w : words) {
    list.Words.push_back(w);
    // Some clues wrap at large sizes, some do not.
    list.Clues.push_back(++i % 3 == 0 ? "A rock or mineral found in the valley, carved by slow moving "
                                        "ice over many thousands of years"
                                      : "The " + std::string(w) + " of the valley");
  }
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  return list;
}

void SetAllFontSizes(Settings& s, int size) {
  s.BingoFontSize = s.ActFontSize = s.MatchFontSize = s.FlashFontSize = size;
  s.MagicFontSize = s.MultFontSize = s.WSFontSize = s.WSCFontSize = size;
}

// Builds the activity in the rig; false when the build failed.
bool Build(DrawerRig& rig, int type, uint64_t seed) {
  rig.state = ActivityState{};
  rig.state.ActivityType = type;
  Random random(seed);
  if (IsWordSearchType(type)) return BuildWordSearch(rig.state, rig.list, rig.settings, random).Built;
  return BuildListActivity(rig.state, rig.settings, rig.list, random,
                           ListBuildInputFromSettings(type, rig.settings))
      .Built;
}

// Every printed page; bingo counts no pages and prints the one.
std::vector<std::vector<DrawCall>> PagesOf(DrawerRig& rig, int type) {
  if (type != kBingo) return rig.PrintAll();
  rig.Draw(dmPrinter, 1);
  return {rig.page.Calls()};
}

constexpr int kTypes[] = {kBingo,        kCryptoList, kFillIn,        kFlashCards,
                          kJuggle,       kMagicSquares, kMatching,    kMultipleChoice,
                          kSearchClues,  kSearchWords};

// The School heading with the activity's name, the pupil's name line, two-
// digit numbers, the longest word beside its answer letter, clues that
// wrap: at every size from 8 to 24 points nothing touches and nothing
// leaves the margins (flash cards: the paper, and the divider).
TEST(TidyPages, NothingTouchesAtAnyFontSizeTheOptionsOffer) {
  for (int type : kTypes) {
    for (int size = 8; size <= 24; ++size) {
      for (int form : {1, 2}) {
        DrawerRig rig;
        rig.list = RockList();
        rig.settings.WhichHeading = 0;
        rig.settings.HeadActName = 1;
        rig.settings.TopLeft = "Earth Science";
        rig.settings.TeacherName = "Mrs. Henderson";
        rig.settings.WhichForm = form;
        rig.settings.ActCrypto = rig.settings.ActBlank = rig.settings.ActJuggle = 12;
        rig.settings.ActMatch = rig.settings.ActMult = 12;
        rig.settings.ActExtra = 2;
        rig.settings.JuggleClues = 1;
        rig.settings.MagicSize = 4;
        rig.settings.MagicClueCnt = 2;
        SetAllFontSizes(rig.settings, size);
        ASSERT_TRUE(Build(rig, type, static_cast<uint64_t>(size))) << type;
        const auto pages = PagesOf(rig, type);
        ASSERT_FALSE(pages.empty());
        for (size_t p = 0; p < pages.size(); ++p) {
          const std::string what = "type " + std::to_string(type) + " size " +
                                   std::to_string(size) + " form " + std::to_string(form) +
                                   " page " + std::to_string(p + 1);
          for (const std::string& pair : TouchingTexts(pages[p])) ADD_FAILURE() << what << ": " << pair;
          const bool flash = type == kFlashCards;
          for (const std::string& text :
               flash ? Outside(pages[p], 0.25, 8.25) : Outside(pages[p], 0.5, 8.0))
            ADD_FAILURE() << what << ": outside: " << text;
        }
      }
    }
  }
}

// Words far past the length limit, as a file can hold them: they stay in
// their column, card or cell (drawn smaller when need be), and a matching
// quiz keeps its ordinary length instead of running to many pages.
TEST(TidyPages, OverLongWordsFromAFileStayInTheirPlaces) {
  WordList longWords;
  ASSERT_TRUE(ImportTextFile(longWords, LEXI_TEST_DATA_DIR "/long_words.csv").ok);
  ASSERT_EQ(longWords.WordCount, 25);
  for (int type : kTypes) {
    for (int size : {12, 24}) {
      for (int flashOption : {1, 2}) {
        if (flashOption == 2 && type != kFlashCards) continue;
        DrawerRig rig;
        rig.list = longWords;
        rig.settings.WhichForm = 2;
        rig.settings.ActCrypto = rig.settings.ActBlank = rig.settings.ActJuggle = 25;
        rig.settings.ActMatch = rig.settings.ActMult = 25;
        rig.settings.ActExtra = 0;
        rig.settings.MagicSize = 5;
        rig.settings.MagicClueCnt = 1;
        rig.settings.FlashType = flashOption;
        SetAllFontSizes(rig.settings, size);
        if (!Build(rig, type, 5)) continue;  // a word search may place none of the long words
        const auto pages = PagesOf(rig, type);
        const std::string what = "type " + std::to_string(type) + " size " + std::to_string(size);
        for (size_t p = 0; p < pages.size(); ++p) {
          for (const std::string& pair : TouchingTexts(pages[p]))
            ADD_FAILURE() << what << " page " << p + 1 << ": " << pair;
          const auto outside = type == kFlashCards
                                   ? Outside(pages[p], 0.25, 8.25, flashOption == 1 ? 3.75 : 4.25)
                                   : Outside(pages[p], 0.5, 8.0);
          for (const std::string& text : outside)
            ADD_FAILURE() << what << " page " << p + 1 << ": outside: " << text;
        }
        if (type == kMatching) {
          DrawerRig plain;
          plain.list = RockList();
          plain.settings = rig.settings;
          ASSERT_TRUE(Build(plain, type, 5));
          EXPECT_LE(pages.size(), plain.PrintAll().size() + 1) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace lexi
