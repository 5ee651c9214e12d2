/*
 * Drives the Open, Save, Import and Merge commands against real files in temporary folders. Each
 * command works on a WordList, its WordGrid and a ScriptedUi that answers questions and records
 * status panes. Each one returns a FileCommandOutcome whose ok flag, messages and clear/show flags
 * tell the caller what else to do. The tests check these together with the list's name, drive,
 * extension and Modified state. Open and Import replace the list, Merge appends to it, and Save
 * commits the grid first and picks the format from the chosen extension.
 */
#include "wordlist/file_commands.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "wordlist/word_list_files.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;
using testing::GridRows;
using testing::MakeList;
using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::ScriptedUi;
using testing::TempFolder;
using testing::WriteBytes;

// Keeps only the message texts, so a whole outcome can be compared with one expected vector.
std::vector<std::string> Texts(const FileCommandOutcome& out) {
  std::vector<std::string> texts;
  for (const auto& m : out.messages) texts.push_back(m.text);
  return texts;
}

class FileCommands : public ::testing::Test {
 public:
  // The list shown in the grid, as after reading it.
  void Show(WordList l) {
    list = std::move(l);
    ShowWordList(list, grid);
  }
  TempFolder defaults;  // the default word list folder
  // A folder other than the default one, so a file saved or opened here gets a non-empty WLDrive.
  TempFolder other;
  WordList list;
  WordGrid grid;
  ScriptedUi ui;
};

TEST_F(FileCommands, FolderBookkeepingAgainstTheDefaultFolder) {
  // FolderBookkeeping returns "" for a file in the default folder, whether that folder is given as
  // its path or as its drive, and even when the path goes through x/... For a file anywhere else,
  // or when there is no default folder, it returns the drive of the file's folder.
  EXPECT_EQ(FolderBookkeeping(defaults / "a.wlc", defaults.path()), "");
  EXPECT_EQ(FolderBookkeeping(defaults / "a.wlc", defaults.drive()), "");
  EXPECT_EQ(FolderBookkeeping(defaults.path() / "x" / ".." / "a.wlc", defaults.path()), "");
  EXPECT_EQ(FolderBookkeeping(other / "a.wlc", defaults.path()), other.drive());
  EXPECT_EQ(FolderBookkeeping(other / "a.wlc", fs::path()), other.drive());

  WordList named;
  // DialogStartFolder turns an empty WLDrive into the default folder and a stored drive back into
  // that folder's path.
  EXPECT_EQ(DialogStartFolder(named, defaults.drive()), defaults.path());
  named.WLDrive = other.drive();
  EXPECT_EQ(DialogStartFolder(named, defaults.path()), other.path());
  // ProposedSaveName offers nothing until the list has a name, and then offers the name with .wlc
  // added.
  EXPECT_EQ(ProposedSaveName(named), "");
  named.WLName1 = "farm";
  EXPECT_EQ(ProposedSaveName(named), "farm.wlc");
}

TEST_F(FileCommands, OpenLoadsAWlcFileAndShowsIt) {
  // The first line of this .wlc file holds the topic and the extra information. Each later line
  // holds a word and, if present, a clue.
  WriteBytes(other / "farm.wlc", "Farm,Grade 2\r\nox,beast\r\nhen\r\n");
  Show(MakeList({{"old", ""}, {"rows", ""}, {"here", ""}}));
  list.Modified = true;
  const FileCommandOutcome out = OpenWordList(list, grid, ui, other / "farm.wlc", defaults.path());
  ASSERT_TRUE(out.ok) << Texts(out)[0];
  EXPECT_TRUE(out.messages.empty());
  // On success there are no messages, and the caller is told to clear undo history and activity
  // lists and to show the word lists page.
  EXPECT_TRUE(out.clearUndoHistory && out.clearActivityLists && out.showWordListsPage);
  EXPECT_EQ(list.WLDrive, other.drive());
  EXPECT_EQ(list.WLName1, "farm");
  EXPECT_EQ(list.WordListExt, ".wlc");
  // Modified was set before the open. Opening replaces the list, so the flag is clear again.
  EXPECT_FALSE(list.Modified);
  EXPECT_EQ(GridRows(grid, 3), (Rows{{"ox", "beast"}, {"hen", ""}, {}}));
  EXPECT_EQ(grid.TopicBox, "Farm");
  EXPECT_EQ(grid.ExtraInfoBox, "Grade 2");
  EXPECT_EQ(ui.panes[1], "farm.wlc");
  EXPECT_EQ(ui.panes[2], "2 Words Available");
}

TEST_F(FileCommands, OpenTakesLegacyFilesInAnyCase) {
  const std::string text = " 1\r\n\"Old\"\r\n\"ox\"\"beast\"\r\n";
  // The extension matches in any case, and the stored extension is always the lowercase .wl. A
  // file in the default folder leaves WLDrive empty.
  for (const char* name : {"a.WL", "b.wl", "c.Wl"}) {
    WriteBytes(defaults / name, text);
    WordList fresh;
    const FileCommandOutcome out = OpenWordList(fresh, grid, ui, defaults / name, defaults.path());
    EXPECT_TRUE(out.ok) << name;
    EXPECT_EQ(fresh.WLDrive, "");
    EXPECT_EQ(fresh.WordListExt, ".wl");
    EXPECT_EQ(RowsOf(fresh), (Rows{{"ox", "beast"}})) << name;
  }
}

TEST_F(FileCommands, OpenFindsAWlcFileWhateverTheCaseOfItsExtension) {
  // An uppercase .WLC file is read in the .wlc format, and WordListExt is stored in lowercase.
  WriteBytes(other / "UPPER.WLC", "Loud\r\nOX\r\n");
  const FileCommandOutcome out = OpenWordList(list, grid, ui, other / "UPPER.WLC", defaults.path());
  ASSERT_TRUE(out.ok) << Texts(out)[0];
  EXPECT_EQ(list.WordListExt, ".wlc");
  EXPECT_EQ(RowsOf(list), (Rows{{"OX", ""}}));
}

TEST_F(FileCommands, AFailedReadKeepsTheListItsNameItsChangesAndTheGrid) {
  // Open, Import and Merge of files that are missing, empty, corrupt or not
  // text at all: one message each, and nothing of the current list is lost.
  WriteBytes(other / "bad.wl", "garbage\r\n");
  WriteBytes(other / "empty.wlc", "");
  WriteBytes(other / "picture.wlc", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  WriteBytes(other / "picture.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  // Each case pairs a file with the command that reads it. The lambdas capture nothing, so they
  // convert to plain function pointers that take the fixture. A null message means the
  // corrupt-file text replaces the usual read-error line.
  const struct {
    const char* file;
    FileCommandOutcome (*run)(FileCommands&, const fs::path&);
    const char* message;  // the reason follows "Word List Read Error\r<path>: "
  } cases[] = {
      {"bad.wl", [](FileCommands& t, const fs::path& f) {
         return OpenWordList(t.list, t.grid, t.ui, f, t.defaults.path()); }, nullptr},
      {"absent.wlc", [](FileCommands& t, const fs::path& f) {
         return OpenWordList(t.list, t.grid, t.ui, f, t.defaults.path()); },
       "No such file or directory"},
      {"absent.wl", [](FileCommands& t, const fs::path& f) {
         return OpenWordList(t.list, t.grid, t.ui, f, t.defaults.path()); },
       "No such file or directory"},
      {"empty.wlc", [](FileCommands& t, const fs::path& f) {
         return OpenWordList(t.list, t.grid, t.ui, f, t.defaults.path()); }, "the file is empty"},
      {"picture.wlc", [](FileCommands& t, const fs::path& f) {
         return OpenWordList(t.list, t.grid, t.ui, f, t.defaults.path()); },
       "the file is not text (it holds NUL bytes)"},
      {"picture.csv", [](FileCommands& t, const fs::path& f) {
         return ImportWordList(t.list, t.grid, t.ui, f); },
       "the file is not text (it holds NUL bytes)"},
      {"absent.txt", [](FileCommands& t, const fs::path& f) {
         return ImportWordList(t.list, t.grid, t.ui, f); }, "No such file or directory"},
      {"picture.wlc", [](FileCommands& t, const fs::path& f) {
         return MergeWordList(t.list, t.grid, f); }, "the file is not text (it holds NUL bytes)"},
  };
  for (const auto& c : cases) {
    // Every case starts from a named list with a known drive and extension. It also adds a third
    // row that was typed into the grid, and keeps a copy of the list to compare against after the
    // failure.
    Show(MakeList({{"old", "one"}, {"rows", "two"}}, "Mine"));
    list.WLName1 = "mine";
    list.WordListExt = ".wlc";
    list.WLDrive = other.drive();
    grid.SetWord(3, "typed");
    // The commit makes typed part of the list and sets Modified, so the checks below can show that
    // the failure undoes neither.
    CommitGridEdits(list, grid);
    ui.panes[1] = "mine.wlc";
    const WordList before = list;
    const FileCommandOutcome out = c.run(*this, other / c.file);
    EXPECT_FALSE(out.ok) << c.file;
    // For example, absent.wlc gives "Word List Read Error\r" followed by the file's full path, ":
    // " and the system's reason.
    const std::string expected =
        c.message ? std::string("Word List Read Error\r") + (other / c.file).string() + ": " +
                        c.message
                  : "Error - Corrupt Word List File";
    EXPECT_EQ(Texts(out), std::vector<std::string>{expected}) << c.file;
    EXPECT_FALSE(out.clearUndoHistory || out.clearActivityLists) << c.file;
    EXPECT_EQ(RowsOf(list), (Rows{{"old", "one"}, {"rows", "two"}, {"typed", ""}})) << c.file;
    EXPECT_EQ(list.Topic, "Mine");
    EXPECT_EQ(list.WLName1, "mine");
    EXPECT_EQ(list.WordListExt, ".wlc");
    EXPECT_EQ(list.WLDrive, other.drive());
    EXPECT_TRUE(list.Modified) << c.file;
    // The grid still shows the rows as they stood before the failed command.
    EXPECT_EQ(GridRows(grid, 3), RowsOf(before)) << c.file;
    EXPECT_EQ(ui.panes[1], "mine.wlc") << c.file;
  }
}

TEST_F(FileCommands, ALegacySaveThatCannotHoldTheListWritesNothingAndKeepsItModified) {
  Rows rows;
  // The list has 210 rows with a quote inside the clue of row 7, and the refusal message has to
  // name both the row count and that row.
  for (int i = 1; i <= 210; ++i) rows.emplace_back("w" + std::to_string(i), i == 7 ? "a\"b" : "");
  // A .WL file already sits where the .csv save would write. Its bytes must stay the same, and the
  // folder must still hold only that one file.
  WriteBytes(other / "big.WL", " 1\r\n\"Old\"\r\n\"ox\"\"\"\r\n");
  Show(MakeList(rows));
  list.Modified = true;
  const FileCommandOutcome out = SaveWordList(list, grid, ui, other / "big.csv", defaults.path());
  EXPECT_FALSE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_NE(out.messages[0].text.find("210 rows"), std::string::npos) << out.messages[0].text;
  EXPECT_NE(out.messages[0].text.find("row 7 (w7)"), std::string::npos) << out.messages[0].text;
  EXPECT_EQ(ReadBytes(other / "big.WL"), " 1\r\n\"Old\"\r\n\"ox\"\"\"\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(other.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(list.Modified);
  EXPECT_EQ(list.WordCount, 210);
}

TEST_F(FileCommands, OpenOfAnotherExtensionLoadsNothing) {
  // Only known extensions are opened. Here the list, including its count and extension, is left
  // alone.
  WriteBytes(other / "puzzle.sud", "x");
  Show(MakeList({{"ox", ""}}));
  list.WLName1 = "farm";
  list.WordListExt = ".wlc";
  const FileCommandOutcome out =
      OpenWordList(list, grid, ui, other / "puzzle.sud", defaults.path());
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(Texts(out), std::vector<std::string>{"Unrecognized file type extension."});
  EXPECT_EQ(list.WordCount, 1);
  EXPECT_EQ(list.WordListExt, ".wlc");
}

TEST_F(FileCommands, SaveCommitsAndWritesByExtension) {
  const struct {
    const char* chosen;
    const char* file;
    const char* ext;
  } cases[] = {
      {"farm.wlc", "farm.wlc", ".wlc"}, {"farm", "farm.wlc", ".wlc"},
      {"farm.WLC", "farm.wlc", ".wlc"}, {"list.csv", "list.WL", ".wl"},
      {"list.wl", "list.WL", ".wl"},    {"game.sud", "game.WL", ".wl"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    Show(MakeList({{"ox", "beast"}}, "Farm"));
    // hen is typed only into the grid, so the WordCount of 2 after saving shows that Save
    // committed it.
    grid.SetWord(2, "hen");
    const FileCommandOutcome out = SaveWordList(list, grid, ui, dir / c.chosen, defaults.path());
    ASSERT_TRUE(out.ok) << c.chosen;
    EXPECT_EQ(out.written, dir / c.file);
    EXPECT_TRUE(fs::exists(dir / c.file)) << c.chosen;
    // Exactly one file is written, under the adjusted name.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    EXPECT_TRUE(out.clearUndoHistory);
    EXPECT_EQ(list.WordCount, 2);
    EXPECT_FALSE(list.Modified);
    EXPECT_EQ(list.WLDrive, dir.drive());
    EXPECT_EQ(list.WLName1, fs::path(c.file).stem().string());
    EXPECT_EQ(list.WordListExt, c.ext);
    EXPECT_EQ(ui.panes[1], list.WLName1 + c.ext);

    // What was written is what Open reads back.
    WordList back;
    ASSERT_TRUE(OpenWordList(back, grid, ui, out.written, defaults.path()).ok);
    EXPECT_EQ(RowsOf(back), (Rows{{"ox", "beast"}, {"hen", ""}}));
  }
}

TEST_F(FileCommands, SaveInTheDefaultFolderKeepsTheDriveEmpty) {
  Show(MakeList({{"ox", ""}}));
  // Saving into the default folder stores no drive, matching what FolderBookkeeping returns for
  // that folder.
  ASSERT_TRUE(SaveWordList(list, grid, ui, defaults / "d.wlc", defaults.path()).ok);
  EXPECT_EQ(list.WLDrive, "");
  EXPECT_TRUE(fs::exists(defaults / "d.wlc"));
}

TEST_F(FileCommands, SaveOfAnEmptyTopicShowsTopicInItsBox) {
  Show(MakeList({{"ox", ""}}, ""));
  ASSERT_TRUE(SaveWordList(list, grid, ui, other / "t.wlc", defaults.path()).ok);
  // An empty topic is saved as Topic and the box shows it too. That is why the commit below finds
  // nothing new and Modified stays clear.
  EXPECT_EQ(list.Topic, "Topic");
  EXPECT_EQ(grid.TopicBox, "Topic");
  CommitGridEdits(list, grid);
  EXPECT_FALSE(list.Modified);
}

TEST_F(FileCommands, SaveWithoutRowsRefuses) {
  const FileCommandOutcome out = SaveWordList(list, grid, ui, other / "x.wlc", defaults.path());
  EXPECT_FALSE(out.ok);
  // With no rows nothing is written, WLDrive stays empty and the name pane keeps its starting
  // text.
  EXPECT_EQ(Texts(out), std::vector<std::string>{"No words. Can not save Word List"});
  EXPECT_EQ(list.WLDrive, "");
  EXPECT_FALSE(fs::exists(other / "x.wlc"));
  EXPECT_EQ(ui.panes[1], "Word List not opened yet.");
}

TEST_F(FileCommands, SaveReportsCommitMessagesFirst) {
  Show(MakeList({{"ox", ""}}));
  // A 31-character word typed into the grid. The commit's message comes back as the only message,
  // yet the save still succeeds.
  grid.SetWord(1, std::string(31, 'w'));
  const FileCommandOutcome out = SaveWordList(list, grid, ui, other / "x.wlc", defaults.path());
  EXPECT_TRUE(out.ok);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_NE(out.messages[0].text.find("Maximum word length is 30 characters"), std::string::npos);
}

TEST_F(FileCommands, FailedSaveChangesNothing) {
  WriteBytes(other / "keep.wlc", "Old\r\nold\r\n");
  Show(MakeList({{"ox", ""}}, ""));
  list.WLName1 = "keep";
  list.WLDrive = other.drive();
  list.WordListExt = ".wlc";
  list.Modified = true;
  // The missing subfolder makes every format fail to write. The list keeps its empty topic (not
  // Topic), its name, drive, extension and Modified flag, and keep.wlc keeps its bytes.
  for (const char* name : {"x.wlc", "x.csv", "x.htm"}) {
    const FileCommandOutcome out =
        SaveWordList(list, grid, ui, other / "missing" / name, defaults.path());
    EXPECT_FALSE(out.ok) << name;
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].text.find("No such file or directory"), std::string::npos);
    EXPECT_EQ(list.Topic, "");
    EXPECT_TRUE(list.Modified);
    EXPECT_EQ(list.WLName1, "keep");
    EXPECT_EQ(list.WLDrive, other.drive());
    EXPECT_EQ(list.WordListExt, ".wlc");
  }
  EXPECT_EQ(ReadBytes(other / "keep.wlc"), "Old\r\nold\r\n");
}

TEST_F(FileCommands, SaveAsHtmlExportsWithoutTouchingTheList) {
  Rows rows;
  for (int i = 1; i <= 230; ++i) rows.emplace_back("w" + std::to_string(i), "c");
  Show(MakeList(rows));
  list.WLName1 = "farm";
  list.WordListExt = ".wlc";
  list.WLDrive = other.drive();
  list.Modified = true;
  // Saving as .htm exports all 230 rows and no more. It leaves undo history alone and changes
  // neither the grid nor the list's name, drive or Modified flag.
  const FileCommandOutcome out =
      SaveWordList(list, grid, ui, defaults / "page.htm", defaults.path());
  ASSERT_TRUE(out.ok);
  EXPECT_FALSE(out.clearUndoHistory);
  const std::string html = ReadBytes(defaults / "page.htm");
  EXPECT_NE(html.find("<td>230</td><td>w230</td>"), std::string::npos);
  EXPECT_EQ(html.find("<td>231</td>"), std::string::npos);
  EXPECT_EQ(grid.RowCount(), 241);
  EXPECT_EQ(GridRows(grid, 230), rows);
  EXPECT_EQ(list.WLName1, "farm");
  EXPECT_EQ(list.WLDrive, other.drive());
  EXPECT_TRUE(list.Modified);
}

TEST_F(FileCommands, SaveSizesTheGridByTheList) {
  Rows rows;
  for (int i = 1; i <= 200; ++i) rows.emplace_back("w" + std::to_string(i), "");
  Show(MakeList(rows));
  ASSERT_TRUE(SaveWordList(list, grid, ui, other / "big.wlc", defaults.path()).ok);
  // 200 rows leave 211 grid rows, 11 beyond the word count.
  EXPECT_EQ(grid.RowCount(), 211);
}

TEST_F(FileCommands, ImportReplacesTheList) {
  // The blank middle line stays as an empty row until the next commit. The file's stem names the
  // list, its extension is stored as empty, and WLDrive keeps its earlier value.
  WriteBytes(other / "vocab.txt", "ox,beast\r\n\r\ncat\r\n");
  Show(MakeList({{"old", ""}}));
  list.WLDrive = defaults.drive();
  const FileCommandOutcome out = ImportWordList(list, grid, ui, other / "vocab.txt");
  ASSERT_TRUE(out.ok);
  EXPECT_TRUE(out.clearUndoHistory && out.clearActivityLists && out.showWordListsPage);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", "beast"}, {"", ""}, {"cat", ""}}));
  EXPECT_EQ(list.WLName1, "vocab");
  EXPECT_EQ(list.WordListExt, "");
  EXPECT_EQ(list.WLDrive, defaults.drive());
  EXPECT_EQ(ui.panes[1], "vocab");
  // Import clears status panes 2 and 3.
  EXPECT_EQ(ui.panes[2], "");
  EXPECT_EQ(ui.panes[3], "");
  EXPECT_EQ(grid.Word(3), "cat");
  // The empty row goes at the next commit.
  CommitGridEdits(list, grid);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", "beast"}, {"cat", ""}}));
}

TEST_F(FileCommands, ImportKeepsEveryCharacterAndReportsOnlyBrokenBytes) {
  // This file has no mark and holds only valid UTF-8, so it is read as UTF-8 with nothing counted
  // as unmappable and no message.
  WriteBytes(other / "u.csv", "\xE6\xB0\xB4,caf\xC3\xA9\r\n");
  FileCommandOutcome out = ImportWordList(list, grid, ui, other / "u.csv");
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.unmappable, 0);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(RowsOf(list), (Rows{{"\u6C34", "caf\u00E9"}}));
  // A file marked as UTF-8 with a broken sequence: the reader says so.
  WriteBytes(other / "b.csv", "\xEF\xBB\xBF" "caf\xE9,x\r\n");
  out = ImportWordList(list, grid, ui, other / "b.csv");
  // The one invalid byte becomes U+FFFD, is counted in unmappable and is reported as an Info
  // message rather than an error.
  EXPECT_EQ(out.unmappable, 1);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].kind, UserMessage::Kind::Info);
  EXPECT_EQ(RowsOf(list), (Rows{{"caf\uFFFD", "x"}}));
}

TEST_F(FileCommands, MergeAppendsAndKeepsTheListIdentity) {
  // The merged file repeats ox, which is dropped, while hen is appended. The text typed into grid
  // row 5 was never committed, and the grid is redrawn from the list, so that text is gone.
  WriteBytes(other / "more.wl", " 2\r\n\"T\"\r\n\"ox\"\"dup\"\r\n\"hen\"\"bird\"\r\n");
  Show(MakeList({{"ox", "beast"}}));
  list.WLName1 = "farm";
  list.WordListExt = ".wlc";
  grid.SetWord(5, "uncommitted");
  const FileCommandOutcome out = MergeWordList(list, grid, other / "more.wl");
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", "beast"}, {"hen", "bird"}}));
  EXPECT_EQ(GridRows(grid, 5), (Rows{{"ox", "beast"}, {"hen", "bird"}, {}, {}, {}}));
  // Merging marks the list modified but keeps its name and extension, and WLDrive stays empty.
  EXPECT_TRUE(list.Modified);
  EXPECT_EQ(list.WLName1, "farm");
  EXPECT_EQ(list.WordListExt, ".wlc");
  EXPECT_EQ(list.WLDrive, "");

  // Merge reads only the word list formats. more.csv is rejected for its extension even though the
  // file does not exist.
  EXPECT_EQ(Texts(MergeWordList(list, grid, other / "more.csv")),
            std::vector<std::string>{"Unrecognized file type extension."});
}

}  // namespace
}  // namespace lexi
