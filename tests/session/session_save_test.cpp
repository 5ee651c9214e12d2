// Save writes to the list's own file, and work done elsewhere is not
// overwritten silently: a file changed by another program, a list open in
// a second window, activity files already there.
#include <chrono>

#include "activities/catalogue.h"
#include "activities_fixture.h"
#include "session/list_marker.h"

namespace lexi::testing {
namespace {

namespace fs = std::filesystem;

class SaveTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    WriteText(Docs() / "animals.wlc", kAnimalsWlc);
    StartActivities();
  }
  // Another program writes the file: new content, a later time.
  static void ChangeElsewhere(const fs::path& file, const std::string& text) {
    const auto before = fs::last_write_time(file);
    WriteText(file, text);
    fs::last_write_time(file, before + std::chrono::seconds(2));
  }
};

TEST_F(SaveTest, SaveWritesToTheListsOwnFileWithoutADialogue) {
  ASSERT_TRUE(session->OpenWordList(Docs() / "animals.wlc"));
  Type(4, "yak", "a long-haired ox");
  session->GridEdited();
  EXPECT_TRUE(view->unsaved);
  ASSERT_TRUE(session->SaveWordList());
  EXPECT_EQ(prompts->Count("save: "), 0);
  EXPECT_EQ(prompts->Count("confirm: "), 0);
  EXPECT_NE(ReadText(Docs() / "animals.wlc").find("yak"), std::string::npos);
  EXPECT_FALSE(view->unsaved);

  // Save As keeps its dialogue.
  prompts->fileAnswers = {Docs() / "zoo.wlc"};
  ASSERT_TRUE(session->SaveWordListAs());
  EXPECT_EQ(prompts->Count("save: "), 1);
  Type(5, "gnu");
  ASSERT_TRUE(session->SaveWordList());
  EXPECT_EQ(prompts->Count("save: "), 1) << "now its own file is zoo.wlc";
  EXPECT_NE(ReadText(Docs() / "zoo.wlc").find("gnu"), std::string::npos);
  EXPECT_EQ(ReadText(Docs() / "animals.wlc").find("gnu"), std::string::npos);

  // A list typed afresh, or imported from text, has no file of its own yet.
  const struct {
    const char* how;
    void (*make)(Session&, const fs::path& docs);
  } fileless[] = {
      {"New", [](Session& s, const fs::path&) { s.NewWordList(); }},
      {"Import", [](Session& s, const fs::path& docs) { s.ImportWordList(docs / "words.txt"); }},
  };
  WriteText(Docs() / "words.txt", "moose\nelk\n");
  for (const auto& f : fileless) {
    f.make(*session, Docs());
    Type(1, "moose");
    Type(2, "elk");
    prompts->fileAnswers = {std::nullopt};
    const int before = prompts->Count("save: ");
    EXPECT_FALSE(session->SaveWordList()) << f.how;
    EXPECT_EQ(prompts->Count("save: "), before + 1) << f.how;
  }
}

TEST_F(SaveTest, SaveAsksBeforeReplacingAFileChangedElsewhere) {
  ASSERT_TRUE(session->OpenWordList(Docs() / "animals.wlc"));
  ChangeElsewhere(Docs() / "animals.wlc", "Animals\r\nlion\r\n");
  Type(4, "yak");
  session->GridEdited();

  prompts->confirmAnswers = {false};
  EXPECT_FALSE(session->SaveWordList());
  ASSERT_EQ(prompts->Count("confirm: \"animals.wlc\" was changed by another program"), 1);
  EXPECT_EQ(ReadText(Docs() / "animals.wlc"), "Animals\r\nlion\r\n") << "their work stays";
  EXPECT_TRUE(view->unsaved) << "and so does ours";

  // Exit's Yes runs that Save too: a No there keeps the window open.
  prompts->threeWayAnswers = {Answer::Yes};
  prompts->confirmAnswers = {false};
  session->Exit();
  EXPECT_EQ(view->closeRequests, 0);

  prompts->confirmAnswers = {true};
  ASSERT_TRUE(session->SaveWordList());
  EXPECT_NE(ReadText(Docs() / "animals.wlc").find("yak"), std::string::npos);

  // Once saved here, the file is ours again: no question.
  Type(5, "gnu");
  ASSERT_TRUE(session->SaveWordList());
  EXPECT_EQ(prompts->Count("confirm: \"animals.wlc\" was changed"), 3);
}

TEST_F(SaveTest, ASecondProgramOpeningTheSameListSaysSo) {
  session->EnableAutosave();
  ASSERT_TRUE(session->OpenWordList(Docs() / "animals.wlc"));
  EXPECT_EQ(Messages().size(), 0u);

  ScriptedPrompts otherPrompts;
  RecordingView otherView;
  {
    Session other(otherPrompts, otherView, folders, Random(1));
    other.Start();
    other.EnableAutosave();
    ASSERT_TRUE(other.OpenWordList(Docs() / "animals.wlc"));
    ASSERT_EQ(otherPrompts.Count("info: \"animals.wlc\" is also open in another Lexiforge window."),
              1);
    // A list the first program does not have open says nothing.
    WriteText(Docs() / "birds.wlc", "Birds\r\nowl\r\n");
    ASSERT_TRUE(other.OpenWordList(Docs() / "birds.wlc"));
    EXPECT_EQ(otherPrompts.Count("info: "), 1);
  }
  // The first program lets go of its list: nobody has it open.
  session->NewWordList();
  Session third(otherPrompts, otherView, folders, Random(2));
  third.Start();
  third.EnableAutosave();
  ASSERT_TRUE(third.OpenWordList(Docs() / "animals.wlc"));
  EXPECT_EQ(otherPrompts.Count("info: "), 1);
  EXPECT_FALSE(session->ListFile().has_value());
}

TEST_F(SaveTest, AnActivityExportAsksBeforeReplacingFiles) {
  TypeWords(10);
  session->ChooseActivity(kCryptoList);
  fs::create_directories(root / "out");
  WriteText(root / "out" / "notes-CR.pdf", "kept");

  prompts->fileAnswers = {root / "out" / "notes.pdf"};
  prompts->confirmAnswers = {false};
  session->ProgSaveActBtnClick();
  EXPECT_EQ(prompts->Count("confirm: \"notes-CR.pdf\" already exists."), 1);
  EXPECT_TRUE(sinks.made.empty());

  prompts->fileAnswers = {root / "out" / "notes.pdf"};
  prompts->confirmAnswers = {true};
  session->ProgSaveActBtnClick();
  EXPECT_EQ(sinks.made.size(), 1u);

  // A new name asks nothing.
  prompts->fileAnswers = {root / "out" / "fresh.pdf"};
  session->ProgSaveActBtnClick();
  EXPECT_EQ(prompts->Count("confirm: \""), 2);
  EXPECT_EQ(sinks.made.size(), 2u);

  // The text form is written straight to its file: kept on No.
  WriteText(root / "out" / "quiz-CR-S.txt", "kept");
  prompts->fileAnswers = {root / "out" / "quiz.txt"};
  prompts->confirmAnswers = {false};
  session->ProgSaveActBtnClick();
  EXPECT_EQ(ReadText(root / "out" / "quiz-CR-S.txt"), "kept");
}

TEST_F(SaveTest, TheExportDialoguesTitleFollowsTheFormat) {
  TypeWords(10);
  session->ChooseActivity(kCryptoList);
  session->ProgSaveActBtnClick();
  ASSERT_EQ(prompts->fileRequests.size(), 1u);
  const FileRequest& request = prompts->fileRequests[0];
  ASSERT_TRUE(request.titleFor);
  EXPECT_EQ(request.titleFor("PDF files (*.pdf)"), "Save Activity as PDF file");
  EXPECT_EQ(request.titleFor("JPG files (*.jpg)"), "Save Activity as JPG file");
  EXPECT_EQ(request.titleFor("Text files (*.txt)"), "Save Activity as Text file");
  EXPECT_EQ(request.titleFor("All files (*)"), "Save Activity");
}

TEST_F(SaveTest, MultipleFormsAlwaysOpensThePrintDialogueWithOneCopy) {
  session->settings.PrnCheck = 1;  // the printer was reviewed already
  session->settings.PrnAlways = 0;
  session->settings.BingoForms = 2;
  TypeWords(30);
  session->ChooseActivity(kBingo);
  session->ProgPrnSingleBtnClick();
  EXPECT_EQ(prompts->Count("print: "), 0) << "Print Page keeps the review settings";
  session->ProgPrnMultiBtnClick();
  ASSERT_EQ(prompts->Count("print: "), 1);
  EXPECT_TRUE(prompts->printRequests.back().oneCopy);
  EXPECT_EQ(session->settings.PrnCheck, 1);

  prompts->printerSetupAnswer = false;
  const size_t jobs = sinks.made.size();
  session->ProgPrnMultiBtnClick();
  EXPECT_EQ(prompts->Count("print: "), 2);
  EXPECT_EQ(sinks.Last().Begins(), 0) << "cancelled: nothing printed";
  EXPECT_EQ(sinks.made.size(), jobs + 1);
  EXPECT_EQ(session->settings.PrnCheck, 1) << "a cancelled set of forms leaves the review as it was";
}

}  // namespace
}  // namespace lexi::testing
