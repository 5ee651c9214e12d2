// Open, Save, Save As, Import and Merge through the file choosers, and the
// editing commands that go through the prompts.
#include "session_fixture.h"
#include "wordlist/editing_commands.h"

namespace lexi::testing {
namespace {

// Each test starts with a session that is already started and activated, so settings, the start
// tip and the start-up load have run before the test body.
class SessionFilesTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    StartSession();
    Activate();
  }
  // Writes kAnimalsWlc into the default folder and queues that path as the only file answer, so
  // the next chooser picks it. An ASSERT inside a void helper only leaves the helper, not the
  // calling test.
  void OpenAnimals() {
    WriteText(Docs() / "animals.wlc", kAnimalsWlc);
    prompts->fileAnswers = {Docs() / "animals.wlc"};
    ASSERT_TRUE(session->OpenWordList());
  }
};

// Follows one open from end to end: a single file request with the open title, filter and start
// folder, then three words loaded and the undo history cleared once. WLDrive stays empty because
// the file lies in the default folder.
TEST_F(SessionFilesTest, OpenLoadsTheChosenListFromTheDefaultFolder) {
  OpenAnimals();
  ASSERT_EQ(prompts->fileRequests.size(), 1u);
  const FileRequest& request = prompts->fileRequests[0];
  EXPECT_EQ(request.title, "Open Word List");
  EXPECT_EQ(request.filter, kOpenFilterQt);
  // DefaultWordListFolder ends with a separator while the chooser's start folder does not, hence
  // the appended "/".
  EXPECT_EQ(request.startFolder.string() + "/", Docs().string());
  EXPECT_EQ(session->list.WordCount, 3);
  EXPECT_EQ(session->list.WLDrive, "");  // the default folder
  EXPECT_EQ(session->list.WLName1, "animals");
  EXPECT_EQ(session->grid.Word(1), "cat");
  EXPECT_EQ(session->grid.TopicBox, "Animals");
  EXPECT_EQ(view->panes[1], "animals.wlc");
  EXPECT_EQ(view->undoClears, 1);
  EXPECT_EQ(view->pages.back(), Page::WordLists);
}

// With the answer queue emptied, every chooser gets the empty-optional fallback, which acts as
// Cancel. None of the four commands may touch the words, the name or the Modified flag, or report
// an error.
TEST_F(SessionFilesTest, CancelledChoosersChangeNothing) {
  OpenAnimals();
  const WordList before = session->list;
  prompts->fileAnswers.clear();
  EXPECT_FALSE(session->OpenWordList());
  EXPECT_FALSE(session->SaveWordListAs());
  EXPECT_FALSE(session->ImportWordList());
  EXPECT_FALSE(session->MergeWordList());
  EXPECT_EQ(session->list.Words, before.Words);
  EXPECT_EQ(session->list.WLName1, "animals");
  EXPECT_FALSE(session->list.Modified);
  EXPECT_EQ(prompts->Count("error: "), 0);
}

// Rows typed but not committed already count as a change, so the save question comes before the
// chooser. No three-way answer is queued, so the question goes to the Prompts base class, and the
// open still goes ahead, as the three words show.
TEST_F(SessionFilesTest, OpenAsksToSaveTypedChangesFirst) {
  Type(1, "apple");
  WriteText(Docs() / "animals.wlc", kAnimalsWlc);
  prompts->fileAnswers = {Docs() / "animals.wlc"};
  session->OpenWordList();
  EXPECT_EQ(prompts->log.front(), "confirm: Save Word List changes before proceeding?");
  EXPECT_EQ(session->list.WordCount, 3);
}

// A .csv picked in the open chooser is refused with one error, and the list opened before keeps
// its count and extension.
TEST_F(SessionFilesTest, OpeningAnotherKindOfFileKeepsTheList) {
  OpenAnimals();
  WriteText(Docs() / "data.csv", "a,b\r\n");
  prompts->fileAnswers = {Docs() / "data.csv"};
  EXPECT_FALSE(session->OpenWordList());
  EXPECT_EQ(prompts->Count("error: Unrecognized file type extension."), 1);
  EXPECT_EQ(session->list.WordCount, 3);
  EXPECT_EQ(session->list.WordListExt, ".wlc");
}

// Saving a list that came from a file writes back to that file without a chooser, so only the
// open's request is recorded. The queued zoo.wlc answer is therefore still waiting, and
// SaveWordListAs uses it.
TEST_F(SessionFilesTest, SaveProposesTheNameAndSaveAsProposesNone) {
  OpenAnimals();
  Type(4, "gnu", "a wildebeest");
  prompts->fileAnswers = {root / "copy" / "zoo.wlc"};
  // The fixture only creates docs and config, so the target folder must exist before the save.
  std::filesystem::create_directories(root / "copy");
  ASSERT_TRUE(session->SaveWordList());  // to its own file: no dialogue
  EXPECT_EQ(prompts->fileRequests.size(), 1u);
  EXPECT_NE(ReadText(Docs() / "animals.wlc").find("gnu,\"a wildebeest\"\r\n"), std::string::npos);
  EXPECT_FALSE(session->list.Modified);

  ASSERT_TRUE(session->SaveWordListAs());
  EXPECT_EQ(prompts->fileRequests[1].proposedName, "");
  EXPECT_EQ(prompts->fileRequests[1].filter, kSaveFilterQt);
  EXPECT_TRUE(std::filesystem::exists(root / "copy" / "zoo.wlc"));
  EXPECT_EQ(session->list.WLName1, "zoo");
  EXPECT_EQ(session->list.WLDrive, (root / "copy").string() + "/");
  EXPECT_EQ(view->panes[1], "zoo.wlc");

  // A named list without a file of its own is offered its name.
  session->NewWordList();
  // A fresh list has no file of its own. Giving it only a name makes Save show the chooser with
  // "birds.wlc" proposed, and the queued nullopt cancels it.
  Type(1, "owl");
  session->list.WLName1 = "birds";
  prompts->fileAnswers = {std::nullopt};
  EXPECT_FALSE(session->SaveWordList());
  EXPECT_EQ(prompts->fileRequests.back().proposedName, "birds.wlc");
}

// Picking list.csv in Save As writes list.WL, so that choice means the older format. That format
// is refused while the extra-information box holds text.
TEST_F(SessionFilesTest, SaveAsLegacyAndHtml) {
  OpenAnimals();
  // The older format has no place for the extra information: refused.
  prompts->fileAnswers = {Docs() / "list.csv"};
  EXPECT_FALSE(session->SaveWordListAs());
  EXPECT_EQ(prompts->Count("error: This list cannot be saved in the older .WL format:"), 1);
  EXPECT_FALSE(std::filesystem::exists(Docs() / "list.WL"));
  session->grid.ExtraInfoBox.clear();
  // Two answers are queued, one for each of the next two Save As calls.
  prompts->fileAnswers = {Docs() / "list.csv", Docs() / "page.htm"};
  ASSERT_TRUE(session->SaveWordListAs());
  // The .WL file starts with the word count after a space, here " 3" for the three animals.
  EXPECT_EQ(ReadText(Docs() / "list.WL").substr(0, 3), " 3\r");
  ASSERT_TRUE(session->SaveWordListAs());
  EXPECT_NE(ReadText(Docs() / "page.htm").find("Clue - Definition"), std::string::npos);
}

// Nothing has been typed since activation, so Save refuses with an error and writes no file.
TEST_F(SessionFilesTest, SavingAnEmptyListIsRefused) {
  prompts->fileAnswers = {Docs() / "nothing.wlc"};
  EXPECT_FALSE(session->SaveWordList());
  EXPECT_EQ(prompts->Count("error: No words. Can not save Word List"), 1);
  EXPECT_FALSE(std::filesystem::exists(Docs() / "nothing.wlc"));
}

// For a .txt import, the file name without extension becomes WLName1 and WordListExt stays empty,
// so pane 1 shows just "words".
TEST_F(SessionFilesTest, ImportReplacesTheList) {
  WriteText(root / "in" / "words.txt", "alpha,first\r\nbeta\r\n");
  prompts->fileAnswers = {root / "in" / "words.txt"};
  ASSERT_TRUE(session->ImportWordList());
  EXPECT_EQ(prompts->fileRequests[0].title, "Import Word List");
  EXPECT_EQ(prompts->fileRequests[0].filter, kImportFilterQt);
  EXPECT_EQ(session->list.WordCount, 2);
  EXPECT_EQ(session->list.WLName1, "words");
  EXPECT_EQ(session->list.WordListExt, "");
  EXPECT_EQ(session->grid.Clue(1), "first");
  EXPECT_EQ(view->panes[1], "words");
  EXPECT_EQ(view->panes[2], "");
}

// "cat" is already in the list and is not added again. The count of 5 is the three animals, the
// typed "yak" and "lion". The typed row is taken in before the merge, so "lion" lands in row 5.
TEST_F(SessionFilesTest, MergeAppendsNewWordsAndKeepsTheListsIdentity) {
  OpenAnimals();
  Type(4, "yak", "typed, not yet taken in");
  WriteText(root / "other" / "more.wlc", "More\r\ncat,again\r\nlion,\"big cat\"\r\n");
  prompts->fileAnswers = {root / "other" / "more.wlc"};
  ASSERT_TRUE(session->MergeWordList());
  ASSERT_EQ(session->list.WordCount, 5);
  EXPECT_EQ(session->list.Words[4], "yak");  // typed rows survive the merge
  EXPECT_EQ(session->list.Words[5], "lion");
  EXPECT_EQ(session->grid.Word(5), "lion");
  EXPECT_EQ(session->list.WLName1, "animals");
  EXPECT_EQ(session->list.WLDrive, "");
  EXPECT_EQ(session->list.WordListExt, ".wlc");
  // The list keeps its name and folder, but its contents no longer match its file.
  EXPECT_TRUE(session->list.Modified);
}

// kNoChange leaves Modified clear, and upper case changes the words only. After shuffling, each
// word is checked against its own clue because the order is random.
TEST_F(SessionFilesTest, ManipulateGoesThroughTheDialogue) {
  OpenAnimals();
  prompts->manipulateAnswers = {kNoChange};
  session->Manipulate();
  EXPECT_FALSE(session->list.Modified);

  prompts->manipulateAnswers = {kWordsToUpperCase};
  session->Manipulate();
  EXPECT_EQ(session->grid.Word(1), "CAT");
  EXPECT_TRUE(session->list.Modified);

  prompts->manipulateAnswers = {kRandomizeOrder};
  session->Manipulate();
  ASSERT_EQ(session->list.WordCount, 3);
  // Words and Clues are indexed from 1; the entry at 0 is not a row.
  for (int i = 1; i <= 3; ++i) {
    const std::string& w = session->list.Words[i];
    const std::string& c = session->list.Clues[i];
    EXPECT_TRUE((w == "CAT" && c == "a small pet") || (w == "OX" && c == "beast") ||
                (w == "ZEBRA" && c == "striped horse"))
        << w << " / " << c;
  }
  // Reordering the list empties the activity's prepared and activity words.
  EXPECT_TRUE(session->activity.PreparedWords.empty());
  EXPECT_TRUE(session->activity.ActivityWords.empty());
}

// Deleting row 2 after a Yes closes the gap in the grid at once, but the list count drops only at
// the next commit.
TEST_F(SessionFilesTest, DeleteAsksAndClosesTheGap) {
  OpenAnimals();
  session->grid.CurrentCellRow = 2;
  session->grid.CurrentCellCol = 1;
  prompts->confirmAnswers = {true};
  session->DeleteRow();
  EXPECT_EQ(prompts->log.back(), "confirm: Delete selected word and clue from list?");
  EXPECT_EQ(session->grid.Word(2), "zebra");
  session->CommitGridEdits();
  EXPECT_EQ(session->list.WordCount, 2);
  EXPECT_TRUE(session->list.Modified);
}

// With no cell chosen, inserting a character is an error.
TEST_F(SessionFilesTest, SpecialCharacterNeedsAChosenCell) {
  OpenAnimals();
  session->InsertSpecialCharacter(std::nullopt);
  EXPECT_EQ(prompts->Count("error: Table position to insert character not selected."), 1);

  Type(1, "pia");
  session->grid.CurrentCellRow = 1;
  session->grid.CurrentCellCol = 1;
  session->grid.CellChosen = true;
  // The character goes in at position 2 of "pia", giving "piña", and the call returns 3, one past
  // the inserted character.
  prompts->characterAnswers = {241};  // ñ
  EXPECT_EQ(session->InsertSpecialCharacter(2), 3);
  EXPECT_EQ(session->grid.Word(1), "pi\u00F1" "a");

  // With no position given, the character is appended to the end of instruction cell 1's text,
  // which is "BINGO" after activation.
  session->instGrid.CurrentCellRow = 1;
  session->instGrid.CurrentCellCol = 2;
  session->instGrid.CellChosen = true;
  prompts->characterAnswers = {233};  // é
  session->InsertInstructionCharacter(std::nullopt);
  EXPECT_EQ(session->instGrid.Cells[1], "BINGO\u00E9");
}

}  // namespace
}  // namespace lexi::testing
