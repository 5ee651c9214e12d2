// Nothing typed is lost: the save question's Cancel, and the copies of
// unsaved work that survive a crash.
#include <cerrno>

#include "session/autosave.h"
#include "session_fixture.h"

namespace lexi::testing {
namespace {

namespace fs = std::filesystem;

// Copies() finds the .lxa safety copies in the settings folder and ignores the .lock files beside
// them. TypeList commits two rows and a topic. Crash ends the session with no CloseQuery or Close,
// so its files stay on disk.
class SafetyTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    StartSession();
    Activate();
  }
  // The copies of unsaved work in the settings folder.
  std::vector<fs::path> Copies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folders.SettingsFolder)) {
      if (entry.path().extension() == ".lxa") copies.push_back(entry.path());
    }
    return copies;
  }
  // Rows typed into a fresh list, taken in by a commit.
  void TypeList() {
    Type(1, "apple", "a fruit");
    Type(2, "pear");
    session->grid.TopicBox = "Fruit";
    session->CommitGridEdits();
  }
  // Ends the session as a crash or kill would: no shut-down at all.
  void Crash() {
    // The session holds references to the prompts and the view, so it is destroyed before them.
    session.reset();
    prompts.reset();
    view.reset();
  }
};

// Each of the seven commands is run three ways on a fresh session. Every run must ask the save
// question once, show no open or import chooser, and leave the list, topic, Modified flag and
// window as they were.
TEST_F(SafetyTest, CancelOrAnUnfinishedSaveAbandonsTheCommandAndKeepsTheList) {
  const struct {
    const char* command;
    void (*run)(Session&);
  } commands[] = {
      {"New", [](Session& s) { s.NewWordList(); }},
      {"Open", [](Session& s) { s.OpenWordList(); }},
      {"Import", [](Session& s) { s.ImportWordList(); }},
      {"Close", [](Session& s) { s.CloseWordList(); }},
      {"Exit", [](Session& s) { s.Exit(); }},
      {"closing the window", [](Session& s) { EXPECT_FALSE(s.Close()); }},
      {"Go To Activities", [](Session& s) { s.GoToActivities(); }},
  };
  WriteText(Docs() / "other.wlc", "Other\r\nox\r\n");
  for (const auto& c : commands) {
    // Cancel; Yes with the Save dialogue cancelled; Yes with a save that fails.
    for (int way = 0; way < 3; ++way) {
      StartSession();
      Activate();
      TypeList();
      // Way 0 answers Cancel. Ways 1 and 2 answer Yes; way 1 then cancels the save chooser, and
      // way 2 gives a path inside a folder that is never created, so the write fails.
      prompts->threeWayAnswers = {way == 0 ? Answer::Cancel : Answer::Yes};
      if (way == 1) prompts->fileAnswers = {std::nullopt};
      if (way == 2) prompts->fileAnswers = {root / "missing" / "fruit.wlc"};
      // Were the command to go on, its chooser would open other.wlc.
      prompts->fileAnswers.push_back(Docs() / "other.wlc");
      c.run(*session);
      const auto what = ::testing::Message() << c.command << ", way " << way;
      EXPECT_EQ(prompts->Count("confirm: Save Word List changes before proceeding?"), 1) << what;
      EXPECT_EQ(prompts->Count("open: ") + prompts->Count("import: "), 0) << what;
      EXPECT_EQ(session->list.WordCount, 2) << what;
      EXPECT_EQ(session->grid.Word(1), "apple") << what;
      EXPECT_EQ(session->list.Topic, "Fruit") << what;
      EXPECT_TRUE(session->list.Modified) << what;
      EXPECT_EQ(view->closeRequests, 0) << what;
    }
  }
}

// Answering No lets New clear the list. Answering Yes with a save that completes lets Exit write
// fruit.wlc and ask the view to close once.
TEST_F(SafetyTest, NoAndAFinishedSaveLetTheCommandGoOn) {
  TypeList();
  prompts->threeWayAnswers = {Answer::No};
  session->NewWordList();
  EXPECT_EQ(session->list.WordCount, 0);

  TypeList();
  prompts->threeWayAnswers = {Answer::Yes};
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  session->Exit();
  EXPECT_TRUE(fs::exists(Docs() / "fruit.wlc"));
  EXPECT_EQ(view->closeRequests, 1);
}

// A tick with nothing unsaved writes no copy.
TEST_F(SafetyTest, ACommitOrTheMinuteTimerKeepsACopyThatGoesWhenTheListIsSaved) {
  session->EnableAutosave();
  session->AutosaveTick();
  EXPECT_TRUE(Copies().empty());  // nothing unsaved yet

  // Rows typed but not yet taken in are copied by the timer.
  Type(1, "apple", "a fruit");
  session->AutosaveTick();
  ASSERT_EQ(Copies().size(), 1u);
  // Each row in the copy is a line of the form "row", tab, word, tab, clue. The tick copies grid
  // rows without committing them, which is why list.Words is still empty.
  EXPECT_NE(ReadText(Copies()[0]).find("row\tapple\ta fruit\n"), std::string::npos);
  EXPECT_EQ(session->grid.Word(1), "apple");
  EXPECT_TRUE(session->list.Words.empty());  // the timer took nothing in

  Type(2, "pear");
  session->CommitGridEdits();
  // A commit rewrites the copy at once, without waiting for the timer.
  EXPECT_NE(ReadText(Copies()[0]).find("row\tpear\t\n"), std::string::npos);

  prompts->fileAnswers = {Docs() / "fruit.htm"};
  ASSERT_TRUE(session->SaveWordListAs());
  // Writing an HTML page keeps the copy, and only a .wlc save removes it.
  EXPECT_EQ(Copies().size(), 1u);  // an HTML page is an export, not the list saved
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  ASSERT_TRUE(session->SaveWordListAs());
  EXPECT_TRUE(Copies().empty());

  // Saved work needs no copy, also once the grid is committed again.
  session->CommitGridEdits();
  session->AutosaveTick();
  EXPECT_TRUE(Copies().empty());
}

// New, Close and closing the window each throw the work away after a No, and the copy must go with
// it. This session is not activated, and TypeList's commit alone creates the copy.
TEST_F(SafetyTest, TheCopyGoesWhenTheWorkIsDiscardedOnPurpose) {
  const struct {
    const char* command;
    void (*run)(Session&);
  } commands[] = {
      {"New", [](Session& s) { s.NewWordList(); }},
      {"Close", [](Session& s) { s.CloseWordList(); }},
      {"closing the window", [](Session& s) { EXPECT_TRUE(s.Close()); }},
  };
  for (const auto& c : commands) {
    StartSession();
    session->EnableAutosave();
    TypeList();
    ASSERT_EQ(Copies().size(), 1u) << c.command;
    prompts->threeWayAnswers = {Answer::No};
    c.run(*session);
    EXPECT_TRUE(Copies().empty()) << c.command;
  }

  // "No" to the question before Go To Activities keeps the list in memory:
  // it is still unsaved work, so its copy stays.
  StartSession();
  session->EnableAutosave();
  TypeList();
  prompts->threeWayAnswers = {Answer::No};
  session->GoToActivities();
  session->AutosaveTick();
  EXPECT_EQ(Copies().size(), 1u);
}

// On each of these paths a No leaves the list on screen, still marked unsaved and still copied by
// the timer. Exit then asks again, and Cancel keeps the window, the list and the copy.
TEST_F(SafetyTest, NoKeepsAListThatStaysOnScreenUnsavedWithItsCopy) {
  const struct {
    const char* path;
    void (*run)(Session&, const fs::path& docs);
  } paths[] = {
      {"Open, dialogue cancelled", [](Session& s, const fs::path&) { s.OpenWordList(); }},
      {"Import, dialogue cancelled", [](Session& s, const fs::path&) { s.ImportWordList(); }},
      {"Open of an unreadable file",
       [](Session& s, const fs::path& docs) { s.OpenWordList(docs / "gone.wlc"); }},
      {"Go To Activities", [](Session& s, const fs::path&) { s.GoToActivities(); }},
      {"Preferences page", [](Session& s, const fs::path&) {
         s.LeavePage(Page::WordLists);
         s.ShowPreferences();
       }},
      {"Print Act page", [](Session& s, const fs::path&) { s.LeavePage(Page::WordLists); }},
  };
  for (const auto& p : paths) {
    // A replaced session leaves its copy behind, so copies from the previous round are removed
    // before the count is checked.
    for (const fs::path& copy : Copies()) fs::remove(copy);  // the last round's
    StartSession();
    session->EnableAutosave();
    TypeList();
    EXPECT_TRUE(view->unsaved) << p.path;
    prompts->threeWayAnswers = {Answer::No};
    // Only the Open and Import paths show a chooser; this answer cancels it.
    prompts->fileAnswers = {std::nullopt};
    p.run(*session, Docs());
    EXPECT_EQ(prompts->Count("confirm: Save Word List changes before proceeding?"), 1) << p.path;
    EXPECT_EQ(session->list.WordCount, 2) << p.path;
    EXPECT_TRUE(view->unsaved) << p.path;
    session->AutosaveTick();
    EXPECT_EQ(Copies().size(), 1u) << p.path;

    // Exit asks again; Cancel keeps the window, the list and its copy.
    prompts->threeWayAnswers = {Answer::Cancel};
    session->Exit();
    EXPECT_EQ(prompts->Count("confirm: Save Word List changes before proceeding?"), 2) << p.path;
    EXPECT_EQ(view->closeRequests, 0) << p.path;
    EXPECT_EQ(Copies().size(), 1u) << p.path;
    EXPECT_TRUE(session->list.Modified) << p.path;
  }
}

// A No at a page change holds for later page changes and Go To Activities until the list changes
// again. Typing row 3 brings the question back, which uses the second queued No.
TEST_F(SafetyTest, NoAtAPageChangeHoldsUntilTheListChangesAgain) {
  TypeList();
  prompts->threeWayAnswers = {Answer::No, Answer::No};
  session->LeavePage(Page::WordLists);
  session->LeavePage(Page::WordLists);
  session->GoToActivities();
  EXPECT_EQ(prompts->Count("confirm: "), 1);
  Type(3, "plum");
  session->LeavePage(Page::WordLists);
  EXPECT_EQ(prompts->Count("confirm: "), 2);

  // Saved, the mark goes.
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  ASSERT_TRUE(session->SaveWordListAs());
  EXPECT_FALSE(view->unsaved);
  EXPECT_FALSE(session->HasUnsavedChanges());
  // A row typed but not committed counts as unsaved again right after a save.
  Type(4, "fig");  // typed, not yet taken in
  EXPECT_TRUE(session->HasUnsavedChanges());
}

// Opens a one-row list, enables autosave and commits two more rows so a copy exists, then crashes.
// The next start runs Activate before OfferCrashCopies.
TEST_F(SafetyTest, AfterACrashTheNextStartOffersTheCopyWithItsTimeAndRows) {
  WriteText(Docs() / "fruit.wlc", "Fruit\r\napple\r\n");
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  ASSERT_TRUE(session->OpenWordList());
  session->EnableAutosave();
  Type(2, "pear", "green");
  Type(3, "plum");
  session->CommitGridEdits();
  Crash();

  StartSession();
  Activate();
  session->EnableAutosave();
  prompts->restoreAnswers = {RestoreAnswer::Restore};
  session->OfferCrashCopies();
  ASSERT_EQ(prompts->Count("restore: "), 1);
  const std::string& offer = prompts->log.back();
  EXPECT_NE(offer.find("Unsaved work on the word list \"fruit.wlc\" was kept: 3 rows, last changed "),
            std::string::npos)
      << offer;
  EXPECT_NE(offer.find("Restore it, or discard it?"), std::string::npos);

  const WordList& l = session->list;
  EXPECT_EQ(l.WordCount, 3);
  EXPECT_EQ(l.Words[2], "pear");
  EXPECT_EQ(l.Clues[2], "green");
  EXPECT_EQ(l.WLName1, "fruit");
  EXPECT_EQ(l.WordListExt, ".wlc");
  EXPECT_TRUE(l.Modified);
  EXPECT_EQ(session->grid.Word(3), "plum");
  EXPECT_EQ(view->panes[1], "fruit.wlc");
  // The crashed program's copy went; this program keeps its own.
  ASSERT_EQ(Copies().size(), 1u);
  EXPECT_NE(ReadText(Copies()[0]).find("row\tplum\t\n"), std::string::npos);

  // Saving the restored list writes the file it came from.
  prompts->fileAnswers = {Docs() / "fruit.wlc"};
  ASSERT_TRUE(session->SaveWordList());
  // The row without a clue is written alone, and the one-word clue is written without quotes.
  EXPECT_EQ(ReadText(Docs() / "fruit.wlc"), "Fruit\r\napple\r\npear,green\r\nplum\r\n");
  EXPECT_TRUE(Copies().empty());
}

// Later must come before Discard. Later keeps the copy for the next start, Discard deletes it, and
// a third start has nothing to offer. Neither answer loads rows.
TEST_F(SafetyTest, DiscardDeletesTheCopyAndLaterKeepsItForAnotherStart) {
  session->EnableAutosave();
  TypeList();
  Crash();

  for (RestoreAnswer answer : {RestoreAnswer::Later, RestoreAnswer::Discard}) {
    StartSession();
    Activate();
    session->EnableAutosave();
    prompts->restoreAnswers = {answer};
    session->OfferCrashCopies();
    EXPECT_EQ(prompts->Count("restore: "), 1);
    EXPECT_EQ(session->list.WordCount, 0);
    EXPECT_EQ(Copies().size(), answer == RestoreAnswer::Later ? 1u : 0u);
  }
  StartSession();
  session->EnableAutosave();
  session->OfferCrashCopies();
  EXPECT_EQ(prompts->Count("restore: "), 0);
}

// A second session on the same folders, started while the first still runs, neither offers nor
// removes the first session's copy. The word it types gets a copy of its own.
TEST_F(SafetyTest, ARunningProgramsCopyIsNeverOfferedAsACrashCopy) {
  session->EnableAutosave();
  TypeList();
  ASSERT_EQ(Copies().size(), 1u);

  // A second program starts while the first one runs.
  ScriptedPrompts otherPrompts;
  RecordingView otherView;
  Session other(otherPrompts, otherView, folders, Random(1));
  other.Start();
  other.EnableAutosave();
  other.OfferCrashCopies();
  EXPECT_EQ(otherPrompts.Count("restore: "), 0);
  EXPECT_EQ(Copies().size(), 1u);

  // Its own work gets a copy of its own; the first program's is untouched.
  other.grid.SetWord(1, "kiwi");
  other.AutosaveTick();
  EXPECT_EQ(Copies().size(), 2u);
}

// A lock file with no session behind it is deleted when another session enables autosave. The
// locks are gathered while that session is still in scope, so both live locks are counted.
TEST_F(SafetyTest, LockFilesOfProgramsKilledBeforeTheyCopiedAnythingAreSweptAway) {
  session->EnableAutosave();  // runs on, with nothing to copy yet
  const fs::path dead = folders.SettingsFolder / "lexiforge-autosave-1-abcdef.lock";
  WriteText(dead, "");
  std::vector<fs::path> locks;
  ScriptedPrompts otherPrompts;
  RecordingView otherView;
  {
    Session other(otherPrompts, otherView, folders, Random(1));
    other.Start();
    other.EnableAutosave();
    for (const auto& entry : fs::directory_iterator(folders.SettingsFolder)) {
      if (entry.path().extension() == ".lock") locks.push_back(entry.path());
    }
  }
  EXPECT_EQ(locks.size(), 2u);  // the running session's and the other's own
  EXPECT_FALSE(fs::exists(dead));
}

// NoSpace sets a hook that fails every Write step with ENOSPC and clears the hook when it leaves
// scope. Other steps return 0 and run normally.
TEST_F(SafetyTest, AFailedCopyIsReportedOnceAndTheWorkStays) {
  session->EnableAutosave();
  struct NoSpace {
    NoSpace() {
      SetWriteFaultHook([](WriteStep s, const fs::path&) { return s == WriteStep::Write ? ENOSPC : 0; });
    }
    ~NoSpace() { SetWriteFaultHook(nullptr); }
  };
  {
    NoSpace full;
    TypeList();
    Type(3, "plum");
    session->CommitGridEdits();
  }
  // The error is shown once across two failing commits, with the system's message after the
  // carriage return. No copy is left, and the list keeps its three rows.
  EXPECT_EQ(prompts->Count("error: A safety copy of the unsaved word list could not be written:\r"),
            1);
  EXPECT_NE(prompts->log.back().find("No space left on device"), std::string::npos);
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(session->list.WordCount, 3);
}

// Tabs, percent signs, an embedded NUL, CR LF, a DEL, a control byte, a lone high byte and a
// newline in the topic must all survive a round trip through FormatCrashCopy and ParseCrashCopy.
TEST(CrashCopyFormat, KeepsEveryByteOfTheList) {
  WordList list;
  // The explicit length of 6 keeps the NUL and the bytes after it, which a plain C string would
  // cut off.
  list.Words = {"", "a\tb", "50%", std::string("x\0y\r\n\x7F", 6), "\xE9"};
  list.Clues = {"", "", "%41", "\x01", "c"};
  list.WordCount = 4;
  list.Topic = "T\nopic";
  list.ExtraInfo = "%";
  list.WLDrive = "/home/t\xC3\xA9/";
  list.WLName1 = "a b";
  list.WordListExt = ".wlc";
  WordList back;
  ASSERT_TRUE(ParseCrashCopy(FormatCrashCopy(list), back));
  EXPECT_EQ(back.Words, list.Words);
  EXPECT_EQ(back.Clues, list.Clues);
  EXPECT_EQ(back.WordCount, 4);
  EXPECT_EQ(back.Topic, list.Topic);
  EXPECT_EQ(back.ExtraInfo, list.ExtraInfo);
  EXPECT_EQ(back.WLDrive, list.WLDrive);
  EXPECT_EQ(back.WLName1, list.WLName1);
  EXPECT_EQ(back.WordListExt, list.WordListExt);
  // Text without the header is rejected, and so is a copy whose header is correct but whose row
  // field "%4" cannot be read back.
  EXPECT_FALSE(ParseCrashCopy("not a copy\n", back));
  EXPECT_FALSE(ParseCrashCopy("LEXIFORGE CRASH COPY 1\nrow\t%4\t\n", back));
}

}  // namespace
}  // namespace lexi::testing
