// The window's texts reach it through Translate, filled after translation;
// what is written to files and data stays English whatever the window shows.
#include <string>
#include <vector>

#include "activities/catalogue.h"
#include "activities_fixture.h"
#include "layout/layout_context.h"
#include "output/activity_data.h"
#include "text/translate.h"
#include "wordlist/word_grid.h"

namespace lexi::testing {
namespace {

// Installs the bracketing translator for each test and removes it in TearDown, so that it does not
// outlive the test.
class TranslatedWindowTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    // Every text the core asks for comes back bracketed, so a text that
    // missed the translator shows up unbracketed.
    SetTranslator([](const char*, const char* source, const char*, int) {
      return "[" + std::string(source) + "]";
    });
  }
  void TearDown() override {
    SetTranslator(nullptr);
    ActivitiesTest::TearDown();
  }

  // Scans the prompt log from the newest entry back and returns the first line that starts with
  // prefix; "(nothing)" makes a missing message fail the comparison visibly.
  std::string LastLogged(const std::string& prefix) const {
    for (auto it = prompts->log.rbegin(); it != prompts->log.rend(); ++it)
      if (it->rfind(prefix, 0) == 0) return *it;
    return "(nothing)";
  }
};

// Each case pairs what was shown or written with the text expected: window texts come bracketed,
// while data and files stay plain English.
TEST_F(TranslatedWindowTest, WindowTextsAreTranslatedAndFileTextsStayEnglish) {
  StartActivities();
  session->PrintWordList();  // no list yet: an error box
  const std::string noList = LastLogged("error: ");
  const std::filesystem::path gone = root / "gone.wlc";
  session->OpenRecentWordList(gone);  // a recent file that went: a question
  const std::string question = LastLogged("confirm: ");

  TypeWords(10);
  // Fourteen letters cannot fit in 12 columns, which gives the not-placed report its reason.
  Type(11, "photosynthesis", "clue number 11");
  session->settings.WSTotalCols = 12;
  session->settings.WSTotalRows = 10;
  session->ChooseActivity(kSearchWords);
  prompts->fileAnswers.push_back(root / "out" / "unit4.pdf");
  session->ProgSaveActBtnClick();
  LayoutContext ctx{session->activity, session->settings, session->texts,      session->list,
                    session->geometry, session->canvas,   session->printObject};
  // ActivityData reads the same state the window uses, so its reason can be set against the
  // panel's translated one.
  const nlohmann::ordered_json data = ActivityData(ctx, std::nullopt);

  struct Case {
    const char* what;
    std::string shown;
    std::string expected;
  };
  // The question is translated first and the file name filled in after, so the name sits inside
  // the brackets unchanged; the window title brackets only its middle text.
  const std::vector<Case> cases = {
      {"error box", noList, "error: [No Word List in Memory]"},
      {"question, the file name filled in after translation", question,
       "confirm: [The word list \"" + gone.string() +
           "\" can no longer be found.\rRemove it from the recent files?]"},
      {"count with plural forms", WordsAvailableText(5), "[5 Word(s) Available]"},
      {"word count label", session->panel.SeaWdCntLbl.Caption, "[10 Words]"},
      {"word-search report, its reason translated too", session->panel.SeaNotPlacedLbl.Caption,
       "[10 of 11 words placed \u2014 not placed: PHOTOSYNTHESIS ([longer than 12 columns])]"},
      {"activity name on the panel", session->panel.ProgTypeLbl.Caption, "[Word Search]"},
      {"window title", view->title, "LEXIFORGE[ - Word Search - ]unit4"},
      {"export chooser title", prompts->fileRequests.back().title, "[Save Activity as PDF file]"},
      {"status bar after the export", view->panes[4], "[Saved unit4-SW.pdf]"},
      // Files and data: English.
      {"reason kept for the data files", session->activity.NotPlaced.at(0).Reason,
       "longer than 12 columns"},
      {"reason in the activity data", data["notPlaced"][0]["reason"].get<std::string>(),
       "longer than 12 columns"},
      {"PDF title", sinks.made.back().title, "LEXIFORGE - Word Search - unit4"},
      {"file written", sinks.made.back().file.filename().string(), "unit4-SW.pdf"},
  };
  // Each case reports its label on failure, so a single run shows every text that went astray.
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected) << c.what;
}
}  // namespace
}  // namespace lexi::testing
