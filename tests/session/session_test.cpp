// Start-up, shut-down and the save question.
#include "session_fixture.h"

namespace lexi::testing {
namespace {

// With no settings file at start, the defaults are written at once. The word lists page comes
// first, and no prompt is shown.
TEST_F(SessionTest, FirstStartWritesDefaultSettingsAndLoadsNothing) {
  StartSession();
  EXPECT_TRUE(std::filesystem::exists(folders.SettingsFile));
  EXPECT_NE(Ini().find("MFWidth=795"), std::string::npos);
  Activate();
  EXPECT_EQ(view->title, "LEXIFORGE");
  ASSERT_FALSE(view->pages.empty());
  EXPECT_EQ(view->pages.back(), Page::WordLists);
  EXPECT_TRUE(session->TipsShown);
  EXPECT_EQ(session->list.WordCount, 0);
  EXPECT_TRUE(prompts->log.empty());
  // Each first-time step runs once only.
  EXPECT_FALSE(session->ApplySettingsToWindow());
  EXPECT_FALSE(session->TakeStartupTip());
}

// Values out of range are clamped: WhichForm 99 becomes 3 and BingoFontSize 400 becomes 24. For
// WSTotalCols -5 the test only requires a result of at least 3.
TEST_F(SessionTest, DamagedSettingsAreBroughtIntoRange) {
  WriteText(folders.SettingsFile,
            "[Activity]\r\nWhichForm=99\r\nBingoFontSize=400\r\nWSTotalCols=-5\r\n");
  StartSession();
  EXPECT_EQ(session->settings.WhichForm, 3);
  EXPECT_EQ(session->settings.BingoFontSize, 24);
  EXPECT_GE(session->settings.WSTotalCols, 3);
  // The file is written back in range at once.
  EXPECT_NE(Ini().find("WhichForm=3"), std::string::npos);
}

TEST_F(SessionTest, StartupLoadsCommandLineFile) {
  const auto file = root / "elsewhere" / "animals.wlc";
  WriteText(file, kAnimalsWlc);
  StartSession();
  // The command-line file is set between StartSession and Activate, and Activate loads it.
  session->SetCommandLineFile(file);
  Activate();
  EXPECT_EQ(session->list.WordCount, 3);
  EXPECT_EQ(session->list.Topic, "Animals");
  // The path is split into its parts: WLName1 "animals", WordListExt ".wlc" and WLDrive, the
  // folder with a trailing "/". The panes show the file name and the word count, and the undo
  // history is cleared once.
  EXPECT_EQ(session->list.WLName1, "animals");
  EXPECT_EQ(session->list.WordListExt, ".wlc");
  EXPECT_EQ(session->list.WLDrive, (root / "elsewhere").string() + "/");
  EXPECT_EQ(session->grid.Word(3), "zebra");
  EXPECT_EQ(view->panes[1], "animals.wlc");
  EXPECT_EQ(view->panes[2], "3 Words Available");
  EXPECT_EQ(view->undoClears, 1);
}

TEST_F(SessionTest, CapitalWlcOnCommandLineReadsLegacyFile) {
  const auto dir = root / "old";
  // SPACE.WLC holds the animals list. Because the upper-case name must be read through the older
  // file, a Topic of "Animals" would mean the wrong file was read.
  WriteText(dir / "SPACE.WLC", kAnimalsWlc);  // must not be read as .wlc
  // The older format is a count (" 2"), a quoted topic, then a quoted word and a quoted clue for
  // each row.
  WriteText(dir / "SPACE.WL", " 2\r\n\"Planets\"\r\n\"Mars\"\"red one\"\r\n\"Venus\"\"\"\"\r\n");
  StartSession();
  session->SetCommandLineFile(dir / "SPACE.WLC");
  Activate();
  EXPECT_EQ(session->list.Topic, "Planets");
  ASSERT_EQ(session->list.WordCount, 2);
  EXPECT_EQ(session->list.Words[1], "Mars");
  EXPECT_EQ(session->list.Clues[1], "red one");
  EXPECT_EQ(session->list.Words[2], "Venus");
}

TEST_F(SessionTest, AutoLoadOffLoadsNothing) {
  WriteText(Docs() / "animals.wlc", kAnimalsWlc);
  // AutoLoadWL=0 keeps animals.wlc from loading, yet the remembered WLName1 still sends the first
  // page to PrintAct instead of WordLists.
  WriteText(folders.SettingsFile, "[General]\r\nAutoLoadWL=0\r\nWLName1=animals\r\n");
  StartSession();
  Activate();
  EXPECT_EQ(session->list.WordCount, 0);
  // The last list's name still decides the first page.
  EXPECT_EQ(view->pages.back(), Page::PrintAct);
}

TEST_F(SessionTest, StartupReadErrorIsReportedAndListCleared) {
  WriteText(Docs() / "empty.wlc", "");
  // An empty file as the remembered list makes the start-up load fail. StartupLoadDone is still
  // set afterwards.
  WriteText(folders.SettingsFile, "[General]\r\nWLName1=empty\r\n");
  StartSession();
  Activate();
  // One message holds the heading, the file and the reason, as Open gives it.
  ASSERT_EQ(prompts->log.size(), 1u);
  // rfind with position 0 checks that the message starts with this prefix. The reason text after
  // ": " is not fixed here.
  EXPECT_EQ(prompts->log[0].rfind("error: Word List Read Error\r" + (Docs() / "empty.wlc").string() + ": ", 0), 0u)
      << prompts->log[0];
  EXPECT_EQ(session->list.WordCount, 0);
  EXPECT_TRUE(session->StartupLoadDone);
}

TEST_F(SessionTest, AStartupFileThatIsNotAWordListIsNotTakenAsTheListsFile) {
  // A picture given on the command line: refused, and Save does not then
  // propose to write over it; the last list stays the one to reopen.
  const auto picture = root / "pictures" / "photo.wlc";
  // The length is given so that the string keeps the bytes after its first NUL.
  WriteText(picture, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  WriteText(folders.SettingsFile, "[General]\r\nWLName1=animals\r\n");
  StartSession();
  session->SetCommandLineFile(picture);
  Activate();
  ASSERT_EQ(prompts->log.size(), 1u);
  EXPECT_EQ(prompts->log[0], "error: Word List Read Error\r" + picture.string() +
                                 ": the file is not text (it holds NUL bytes)");
  // After the refusal the remembered name stays and WLDrive is empty. So Save's chooser proposes
  // "animals.wlc", not the refused file.
  EXPECT_EQ(session->list.WLName1, "animals");
  EXPECT_EQ(session->list.WLDrive, "");
  Type(1, "apple");
  prompts->fileAnswers = {std::nullopt};
  session->SaveWordList();
  ASSERT_EQ(prompts->fileRequests.size(), 1u);
  EXPECT_EQ(prompts->fileRequests[0].proposedName, "animals.wlc");
}

TEST_F(SessionTest, CloseThenRestartReopensTheSameList) {
  WriteText(Docs() / "animals.wlc", kAnimalsWlc);
  // FormLocation=1 lets shut-down write the settings back, as the tests below show. WLName1 has to
  // survive that write for the restart to reopen the list.
  WriteText(folders.SettingsFile, "[Preferences]\r\nFormLocation=1\r\n[General]\r\nWLName1=animals\r\n");
  StartSession();
  Activate();
  ASSERT_EQ(session->list.WordCount, 3);
  // Closing empties the list, the grid and the file pane, but keeps the list's name for the next
  // start.
  session->CloseWordList();
  EXPECT_EQ(session->list.WordCount, 0);
  EXPECT_EQ(session->grid.Word(1), "");
  EXPECT_EQ(view->panes[1], "");
  ShutDown();

  StartSession();
  Activate();
  EXPECT_EQ(session->list.WordCount, 3);
  EXPECT_EQ(session->list.Words[1], "cat");
}

TEST_F(SessionTest, ShutDownWithRememberedLocationWritesSettingsBeforeAsking) {
  WriteText(folders.SettingsFile, "[Preferences]\r\nFormLocation=1\r\n");
  StartSession();
  Activate();
  // onConfirm takes the settings text at the moment the save question appears. This shows that the
  // placement (top 200, left 300, width 900) is written before the question is asked.
  view->placement = WindowPlacement{200, 300, 600, 900};
  Type(1, "apple", "a fruit");
  std::string iniWhenAsked;
  prompts->onConfirm = [&](const std::string&) { iniWhenAsked = Ini(); };
  ShutDown();
  EXPECT_EQ(prompts->Count("confirm: Save Word List changes before proceeding?"), 1);
  EXPECT_NE(iniWhenAsked.find("MFTop=200"), std::string::npos);
  EXPECT_NE(iniWhenAsked.find("MFLeft=300"), std::string::npos);
  EXPECT_NE(iniWhenAsked.find("MFWidth=900"), std::string::npos);
}

TEST_F(SessionTest, ShutDownWithoutRememberedLocationWritesNothing) {
  WriteText(folders.SettingsFile, "[Printer]\r\nAutoSave=0\r\n");
  StartSession();
  Activate();
  // Without FormLocation, shut-down leaves the file byte for byte as it was, and its write time is
  // unchanged.
  const auto before = std::filesystem::last_write_time(folders.SettingsFile);
  const std::string text = Ini();
  view->placement = WindowPlacement{200, 300, 600, 900};
  ShutDown();
  EXPECT_EQ(Ini(), text);
  EXPECT_EQ(std::filesystem::last_write_time(folders.SettingsFile), before);
}

TEST_F(SessionTest, ClosingStaysOpenWhenTheAskedForSaveDidNotHappen) {
  StartSession();
  Activate();
  Type(1, "apple");
  prompts->confirmAnswers = {true};  // save, then cancel the file chooser
  // Close returns false while the Save that was asked for did not happen. A second Close asks
  // again, and a No there lets the window close, so two questions are asked in all.
  session->CloseQuery();
  EXPECT_FALSE(session->Close());
  prompts->confirmAnswers = {false};
  EXPECT_TRUE(session->Close());
  EXPECT_EQ(prompts->Count("confirm: "), 2);
}

TEST_F(SessionTest, SaveQuestionIsAskedOncePerChange) {
  StartSession();
  Activate();
  Type(1, "apple");
  // The edit to the topic box and the typed row are both committed by the first
  // EnsureWordListReady.
  session->grid.TopicBox = "Fruit";
  session->EnsureWordListReady();  // commits, asks (No)
  session->EnsureWordListReady();  // nothing new: no question
  EXPECT_EQ(prompts->Count("confirm: "), 1);
  session->NewWordList();  // the list would go: asked again (No)
  EXPECT_EQ(prompts->Count("confirm: "), 2);
  session->NewWordList();  // nothing to lose now
  EXPECT_EQ(prompts->Count("confirm: "), 2);

  // A new edit brings the question back. Exit asks once and then requests the window's close.
  Type(1, "pear");
  session->Exit();
  EXPECT_EQ(prompts->Count("confirm: "), 3);
  EXPECT_EQ(view->closeRequests, 1);
  ShutDown();  // the window's own close runs after Exit: no second question
  EXPECT_EQ(prompts->Count("confirm: "), 3);
}

TEST_F(SessionTest, YesToTheSaveQuestionRunsSave) {
  StartSession();
  Activate();
  Type(1, "apple", "a fruit");
  prompts->confirmAnswers = {true};
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  // Yes runs Save, and the chooser answers fruit.wlc. The row is written as apple,"a fruit". The
  // new list then starts empty, with cell 1,1 chosen.
  session->NewWordList();
  EXPECT_EQ(prompts->Count("save: "), 1);
  EXPECT_NE(ReadText(Docs() / "fruit.wlc").find("apple,\"a fruit\""), std::string::npos);
  EXPECT_EQ(session->list.WordCount, 0);
  EXPECT_EQ(session->grid.CurrentCellRow, 1);
  EXPECT_EQ(session->grid.CurrentCellCol, 1);
  EXPECT_TRUE(session->grid.CellChosen);
}

TEST_F(SessionTest, GoToActivitiesWithoutListOffersOpenAndStopsOnCancel) {
  StartSession();
  Activate();
  view->pages.clear();
  // fileAnswers is empty here, so the offered Open is cancelled and no page is shown.
  session->GoToActivities();
  EXPECT_EQ(prompts->Count("open: Open Word List"), 1);
  EXPECT_TRUE(view->pages.empty());

  Type(1, "apple", "a fruit");
  // With a row typed and WLName1 set, it goes to PrintAct and the window is titled with the list's
  // name.
  session->list.WLName1 = "fruit";
  session->GoToActivities();
  ASSERT_FALSE(view->pages.empty());
  EXPECT_EQ(view->pages.back(), Page::PrintAct);
  EXPECT_EQ(view->title, "fruit");
  // The options panel offers FLastAct (0 reads as 1) and builds nothing.
  EXPECT_EQ(session->activity.ActivityType, 1);
  EXPECT_EQ(session->panel.ProgTypeLbl.Caption, "Choose Activity");
  EXPECT_EQ(session->activity.WordsUsed, 0);
}

TEST_F(SessionTest, PrintingWithoutRowsIsRefused) {
  StartSession();
  Activate();
  // Both actions refuse without rows, and no printer dialogue opens.
  session->PrintWordList();
  session->PrinterSetUp();
  EXPECT_EQ(prompts->Count("error: No Word List in Memory"), 2);
  EXPECT_EQ(prompts->Count("printer"), 0);

  // Rows typed but not yet taken in are a list.
  Type(1, "apple");
  session->PrinterSetUp();
  EXPECT_EQ(prompts->Count("printer"), 1);
}

TEST_F(SessionTest, PagesSetTitlesAndLeavingTheWordListPageCommits) {
  StartSession();
  Activate();
  session->ShowPreferences();
  EXPECT_EQ(view->title, "LEXIFORGE - Preferences");
  session->ShowInstructions();
  EXPECT_EQ(view->title, "LEXIFORGE - Instructions");
  session->ShowAbout();
  EXPECT_EQ(view->title, "LEXIFORGE from ORVANE Computing");

  WriteText(Docs() / "animals.wlc", kAnimalsWlc);
  prompts->fileAnswers = {Docs() / "animals.wlc"};
  // Called without a path, Open takes its file from the chooser's scripted answer.
  session->OpenWordList();
  session->grid.CellChosen = true;
  Type(4, "gnu");
  // Leaving the word lists page commits row 4 into the list, taking it from 3 to 4 words. It asks
  // the save question once and clears CellChosen.
  session->LeavePage(Page::WordLists);
  EXPECT_EQ(session->list.WordCount, 4);
  EXPECT_EQ(prompts->Count("confirm: "), 1);
  EXPECT_FALSE(session->grid.CellChosen);
}

TEST_F(SessionTest, InstructionsSaveWritesTheEditedEntry) {
  StartSession();
  Activate();
  EXPECT_EQ(session->instGrid.Cells[4], "CARD NO:");
  // Edits in the instructions grid stay out of texts until SaveInstructions copies them and writes
  // them to the settings file. Index 2 is written under the key Inst02.
  session->instGrid.Cells[2] = "GRATIS";
  EXPECT_EQ(session->texts[2], "FREE");  // not in use before Save
  ASSERT_TRUE(session->SaveInstructions());
  EXPECT_EQ(session->texts[2], "GRATIS");
  EXPECT_NE(Ini().find("Inst02=GRATIS"), std::string::npos);
}

TEST_F(SessionTest, PrinterReviewBoxesExcludeEachOther) {
  StartSession();
  // Always-check and review-once exclude each other. Choosing review-once also resets PrnCheck to
  // 0.
  session->SetAlwaysCheckPrinter(true);
  EXPECT_EQ(session->settings.PrnAlways, 1);
  EXPECT_EQ(session->settings.PrnReview, 0);
  session->settings.PrnCheck = 1;
  session->SetReviewPrinterOnce(true);
  EXPECT_EQ(session->settings.PrnReview, 1);
  EXPECT_EQ(session->settings.PrnAlways, 0);
  EXPECT_EQ(session->settings.PrnCheck, 0);
}

TEST_F(SessionTest, WordListFolderBoxGetsTrailingSeparatorOrDefault) {
  StartSession();
  // The folder text is trimmed and given a trailing "/". An empty entry falls back to the default
  // word list folder.
  EXPECT_EQ(session->SetWordListFolder("  /tmp/lists "), "/tmp/lists/");
  EXPECT_EQ(session->list.WLDrive, "/tmp/lists/");
  EXPECT_EQ(session->SetWordListFolder(""), folders.DefaultWordListFolder.string());
}

}  // namespace
}  // namespace lexi::testing
