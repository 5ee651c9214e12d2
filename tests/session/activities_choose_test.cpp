// Choosing activities, the build messages, "Go To Activities" and "New".
#include "activities/catalogue.h"
#include "activities_fixture.h"

namespace lexi::testing {
namespace {

// With nothing set, the fill-in build wants 25 words (ActBlank) but the list holds only 12. All 12
// are used, so the label reads "12 of 25 wanted" while the box keeps 25 rather than shrinking to
// the count built. The title joins the program name, the activity name and the list name "unit4"
// that TypeWords sets.
TEST_F(ActivitiesTest, ChoosingAListActivityBuildsAndShowsIt) {
  StartActivities();
  TypeWords(12);
  session->ChooseActivity(kFillIn);
  EXPECT_EQ(session->activity.ActivityType, kFillIn);
  EXPECT_EQ(session->activity.LastBuiltType, kFillIn);
  EXPECT_TRUE(session->activity.PanelReady);
  EXPECT_EQ(session->activity.WordsUsed, 12);
  EXPECT_EQ(view->title, "LEXIFORGE - Fill-in-the-Blank - unit4");
  EXPECT_EQ(view->panes[3], "12 Words Used");
  EXPECT_EQ(view->pages.back(), Page::PrintAct);
  EXPECT_EQ(session->panel.PrnActSetNBook, OptionsPage::CryptPg);
  EXPECT_EQ(session->panel.ProgTypeLbl.Caption, "Fill-In-Blank");
  EXPECT_EQ(session->panel.PActMaxWords.Value, 25) << "the box keeps the count wanted";
  EXPECT_EQ(session->settings.ActBlank, 25);
  EXPECT_TRUE(session->panel.PActWordsUsedLbl.Visible);
  EXPECT_EQ(session->panel.PActWordsUsedLbl.Caption, "12 of 25 wanted");
  // Fill-in shows its page label and hides the multiple-forms button; bingo, further down, does
  // the reverse.
  EXPECT_FALSE(session->panel.ProgPrnMultiBtn.Visible);
  EXPECT_FALSE(session->panel.EditCommandsEnabled);
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "Page 1 of 1");
  // repaints and panelChanges count RecordingPreview's PreviewChanged and PanelChanged calls, so
  // above zero means the session told the view at least once.
  EXPECT_GT(preview.repaints, 0);
  EXPECT_GT(preview.panelChanges, 0);
  // Messages() keeps only "error: " and "info: " log entries, so an empty list means the build
  // raised neither.
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Switching between word search types keeps the key grid and form number. Choosing the same type
// twice in a row, or returning from another activity, builds a new grid.
TEST_F(ActivitiesTest, WordSearchTypesShareTheGridUntilOneIsChosenTwice) {
  StartActivities();
  TypeWords(10);
  session->ChooseActivity(kSearchFirstLetter);
  ASSERT_GT(session->activity.WordsUsed, 0);
  EXPECT_EQ(session->panel.SeaWdCntLbl.Caption,
            std::to_string(session->activity.WordsUsed) + " Words");
  EXPECT_EQ(session->activity.FormNumber, 1) << "0 from the panel, 1 from the grid build";
  // The grid is copied by value, so later comparisons test against the first build even if the
  // session rebuilds in place.
  const LetterGrid grid = session->activity.KeyGrid;
  const int formNumber = session->activity.FormNumber;

  session->ChooseActivity(kSearchClues);
  EXPECT_EQ(session->activity.KeyGrid, grid);
  EXPECT_EQ(session->activity.FormNumber, formNumber);
  EXPECT_EQ(session->panel.ProgTypeLbl.Caption, "Word Search With Clues");
  EXPECT_EQ(view->title, "LEXIFORGE - Search With Clues - unit4");
  // The size check comes first so that indexing ActivityExtra[1] cannot run past the end.
  ASSERT_GT(session->activity.ActivityExtra.size(), 1u);
  EXPECT_NE(session->activity.ActivityExtra[1].find("clue number"), std::string::npos)
      << "the clue list is the with-clues one now";

  session->ChooseActivity(kSearchClues);  // twice in a row: a new grid
  EXPECT_NE(session->activity.KeyGrid, grid);
  // The new grid is numbered form 1 again rather than counting on to 2.
  EXPECT_EQ(session->activity.FormNumber, 1);

  const LetterGrid third = session->activity.KeyGrid;
  // Matching in between breaks the chain, so the next search type cannot reuse the grid.
  session->ChooseActivity(kMatching);
  session->ChooseActivity(kSearchWords);  // after another activity: a new grid
  EXPECT_NE(session->activity.KeyGrid, third);
}

// Words the grid leaves out are named by the word count, and listed in an
// information box only when the teacher asks; a grid holding every word
// shows nothing.
TEST_F(ActivitiesTest, WordsLeftOutOfTheGridAreNamedByTheCount) {
  StartActivities();
  TypeWords(10);
  // Twelve columns by ten rows hold all ten six-letter "wordNN" entries, so the not-placed label
  // stays hidden.
  session->settings.WSTotalCols = 12;
  session->settings.WSTotalRows = 10;
  session->ChooseActivity(kSearchWords);
  EXPECT_FALSE(session->panel.SeaNotPlacedLbl.Visible);

  // "photosynthesis" has 14 letters, more than the 12 columns, so the build places 10 of 11 and
  // names the word with its reason.
  Type(11, "photosynthesis", "clue number 11");
  // The log is cleared so that infos() sees only what this build and the click produce.
  prompts->log.clear();
  session->ChooseActivity(kSearchWords);
  EXPECT_EQ(session->activity.WordsUsed, 10);
  EXPECT_TRUE(session->panel.SeaNotPlacedLbl.Visible);
  EXPECT_EQ(session->panel.SeaNotPlacedLbl.Caption,
            "10 of 11 words placed \u2014 not placed: PHOTOSYNTHESIS (longer than 12 columns)");
  const auto infos = [&] {
    std::vector<std::string> out;
    for (const auto& entry : prompts->log)
      if (entry.rfind("info: ", 0) == 0 || entry.rfind("error: ", 0) == 0) out.push_back(entry);
    return out;
  };
  EXPECT_TRUE(infos().empty()) << "no box at a build";
  // Only the label's click opens the box; its text uses \r to split the count from the list.
  session->SeaNotPlacedLblClick();
  EXPECT_EQ(infos(), (std::vector<std::string>{
                         "info: 10 of 11 words placed. Not placed:\rPHOTOSYNTHESIS (longer "
                         "than 12 columns)"}));
}

TEST_F(ActivitiesTest, BuildFailuresShowTheirMessageOnceInPlaceOfThePage) {
  // A case gives a type, the number of rows left filled, whether row 2 loses its clue, and the
  // single log entry expected.
  struct Case {
    int type;
    int words;
    bool dropClue;
    const char* message;
  } cases[] = {
      {kBingo, 23, false,
       "error: Error - Not Enough Words\rBingo needs at least 24 words; the word list has 23."},
      {kMultipleChoice, 3, false,
       "error: Error - Not Enough Words\rMultiple Choice needs at least 4 words; the word list "
       "has 3."},
      {kFillIn, 5, true, "error: Error - All Words Must Have Clues"},
      {kSearchClues, 5, true, "error: Error - All Words Must Have Clues"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    StartActivities();
    // An activity that builds first: nothing of it may stay on screen.
    TypeWords(30);
    // Juggle is built from 30 words first, so the checks below prove that a failed build removes
    // its preview, page label and word count.
    session->ChooseActivity(kJuggle);
    ASSERT_GT(session->activity.WordsUsed, 0);
    // Rows past c.words are blanked, e.g. bingo keeps rows 1..23 and empties 24..30.
    for (int row = c.words + 1; row <= 30; ++row) Type(row, "", "");
    // Row 2 keeps its word but loses its clue, which is the failure the clue cases expect.
    if (c.dropClue) Type(2, "word02", "");
    prompts->log.clear();
    session->ChooseActivity(c.type);
    // Exactly one entry means the message is shown once, not once per redraw.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(session->activity.WordsUsed, 0);
    EXPECT_EQ(session->activity.ActivityType, c.type);
    EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "");
    EXPECT_FALSE(session->panel.ProgNextPageBtn.Enabled);
    EXPECT_EQ(view->panes[3], "");
    // The preview holds the message and nothing else, also once redrawn
    // (a resized window).
    for (int redraw = 0; redraw < 2; ++redraw) {
      if (redraw) session->RedrawActivityPreview();
      std::string shown;
      for (const auto& text : PreviewTexts()) shown += text + " ";
      EXPECT_NE(shown.find("Error"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("word0"), std::string::npos) << shown;
    }
    // substr(7) drops the 7-character "error: " log prefix, leaving the text BuildFailure holds.
    EXPECT_EQ(session->BuildFailure(), std::string(c.message).substr(7));
    // Once the list allows it, the activity is drawn again.
    TypeWords(30);
    session->ChooseActivity(c.type);
    EXPECT_TRUE(session->BuildFailure().empty());
  }
}

TEST_F(ActivitiesTest, BingoWithTwentyFourWordsForcesTheFreeSpace) {
  StartActivities();
  session->settings.BingoFree = 0;
  TypeWords(24);
  session->ChooseActivity(kBingo);
  // WordsUsed counts the forced free space: 24 typed words + 1 = 25.
  EXPECT_EQ(session->activity.WordsUsed, 25);
  EXPECT_TRUE(session->panel.FreeSpaceCBox.Checked);
  EXPECT_FALSE(session->panel.FreeSpaceCBox.Enabled);
  EXPECT_EQ(session->settings.BingoFree, 1);
  EXPECT_FALSE(session->panel.ProgPgNumLbl.Visible);
  EXPECT_TRUE(session->panel.ProgPrnMultiBtn.Visible);
}

TEST_F(ActivitiesTest, ChoosingWithAnEmptyListOffersOpenAndChangesNothing) {
  StartActivities();
  session->ChooseActivity(kCryptoList);
  // Prompt entries starting "open: " count file-open offers; exactly one is expected.
  EXPECT_EQ(prompts->Count("open: "), 1);
  EXPECT_EQ(session->activity.ActivityType, kNoActivity);
  EXPECT_FALSE(session->activity.PanelReady);
  // bitmaps counts preview surfaces created, so zero means nothing was drawn.
  EXPECT_EQ(preview.bitmaps, 0);
}

TEST_F(ActivitiesTest, GoToActivitiesOffersTheLastActivityAndBuildsNothing) {
  // With FLastAct=0 in the settings file, the test expects bingo to be preselected with its
  // options page.
  WriteText(folders.SettingsFile, "[General]\r\nFLastAct=0\r\n");
  StartActivities();
  TypeWords(30);
  session->GoToActivities();
  EXPECT_EQ(session->panel.PrnActSetNBook, OptionsPage::BingoPg);
  EXPECT_EQ(session->panel.ProgTypeLbl.Caption, "Choose Activity");
  EXPECT_EQ(session->activity.ActivityType, kBingo);
  // LastBuiltType stays kNoActivity and the title holds only the list name, since nothing was
  // built.
  EXPECT_EQ(session->activity.LastBuiltType, kNoActivity);
  EXPECT_TRUE(session->activity.PanelReady);
  EXPECT_EQ(session->activity.WordsUsed, 0);
  EXPECT_EQ(view->title, "unit4");
  EXPECT_TRUE(PreviewTexts().empty());
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "");
}

// New adds the cards per page to FormNumber: 1 + 2 = 3 shows cards 3 and 4, then with one per page
// 3 + 1 = 4.
TEST_F(ActivitiesTest, NewBingoWithTwoCardsPerPageNumbersTheCardsOn) {
  StartActivities();
  session->settings.BingoPage = 2;
  TypeWords(30);
  session->ChooseActivity(kBingo);
  EXPECT_EQ(session->activity.FormNumber, 1);
  EXPECT_TRUE(PreviewShows("CARD NO: 1"));
  EXPECT_TRUE(PreviewShows("CARD NO: 2"));
  const std::vector<std::string> firstCard = session->activity.ActivityWords;

  session->ProgNewActBtnClick();
  EXPECT_EQ(session->activity.FormNumber, 3);
  EXPECT_TRUE(PreviewShows("CARD NO: 3"));
  EXPECT_TRUE(PreviewShows("CARD NO: 4"));
  EXPECT_NE(session->activity.ActivityWords, firstCard);

  session->settings.BingoPage = 1;
  session->NewActivity();
  EXPECT_EQ(session->activity.FormNumber, 4);
}

TEST_F(ActivitiesTest, NewDoesNothingBeforeThePanelIsSetUp) {
  StartActivities();
  TypeWords(30);
  // PanelReady is still false here, since no activity has been chosen, so New builds nothing and
  // reports nothing.
  session->NewActivity();
  EXPECT_EQ(session->activity.WordsUsed, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace lexi::testing
