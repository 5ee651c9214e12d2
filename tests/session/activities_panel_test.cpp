// The options panel: its set-up per activity, which handlers rebuild,
// redraw, refill or wait for the panel, "Shrink to 1 Page", and the preview
// controls.
#include "activities/catalogue.h"
#include "activities_fixture.h"

namespace lexi::testing {
namespace {

// Long clues in a large single column run a word search onto a second page.
void MakeLongSearch(Session& s) {
  s.settings.CWPClueCol = 1;
  s.settings.WSCFontSize = 24;
  s.settings.WSTotalCols = 36;
  s.settings.WSTotalRows = 20;
}

// Choosing each activity in turn reconfigures one shared panel, so each block also checks that
// controls shown for the previous activity are hidden or reset again.
TEST_F(ActivitiesTest, SetUpShowsEachFamilysControls) {
  StartActivities();
  TypeWords(30);

  // A matching quiz needs at least two words and shows the extra-clue spinner at the far left with
  // its label beside it, while the help spinner stays hidden.
  session->ChooseActivity(kMatching);
  const OptionsPanel& p = session->panel;
  EXPECT_EQ(p.PrnActSetNBook, OptionsPage::CryptPg);
  EXPECT_EQ(p.PActMaxWords.Min, 2);
  EXPECT_TRUE(p.PActExtraSpinner.Visible);
  EXPECT_EQ(p.PActExtraSpinner.Left, 4);
  EXPECT_EQ(p.PActExtraSpinner.LabelLeft, 52);
  EXPECT_FALSE(p.PActHelpSpinner.Visible);
  EXPECT_EQ(p.FontSizeLbl.Caption, "Size:");
  EXPECT_EQ(p.FontSizeLbl.Left, 504);

  // Magic squares take between 3 and 5 words and allow a help setting of at most 2.
  session->ChooseActivity(kMagicSquares);
  EXPECT_EQ(p.PActMaxWords.Min, 3);
  EXPECT_EQ(p.PActMaxWords.Max, 5);
  EXPECT_EQ(p.PActHelpSpinner.Max, 2);
  EXPECT_TRUE(p.PActClueCol.Visible);
  EXPECT_TRUE(p.PActLineWidthSpinner.Visible);
  EXPECT_FALSE(p.PActBSpacerCBox.Visible);
  EXPECT_FALSE(p.ProgPrevPageBtn.Enabled);
  EXPECT_FALSE(p.ProgPgNumLbl.Visible);

  session->ChooseActivity(kJuggle);
  EXPECT_TRUE(p.PActJuggleCluesCBox.Visible);
  EXPECT_EQ(p.PActJuggleCluesCBox.Top, 88);
  EXPECT_FALSE(p.PActClueCol.Visible) << "hidden again for the next activity";
  EXPECT_TRUE(p.PActBSpacerCBox.Visible);

  // Flash cards switch to their own options page, hide the New button and show their own font size
  // in the shared size box.
  session->ChooseActivity(kFlashCards);
  EXPECT_EQ(p.PrnActSetNBook, OptionsPage::FlashPg);
  EXPECT_FALSE(p.ProgNewActBtn.Visible);
  EXPECT_EQ(p.ProgFontSize.Value, session->settings.FlashFontSize);

  // The word search relabels the size label and moves it left from 504 to 456 to fit the longer
  // caption, and the shared size box shows the clue font size.
  session->ChooseActivity(kSearchWords);
  EXPECT_EQ(p.PrnActSetNBook, OptionsPage::SearchPg);
  EXPECT_EQ(p.FontSizeLbl.Caption, "Clue Font Size:");
  EXPECT_EQ(p.FontSizeLbl.Left, 456);
  EXPECT_FALSE(p.PActBoldCBox.Visible);
  EXPECT_TRUE(p.ProgNewActBtn.Visible);
  // 36 columns is the largest the box allows, the same value MakeLongSearch sets.
  EXPECT_EQ(p.SeaTotalColumns.Max, 36);
  EXPECT_EQ(p.ProgFontSize.Value, session->settings.WSCFontSize);
}

// Before any activity is chosen the panel is not ready, so rebuild handlers must change neither
// the settings nor the built words, and no message may appear.
TEST_F(ActivitiesTest, HandlersWaitForThePanel) {
  StartActivities();
  TypeWords(30);
  ASSERT_FALSE(session->activity.PanelReady);
  const Settings before = session->settings;
  session->PActMaxWordsChange(7);
  session->PActHelpSpinnerChange(2);
  session->PActExtraSpinnerChange(3);
  session->SeaGridFontSizeChange(20);
  session->SeaStudentRBClick(true);
  session->SeaTotalColumnsChange(10);
  EXPECT_EQ(session->activity.WordsUsed, 0);
  EXPECT_EQ(session->settings.WSFontSize, before.WSFontSize);
  EXPECT_EQ(session->settings.WSTotalCols, before.WSTotalCols);
  EXPECT_EQ(session->settings.ActCrypto, before.ActCrypto);
  // A redraw handler keeps the value but draws nothing yet.
  session->ProgLMarginChange(1.25);
  EXPECT_DOUBLE_EQ(session->settings.LeftMargin, 1.25);
  EXPECT_EQ(preview.bitmaps, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Handlers fall into classes: a rebuild picks new words, a redraw repaints the same words, and
// out-of-range input is clamped to the control's range.
TEST_F(ActivitiesTest, RebuildRedrawAndNothingHandlers) {
  StartActivities();
  TypeWords(30);
  session->ChooseActivity(kCryptoList);
  // Thirty words are typed but the build uses 25, so the word count comes from the setting rather
  // than from the length of the list.
  ASSERT_EQ(session->activity.WordsUsed, 25);

  // Rebuild: the word count.
  session->PActMaxWordsChange(7);
  // One handler updates all three together: the built count, the stored setting and the status
  // pane all read 7.
  EXPECT_EQ(session->activity.WordsUsed, 7);
  EXPECT_EQ(session->settings.ActCrypto, 7);
  EXPECT_EQ(view->panes[3], "7 Words Used");

  // Redraw: the same words, drawn anew with the new option.
  const std::vector<std::string> words = session->activity.ActivityWords;
  const int repaints = preview.repaints;
  session->ProgTMarginChange(1.5);
  session->PActHSpacerCBoxClick(false);
  session->PActHelpSpinnerChange(1);
  session->PActTeacherRBClick(true);
  EXPECT_EQ(session->activity.ActivityWords, words);
  // Four redraw handlers give one repaint each, and the unchanged word list shows that none of
  // them rebuilt.
  EXPECT_EQ(preview.repaints, repaints + 4);
  EXPECT_DOUBLE_EQ(session->settings.TopMargin, 1.5);
  EXPECT_EQ(session->settings.HeadSpacing, 0);
  EXPECT_EQ(session->settings.CryptoHelp, 1);
  // The teacher form is stored as 2 and mirrored in the form radio group.
  EXPECT_EQ(session->settings.WhichForm, 2);
  EXPECT_EQ(session->panel.PActForm.Checked, 2);

  // Out-of-range values are brought into the control's range.
  session->ProgTMarginChange(50);
  // 50 inches is clamped to 9.0, the top margin box's limit.
  EXPECT_DOUBLE_EQ(session->settings.TopMargin, 9.0);
}

// Teacher and then student refills only the letters around the placed words, while the size boxes
// defer their rebuild until it is asked for.
TEST_F(ActivitiesTest, WordSearchFormButtonsRefillAndResizingRebuildsWhenAsked) {
  StartActivities();
  TypeWords(10);
  session->ChooseActivity(kSearchWords);
  const ActivityState built = session->activity;

  session->SeaTeacherRBClick(true);
  session->SeaStudentRBClick(true);
  EXPECT_EQ(session->settings.WhichForm, 1);
  // The same key grid and the same placement count mean the words stayed put and only the student
  // grid's filler letters changed.
  EXPECT_EQ(session->activity.KeyGrid, built.KeyGrid);
  EXPECT_EQ(session->activity.Placements.size(), built.Placements.size());
  EXPECT_NE(session->activity.StudentGrid, built.StudentGrid) << "new consonants";

  // Each step of the size boxes only notes the change, without a word; the
  // window asks for the rebuild once the teacher stops.
  const int repaints = preview.repaints;
  session->SeaTotalColumnsChange(12);
  session->SeaTotalRowsChange(9);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(preview.repaints, repaints);
  EXPECT_EQ(session->activity.KeyGrid, built.KeyGrid);
  // The pending flag records the deferred rebuild and is cleared once RebuildChangedWordSearch
  // runs.
  EXPECT_TRUE(session->SearchRebuildPending());

  session->RebuildChangedWordSearch();
  EXPECT_FALSE(session->SearchRebuildPending());
  EXPECT_GT(preview.repaints, repaints);
  // KeyGrid is indexed column first and counts from 1, so in the 12 by 9 grid column 13 is empty
  // while column 12, row 9 is filled.
  EXPECT_EQ(session->activity.KeyGrid[13][1], kEmptyCell) << "column 13 lies outside 12 columns";
  EXPECT_NE(session->activity.KeyGrid[12][9], kEmptyCell);

  // The hidden phrase goes into the grid the same way; the forms do not.
  session->SeaNumSpinnerChange(3);
  // Changing the number of forms does not set the pending flag, because the forms are not part of
  // the grid.
  EXPECT_FALSE(session->SearchRebuildPending());
  session->HiddenEditChange(std::string(45, 'Q'));
  EXPECT_EQ(session->settings.WSForms, 3);
  // 45 characters are stored as 40, the phrase's length limit, and they set the pending flag just
  // as a size change does.
  EXPECT_EQ(session->settings.WSHidden, std::string(40, 'Q'));
  EXPECT_TRUE(session->SearchRebuildPending());
  // Building a new activity takes in any pending change, so the flag clears without
  // RebuildChangedWordSearch being called.
  session->ProgNewActBtnClick();
  EXPECT_FALSE(session->SearchRebuildPending()) << "a new build took the change in";
}

// A size change still waiting when another word-search type is chosen is applied in that build, so
// the clue search is laid out on 10 columns.
TEST_F(ActivitiesTest, AnotherWordSearchTypeTakesAWaitingSizeChangeIn) {
  StartActivities();
  TypeWords(10);
  session->ChooseActivity(kSearchWords);
  session->SeaTotalColumnsChange(10);
  session->ChooseActivity(kSearchClues);  // would otherwise share the old grid
  EXPECT_FALSE(session->SearchRebuildPending());
  // Column 11 is empty because it lies past the 10 columns set before the switch.
  EXPECT_EQ(session->activity.KeyGrid[11][1], kEmptyCell);
}

// Turning reverse spelling off is stored as 0 and changes the drawn texts, while the key grid
// stays the same, so it is a redraw and not a rebuild.
TEST_F(ActivitiesTest, ReverseSpellingChangesTheDirectionsNotTheGrid) {
  StartActivities();
  TypeWords(8);
  session->ChooseActivity(kSearchWords);
  const LetterGrid grid = session->activity.KeyGrid;
  const std::vector<std::string> before = PreviewTexts();
  session->SeaReverseCBoxClick(false);
  EXPECT_EQ(session->settings.WSReverse, 0);
  EXPECT_EQ(session->activity.KeyGrid, grid);
  EXPECT_NE(PreviewTexts(), before);
}

// Twelve words with 10 asked for leave 2 spare for extra clues, so MatchTotal is 10 + 2 = 12.
TEST_F(ActivitiesTest, MatchingQuizCountAndExtraClues) {
  StartActivities();
  TypeWords(12);
  session->settings.ActMatch = 10;
  session->settings.ActExtra = 4;
  session->ChooseActivity(kMatching);
  EXPECT_EQ(session->activity.WordsUsed, 10);
  EXPECT_EQ(session->activity.MatchTotal, 12);
  // Two of the four extra clues wanted: the box keeps 4 and says so.
  EXPECT_EQ(session->settings.ActExtra, 4);
  EXPECT_EQ(session->panel.PActExtraSpinner.Value, 4);
  EXPECT_EQ(session->panel.PActExtraSpinner.Max, 4);
  // The label reports how many of the wanted extras the list could supply: 12 − 10 = 2 of the 4.
  EXPECT_EQ(session->panel.PActExtraUsedLbl.Caption, "2 of 4 wanted");
  EXPECT_FALSE(session->panel.PActWordsUsedLbl.Visible);
  EXPECT_EQ(session->activity.FormNumber, 1);

  session->PActMaxWordsChange(8);  // rebuilds and counts a new form
  // With 8 words used, 12 − 8 = 4 words are free, so all 4 wanted extras fit and the label is
  // hidden.
  EXPECT_EQ(session->activity.WordsUsed, 8);
  EXPECT_EQ(session->activity.MatchTotal, 12) << "the 4 extra clues wanted fit now";
  EXPECT_FALSE(session->panel.PActExtraUsedLbl.Visible);
  // FormNumber rises by one with each rebuild of the quiz.
  EXPECT_EQ(session->activity.FormNumber, 2);

  session->PActExtraSpinnerChange(1);  // through "New"
  // One extra clue gives 8 + 1 = 9, and this rebuild is counted as the third form.
  EXPECT_EQ(session->activity.MatchTotal, 9);
  EXPECT_EQ(session->settings.ActExtra, 1);
  EXPECT_EQ(session->activity.FormNumber, 3);
}

// Forty long words at 24 points inside 1-inch margins span several pages, and shrinking sets the
// narrowest margins, a 0.1 gutter and no head spacing before lowering the font.
TEST_F(ActivitiesTest, ShrinkToOnePageFitsALongCryptoList) {
  StartActivities();
  // Each word differs by a letter and by its number, so no two words are alike.
  for (int i = 1; i <= 40; ++i) {
    Type(i, "extraordinarilylongword" + std::string(1, static_cast<char>('a' + i % 26)) +
                std::to_string(i),
         "clue");
  }
  session->list.WLName1 = "long";
  session->settings.ActFontSize = 24;
  session->settings.ActCrypto = 40;
  session->settings.LeftMargin = session->settings.RightMargin = 1.0;
  session->settings.TopMargin = session->settings.BottomMargin = 1.0;
  session->settings.Gutter = 0.5;

  session->ChooseActivity(kCryptoList);
  ASSERT_GT(session->canvas.PageCount, 1) << "the list must start on several pages";
  const int pages = session->canvas.PageCount;

  session->PActOptimizeCBoxClick(true);
  EXPECT_EQ(session->settings.ActOptimize, 1);
  EXPECT_FLOAT_EQ(session->settings.LeftMargin, 0.25f) << "the virtual printer's edge";
  EXPECT_FLOAT_EQ(session->settings.TopMargin, 0.25f);
  EXPECT_DOUBLE_EQ(session->settings.Gutter, 0.1);
  EXPECT_EQ(session->settings.HeadSpacing, 0);
  EXPECT_FALSE(session->panel.PActHSpacerCBox.Checked);
  EXPECT_LT(session->settings.ActFontSize, 24);
  // The shrink stops at one page or at the 8-point floor, whichever comes first.
  EXPECT_TRUE(session->canvas.PageCount == 1 || session->settings.ActFontSize == 8);
  EXPECT_LE(session->canvas.PageCount, pages);
  // The boxes show the fitted values.
  EXPECT_FLOAT_EQ(session->panel.ProgLMargin.Value, 0.25f);
  EXPECT_DOUBLE_EQ(session->panel.PActColGutter.Value, 0.1);
  EXPECT_EQ(session->panel.ProgFontSize.Value, session->settings.ActFontSize);

  // Switching it off restores nothing.
  const int fitted = session->settings.ActFontSize;
  session->PActOptimizeCBoxClick(false);
  EXPECT_EQ(session->settings.ActFontSize, fitted);
}

// On screen the quiz fits one page, on paper it needs two: "Shrink to 1
// Page" fits it to the paper.
TEST_F(ActivitiesTest, ShrinkToOnePageFitsThePaperNotJustThePreview) {
  // The canvas shows one page while the printed count is 2, so the shrink has to go by the printed
  // pages, and the single print job confirms one page.
  StartActivities();
  for (int i = 1; i <= 9; ++i)
    Type(i, "word" + std::to_string(i),
         "a layered part of a valley that was carved by slow ice " + std::to_string(i));
  session->list.WLName1 = "unit4";
  session->settings.MatchFontSize = 18;
  session->settings.ActBlank = 9;
  session->ChooseActivity(kFillIn);
  ASSERT_EQ(session->canvas.PageCount, 1);
  ASSERT_EQ(session->CountPrintedPages(), 2);

  session->PActOptimizeCBoxClick(true);
  EXPECT_FLOAT_EQ(session->settings.LeftMargin, 0.25f) << "the first step was taken";
  EXPECT_EQ(session->CountPrintedPages(), 1);
  EXPECT_EQ(session->canvas.PageCount, 1);
  session->ProgPrnSingleBtnClick();
  ASSERT_EQ(sinks.made.size(), 1u);
  EXPECT_EQ(sinks.Last().Pages().size(), 1u);
}

// With the font already at 8 and shrinking on, 50 long words stay at 8 points rather than going
// any lower to fit.
TEST_F(ActivitiesTest, ShrinkStaysAtEightPoints) {
  StartActivities();
  for (int i = 1; i <= 50; ++i) Type(i, "verylongwordnumber" + std::to_string(i), "clue");
  session->list.WLName1 = "long";
  session->settings.ActFontSize = 8;
  session->settings.ActCrypto = 50;
  session->settings.ActOptimize = 1;
  session->settings.TextLine = 80;
  session->ChooseActivity(kCryptoList);
  EXPECT_EQ(session->settings.ActFontSize, 8);
}

// A word search shrinks two fonts, clues and grid, so either one reaching 8 ends the shrink, and
// the boxes then show both fitted sizes.
TEST_F(ActivitiesTest, ShrinkAWordSearchToOnePage) {
  StartActivities();
  MakeLongSearch(*session);
  TypeWords(60);
  session->ChooseActivity(kSearchClues);
  ASSERT_GT(session->canvas.PageCount, 1);

  session->SeaOptimizeCBoxClick(true);
  EXPECT_DOUBLE_EQ(session->settings.Gutter, 0.1);
  // Shrinking also clears the full-heading box for a word search.
  EXPECT_FALSE(session->panel.SeaFullHeadCBox.Checked);
  EXPECT_LT(session->settings.WSCFontSize, 24);
  EXPECT_TRUE(session->canvas.PageCount == 1 || session->settings.WSCFontSize == 8 ||
              session->settings.WSFontSize == 8);
  EXPECT_EQ(session->panel.ProgFontSize.Value, session->settings.WSCFontSize);
  EXPECT_EQ(session->panel.SeaGridFontSize.Value, session->settings.WSFontSize);
  EXPECT_DOUBLE_EQ(session->panel.SeaColGutter.Value, 0.1);
}

// Previous on page 1 and Next on the last page each beep once instead of moving.
TEST_F(ActivitiesTest, PageNavigationBeepsAtTheEnds) {
  StartActivities();
  MakeLongSearch(*session);
  TypeWords(60);
  session->ChooseActivity(kSearchClues);
  const int pages = session->canvas.PageCount;
  ASSERT_GE(pages, 2);
  EXPECT_TRUE(session->panel.ProgNextPageBtn.Enabled);
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "Page 1 of " + std::to_string(pages));

  session->ProgPrevPageBtnClick();
  EXPECT_EQ(prompts->Count("beep"), 1);
  session->ProgNextPageBtnClick();
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "Page 2 of " + std::to_string(pages));
  // This steps from page 2 to the last page, so the following click goes past the end.
  for (int p = 2; p < pages; ++p) session->ProgNextPageBtnClick();
  session->ProgNextPageBtnClick();
  EXPECT_EQ(prompts->Count("beep"), 2);

  // A font change lays the activity out again from page 1.
  session->ProgFontSizeChange(10);
  EXPECT_EQ(session->settings.WSCFontSize, 10);
  EXPECT_EQ(session->canvas.ShowPage, 1);
  // Only the prefix is checked, because the smaller font may change the page count.
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption.rfind("Page 1 of ", 0), 0u);
}

// With nothing built there are no pages, so both buttons are off, and a one-page fill-in keeps
// them off.
TEST_F(ActivitiesTest, OnePageActivityHasNoPageButtons) {
  StartActivities();
  EXPECT_FALSE(session->panel.ProgPrevPageBtn.Enabled) << "nothing built yet";
  EXPECT_FALSE(session->panel.ProgNextPageBtn.Enabled);
  TypeWords(5);
  session->ChooseActivity(kFillIn);
  EXPECT_EQ(session->canvas.PageCount, 1);
  EXPECT_FALSE(session->panel.ProgPrevPageBtn.Enabled);
  EXPECT_FALSE(session->panel.ProgNextPageBtn.Enabled);
}

TEST_F(ActivitiesTest, AMagicSquareWhoseCluesRunOverCanBePagedOnScreen) {
  StartActivities();
  // 110-character clues at 24 points push the magic square's clues onto a second page, which turns
  // on paging.
  const std::string longClue(110, 'x');
  for (int i = 1; i <= 25; ++i) {
    Type(i, "word" + std::to_string(i), "clue " + std::to_string(i) + " " + longClue);
  }
  session->list.WLName1 = "unit4";
  session->settings.MagicFontSize = 24;
  session->ChooseActivity(kMagicSquares);
  ASSERT_GE(session->canvas.PageCount, 2);
  EXPECT_TRUE(session->panel.ProgNextPageBtn.Enabled);
  EXPECT_TRUE(session->panel.ProgPgNumLbl.Visible);
  session->ProgNextPageBtnClick();
  EXPECT_EQ(session->canvas.ShowPage, 2);
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption,
            "Page 2 of " + std::to_string(session->canvas.PageCount));
}

// The size box writes the crypto list's font size, and the name goes to the list font that the
// preview also uses.
TEST_F(ActivitiesTest, FontControlsAndPreviewWidth) {
  StartActivities();
  TypeWords(10);
  session->ChooseActivity(kCryptoList);
  session->ProgFontSizeChange(20);
  EXPECT_EQ(session->settings.ActFontSize, 20) << "juggle letters share it";
  session->ProgFontNameChange("Times New Roman");
  EXPECT_EQ(session->settings.WLFontName, "Times New Roman");
  EXPECT_EQ(preview.listFontName, "Times New Roman");
  session->PActBoldCBoxClick(true);
  EXPECT_EQ(session->settings.WLFontBold, 1);

  const int width = preview.surface->Width();
  EXPECT_EQ(width, 546);
  EXPECT_EQ(preview.surface->Height(), 707);
  // The preview button toggles from the 546-pixel fitted width to 816, which is 8.5 inches at 96
  // pixels per inch, and back again.
  session->ProgPreviewBtnClick();
  EXPECT_EQ(preview.surface->Width(), 816) << "actual size at 96 pixels per inch";
  session->ProgPreviewBtnClick();
  EXPECT_EQ(preview.surface->Width(), width);

  // Help records one topic per activity, in click order: first for the crypto list, then for the
  // word search.
  session->ProgHelpBtnClick();
  session->ChooseActivity(kSearchWords);
  session->ProgHelpBtnClick();
  EXPECT_EQ(preview.helpTopics, (std::vector<int>{4020, 4090}));
}

}  // namespace
}  // namespace lexi::testing
