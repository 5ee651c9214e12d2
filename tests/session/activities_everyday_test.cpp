// What a teacher meets in everyday use, on the session: the title and status
// of the list in memory, settings saved on exit, recent word lists, files
// dropped on the window, the export names told before writing, and the
// preview size kept for the next start.
#include "activities/catalogue.h"
#include "activities_fixture.h"

namespace lexi::testing {
namespace {

TEST_F(ActivitiesTest, TitleAndStatusShowTheListInMemory) {
  StartActivities();
  WriteText(Docs() / "animals.wlc", kAnimalsWlc);
  prompts->fileAnswers = {Docs() / "animals.wlc"};
  ASSERT_TRUE(session->OpenWordList());
  EXPECT_EQ(view->title, "LEXIFORGE - animals");
  session->ChooseActivity(kFillIn);
  EXPECT_EQ(view->panes[3], "3 Words Used");

  // New: nothing on screen names the old list any more.
  session->NewWordList();
  EXPECT_EQ(view->title, "LEXIFORGE");
  EXPECT_EQ(view->panes[1], "Word List not opened yet.");
  EXPECT_EQ(view->panes[2], "0 Words Available");
  EXPECT_EQ(view->panes[3], "");

  // Typed rows count as soon as they are taken in, and Save does not offer
  // to write them over the old file.
  Type(1, "lion", "big cat");
  Type(2, "seal", "swims");
  session->CommitGridEdits();
  EXPECT_EQ(view->panes[1], "Word List not saved yet.");
  EXPECT_EQ(view->panes[2], "2 Words Available");
  session->SaveWordList();
  EXPECT_EQ(prompts->fileRequests.back().proposedName, "");

  session->CloseWordList();
  EXPECT_EQ(view->title, "LEXIFORGE");
}

TEST_F(ActivitiesTest, ClosingSavesTheSettingsWhenSaveSettingsOnExitIsTicked) {
  for (int autoSave : {1, 0}) {
    SCOPED_TRACE(autoSave);
    WriteText(folders.SettingsFile, "[Printer]\r\nAutoSave=" + std::to_string(autoSave) + "\r\n");
    StartActivities();
    TypeWords(10);
    session->ChooseActivity(kSearchWords);
    session->SeaTotalColumnsChange(30);
    prompts->confirmAnswers = {false};  // do not save the typed list
    ShutDown();
    EXPECT_EQ(Ini().find("WSTotalCols=30") != std::string::npos, autoSave == 1);
  }
}

TEST_F(ActivitiesTest, RecentWordListsFollowOpenAndSaveAndForgetMissingOnes) {
  StartActivities();
  for (const char* name : {"a.wlc", "b.wlc"}) WriteText(Docs() / name, kAnimalsWlc);
  for (const char* name : {"a.wlc", "b.wlc", "a.wlc"}) {
    prompts->fileAnswers = {Docs() / name};
    ASSERT_TRUE(session->OpenWordList());
  }
  prompts->fileAnswers = {Docs() / "c.wlc", Docs() / "table.htm"};
  ASSERT_TRUE(session->SaveWordListAs());
  ASSERT_TRUE(session->SaveWordListAs());  // an HTML table is no list to reopen
  const auto names = [this] {
    std::vector<std::string> out;
    for (const RecentWordList& r : session->RecentWordLists()) out.push_back(r.file.filename());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"c.wlc", "a.wlc", "b.wlc"}));

  // Kept in the settings file for the next start.
  StartSession();
  EXPECT_EQ(names(), (std::vector<std::string>{"c.wlc", "a.wlc", "b.wlc"}));

  // A list that is gone shows as missing; choosing it offers to remove it.
  std::filesystem::remove(Docs() / "b.wlc");
  EXPECT_TRUE(session->RecentWordLists()[2].missing);
  prompts->confirmAnswers = {false};
  EXPECT_FALSE(session->OpenRecentWordList(Docs() / "b.wlc"));
  EXPECT_EQ(names().size(), 3u);
  prompts->confirmAnswers = {true};
  EXPECT_FALSE(session->OpenRecentWordList(Docs() / "b.wlc"));
  EXPECT_EQ(prompts->Count("confirm: The word list \"" + (Docs() / "b.wlc").string() +
                           "\" can no longer be found.\rRemove it from the recent files?"),
            2);
  EXPECT_EQ(names(), (std::vector<std::string>{"c.wlc", "a.wlc"}));

  ASSERT_TRUE(session->OpenRecentWordList(Docs() / "a.wlc"));
  EXPECT_EQ(session->list.WLName1, "a");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.wlc", "c.wlc"}));
}

TEST_F(ActivitiesTest, ADroppedFileOpensOrImportsAfterTheSaveQuestion) {
  StartActivities();
  WriteText(Docs() / "Zoo.WLC", kAnimalsWlc);
  WriteText(root / "words.csv", "moon,\"our satellite\"\r\nsun,star\r\n");
  WriteText(root / "photo.png", "\x89PNG");
  Type(1, "typed");

  prompts->confirmAnswers = {false};
  ASSERT_TRUE(session->OpenDroppedFile(Docs() / "Zoo.WLC"));
  EXPECT_EQ(prompts->Count("confirm: Save Word List changes before proceeding?"), 1);
  EXPECT_EQ(session->list.WordCount, 3);
  EXPECT_TRUE(prompts->fileRequests.empty()) << "no chooser for a dropped file";

  ASSERT_TRUE(session->OpenDroppedFile(root / "words.csv"));
  EXPECT_EQ(session->list.Words[1], "moon");

  EXPECT_FALSE(session->OpenDroppedFile(root / "photo.png"));
  EXPECT_EQ(prompts->Count("error: Unrecognized file type extension."), 1);
  EXPECT_EQ(session->list.Words[1], "moon");
}

TEST_F(ActivitiesTest, TheExportChooserIsToldTheNamesBeforeAnythingIsWritten) {
  StartActivities();
  TypeWords(10);
  session->ChooseActivity(kMatching);
  const std::filesystem::path out = root / "out";
  std::filesystem::create_directories(out);

  prompts->fileAnswers = {std::nullopt};
  session->ProgSaveActBtnClick();
  const FileRequest request = prompts->fileRequests.back();
  ASSERT_TRUE(request.describe);
  EXPECT_EQ(request.describe(out / "matching.pdf"), "Will write:\nmatching-MA.pdf");
  EXPECT_EQ(request.describe(out / "list.jpeg"), "Unrecognized file type extension.");
  session->settings.WhichForm = 3;
  EXPECT_EQ(request.describe(out / "unit.txt"), "Will write:\nunit-MA-T.txt");
  EXPECT_EQ(request.describe(out / "unit.bmp"),
            "Will write 2 files:\nunit-MA-S.bmp\nunit-MA-T.bmp");
  EXPECT_FALSE(std::filesystem::exists(out / "matching-MA.pdf")) << "nothing written yet";

  // Saved: the status bar names what was written; the chooser then says
  // the file is there.
  session->settings.WhichForm = 1;
  prompts->fileAnswers = {out / "matching.pdf"};
  session->ProgSaveActBtnClick();
  EXPECT_EQ(sinks.made.back().file, out / "matching-MA.pdf");
  EXPECT_EQ(view->panes[4], "Saved matching-MA.pdf");
  WriteText(out / "matching-MA.pdf", "%PDF");  // what the PDF writer leaves there
  EXPECT_EQ(request.describe(out / "matching.pdf"),
            "Will write:\nmatching-MA.pdf (replaces the file there)");

  session->ChooseActivity(kBingo);
  EXPECT_EQ(request.describe(out / "cards.txt"), "Bingo Cards can not be saved as a text file.");
}

TEST_F(ActivitiesTest, TheWholePageFitsThePanelAndIsKeptForTheNextStart) {
  StartActivities();
  session->SetPreviewInputs({600, 576, 96, 500, 0});
  TypeWords(10);
  session->ChooseActivity(kFillIn);
  session->ProgWholePageBtnClick(true);
  const PreviewSurface& whole = session->geometry.ActivityPreview;
  EXPECT_EQ(whole.SizeMode, kPreviewWholePage);
  EXPECT_LE(whole.BitmapHeight, 470) << "the height fits the panel";
  EXPECT_NEAR(whole.BitmapWidth * 11.0 / 8.5, whole.BitmapHeight, 1.0);
  EXPECT_EQ(whole.PaintBoxHeight, whole.BitmapHeight);

  StartSession();
  EXPECT_EQ(session->geometry.ActivityPreview.SizeMode, kPreviewWholePage);
  session->ProgWholePageBtnClick(false);
  StartSession();
  EXPECT_EQ(session->geometry.ActivityPreview.SizeMode, kPreviewFitToPanel);
}

}  // namespace
}  // namespace lexi::testing
