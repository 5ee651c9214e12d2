// The file commands of the "Word Lists" page and the File menu (Open, Save,
// Save As, Import, Merge), given the file the user already chose. The
// window adds the dialogues and shows the outcome's messages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "text/translate.h"
#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace lexi {

inline constexpr const char* kNoWordsToSaveMessage =
    QT_TRANSLATE_NOOP("WordList", "No words. Can not save Word List");
inline constexpr const char* kUnrecognizedExtensionMessage =
    QT_TRANSLATE_NOOP("WordList", "Unrecognized file type extension.");

// Dialogue filters and titles.
inline constexpr const char* kOpenDialogTitle = QT_TRANSLATE_NOOP("WordList", "Open Word List");
inline constexpr const char* kImportDialogTitle = QT_TRANSLATE_NOOP("WordList", "Import Word List");
inline constexpr const char* kOpenFilter =
    "Word List Files (*.wlc)|*.wl?|Comma Separated Values (*.csv)|*.csv|Sudoku Files (*.sud)|*.sud";
inline constexpr const char* kSaveFilter =
    "Word List Files (*.wlc)|*.wl?|Comma Separated Values (*.csv)|*.csv|"
    "HTML Word List (*.htm)|*.htm|Sudoku Files (*.sud)|*.sud";
inline constexpr const char* kImportFilter =
    "Comma Separated Values (*.csv)|*.csv|Text Files(*.txt)|*.txt|All Files (*.*)|*.*";

struct UserMessage {
  enum class Kind { Error, Info };
  Kind kind = Kind::Error;
  std::string text;  // UTF-8
};

struct FileCommandOutcome {
  bool ok = true;                     // false when the command failed or did nothing
  std::vector<UserMessage> messages;  // to show, in order
  bool clearUndoHistory = false;      // the grid's undo/redo history
  bool clearActivityLists = false;    // call ClearActivityLists (src/activities)
  bool showWordListsPage = false;     // bring the "Word Lists" page to the front
  std::filesystem::path written;      // Save: the file written
  int unmappable = 0;                 // characters read as '?'
};

// The folder every word list dialogue starts in.
std::filesystem::path DialogStartFolder(const WordList& list,
                                        const std::filesystem::path& defaultFolder);

// The name Save proposes: WLName1 + ".wlc", or "" when the list has no name.
std::string ProposedSaveName(const WordList& list);

// WLDrive for a file chosen in folder: "" for the default word list folder,
// else the folder with a trailing '/'.
std::string FolderBookkeeping(const std::filesystem::path& chosenFile,
                              const std::filesystem::path& defaultFolder);

// The one message of a failed read: "Word List Read Error" and the reason.
std::string ReadErrorMessage(const std::string& reason);

// Open: loads a .wlc or .wl file (extension in any letter case) and shows
// it; any other extension loads nothing. A failed read (missing, empty,
// unreadable, not text, corrupt) keeps the list, its name, its changes and
// the grid as they were, and gives one message: "Word List Read Error" and
// the reason.
FileCommandOutcome OpenWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                const std::filesystem::path& chosen,
                                const std::filesystem::path& defaultFolder);

// Save and Save As: commits the grid, then writes by the chosen extension:
// .wlc (or none) as .wlc, .htm as an HTML table, anything else as the legacy
// format named name + ".WL". On failure nothing in the list changes.
FileCommandOutcome SaveWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                const std::filesystem::path& chosen,
                                const std::filesystem::path& defaultFolder);

// Import: replaces the list by the lines of a text file, without asking. A
// failed read keeps the list, as Open does.
FileCommandOutcome ImportWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                  const std::filesystem::path& chosen);

// Merge: appends the new rows of a .wlc or .wl file and shows the list.
// Uncommitted grid edits are replaced by the refreshed grid. A failed read
// changes nothing.
FileCommandOutcome MergeWordList(WordList& list, WordGrid& grid,
                                 const std::filesystem::path& chosen);

}  // namespace lexi
