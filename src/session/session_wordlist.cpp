// The word list commands: New, Open, Save, Save As, Import, Merge, Close,
// Exit, Edit Word List, Go To Activities, printing refusals, and the editing
// commands of the word list toolbar.
#include "activities/catalogue.h"
#include "activities/prepare.h"
#include "session/session.h"
#include "text/text.h"
#include "wordlist/editing_commands.h"
#include "wordlist/file_commands.h"

namespace lexi {
namespace {

void Apply(const FileCommandOutcome& outcome, Prompts& prompts, SessionView& view,
           ActivityState& activity) {
  if (outcome.clearActivityLists) ClearActivityLists(activity);
  view.GridChanged();
  if (outcome.clearUndoHistory) view.UndoHistoryCleared();
  if (outcome.showWordListsPage) view.ShowPage(Page::WordLists);
  for (const auto& message : outcome.messages) {
    if (message.kind == UserMessage::Kind::Info) {
      prompts.Info(message.text);
    } else {
      prompts.Error(message.text);
    }
  }
}

}  // namespace

void Session::CommitGridEdits() {
  view_.FlushPendingEdits();
  const int rowsBefore = list.WordCount;
  // Words too long for the activities, read from a file, are said once for
  // that list, not again at every click that takes the grid in.
  for (const std::string& message : lexi::CommitGridEdits(list, grid)) {
    if (message == lengthComplaintShown_) continue;
    lengthComplaintShown_ = message;
    prompts_.Error(message);
  }
  view_.GridChanged();
  AutosaveIfUnsaved();
  // The status bar counts the list in memory, typed rows included.
  if (list.WordCount != rowsBefore) UpdateWordListStatus();
}

bool Session::ConfirmSaveChanges() {
  const bool modified = list.Modified;
  bool saved = false;
  const bool go = lexi::ConfirmSaveChanges(list, ListPort(), [this, &saved] {
    saved = SaveWordList();
    return saved;
  });
  // "No" lets the command go on but saves nothing: until the list is saved
  // or replaced it is unsaved work, asked about again and copied.
  if (go && modified && !saved) {
    list.Modified = true;
    declined_ = list;
  }
  ShowUnsavedMark();
  return go;
}

void Session::UpdateWordListStatus() { lexi::UpdateWordListStatus(list, ListPort()); }

void Session::ShowWordList() {
  lexi::ShowWordList(list, grid);
  view_.GridChanged();
}

void Session::NewWordList() {
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return;
  ClearWordList(list);
  list.Modified = false;  // let go on purpose
  DropAutosave();
  TrackListFile(std::nullopt);
  ClearActivityLists(activity);
  EmptyGrid();
  // The new list has no file: nothing on screen may name the old one (and
  // Save must not offer to write over it).
  UpdateWordListStatus();
  view_.SetStatusText(3, "");
  ShowListTitle();
  grid.CurrentCellRow = 1;
  grid.CurrentCellCol = kWordColumn;
  grid.CellChosen = true;
  view_.FocusGridCell(1, kWordColumn);
}

bool Session::OpenWordList(std::optional<std::filesystem::path> file) {
  // Replacing the list must not lose what was typed: take the grid in and
  // offer to save first (asked once per change).
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return false;
  if (!file) {
    FileRequest request{Translate("WordList", kOpenDialogTitle), OpenWordListFilter(),
                        DialogStartFolder(list, folders.DefaultWordListFolder), ""};
    file = prompts_.ChooseOpenWordList(request);
    if (!file) return false;
  }
  const FileCommandOutcome outcome =
      lexi::OpenWordList(list, grid, ListPort(), *file, folders.DefaultWordListFolder);
  if (outcome.ok) {
    DropAutosave();  // the list it held was saved or let go
    TrackListFile(*file);
  }
  Apply(outcome, prompts_, view_, activity);
  ShowListTitle();
  if (outcome.ok) RememberRecentFile(*file);
  return outcome.ok;
}

bool Session::RunSave(bool proposeName) {
  view_.FlushPendingEdits();
  FileRequest request{Translate("Session", kSaveDialogTitle), SaveWordListFilter(),
                      DialogStartFolder(list, folders.DefaultWordListFolder),
                      proposeName ? ProposedSaveName(list) : std::string()};
  const auto chosen = prompts_.ChooseSaveWordList(request);
  if (!chosen) return false;
  return WriteList(*chosen);
}

bool Session::WriteList(const std::filesystem::path& chosen) {
  std::error_code ec;
  if (listFile_ && std::filesystem::equivalent(chosen, *listFile_, ec) &&
      ListFileChangedElsewhere() &&
      !prompts_.Confirm(Arg(Translate("Session",
                                      "\"%1\" was changed by another program since it was opened "
                                      "here.\r\rReplace it with the word list shown here?"),
                            chosen.filename().string()))) {
    return false;
  }
  const FileCommandOutcome outcome =
      lexi::SaveWordList(list, grid, ListPort(), chosen, folders.DefaultWordListFolder);
  // An HTML page is an export: the list itself is still unsaved.
  const bool listSaved = outcome.ok && AsciiLowerCase(chosen.extension().string()) != ".htm";
  if (listSaved) {
    DropAutosave();
    if (!outcome.written.empty() && IsWordListFile(outcome.written)) TrackListFile(outcome.written, false);
  }
  Apply(outcome, prompts_, view_, activity);
  ShowListTitle();
  // An HTML table is an export, not a word list to open again.
  if (outcome.ok && !outcome.written.empty() && IsWordListFile(outcome.written)) {
    RememberRecentFile(outcome.written);
  }
  ShowUnsavedMark();
  return outcome.ok;
}

bool Session::SaveWordListAs() { return RunSave(false); }

bool Session::ImportWordList(std::optional<std::filesystem::path> file) {
  view_.ShowPage(Page::WordLists);
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return false;
  if (!file) {
    FileRequest request{Translate("WordList", kImportDialogTitle), ImportWordListFilter(),
                        DialogStartFolder(list, folders.DefaultWordListFolder), ""};
    file = prompts_.ChooseImportWordList(request);
    if (!file) return false;
  }
  prompts_.SetBusy(true);
  const FileCommandOutcome outcome = lexi::ImportWordList(list, grid, ListPort(), *file);
  prompts_.SetBusy(false);
  if (outcome.ok) {
    DropAutosave();
    TrackListFile(std::nullopt);  // the text file is not a word list to save over
  }
  Apply(outcome, prompts_, view_, activity);
  ShowListTitle();
  return outcome.ok;
}

bool Session::OpenDroppedFile(const std::filesystem::path& file) {
  if (IsWordListFile(file)) return OpenWordList(file);
  const std::string ext = AsciiLowerCase(file.extension().string());
  if (ext == ".csv" || ext == ".txt") return ImportWordList(file);
  prompts_.Error(kUnrecognizedExtensionMessage);
  return false;
}

bool Session::MergeWordList() {
  FileRequest request{Translate("WordList", kOpenDialogTitle), OpenWordListFilter(),
                      DialogStartFolder(list, folders.DefaultWordListFolder), ""};
  const auto chosen = prompts_.ChooseOpenWordList(request);
  if (!chosen) return false;
  // Take what was typed in first, or the refreshed grid would drop it.
  CommitGridEdits();
  const FileCommandOutcome outcome = lexi::MergeWordList(list, grid, *chosen);
  Apply(outcome, prompts_, view_, activity);
  UpdateWordListStatus();
  AutosaveIfUnsaved();
  return outcome.ok;
}

void Session::CloseWordList() {
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return;
  ClearWordList(list);
  list.Modified = false;  // let go on purpose
  DropAutosave();
  TrackListFile(std::nullopt);
  ClearActivityLists(activity);
  EmptyGrid();
  for (int pane = 1; pane <= 3; ++pane) view_.SetStatusText(pane, "");
  // The file is kept for the next start, but no list is shown.
  view_.SetWindowTitle(kProgramTitle);
}

void Session::ShowListTitle() {
  // On the activities page the title names the activity as well.
  const ActivityInfo* info = FindActivity(activity.ActivityType);
  if (CurrentPage == Page::PrintAct && activity.PanelReady && info) {
    activityCaption_ = std::string(kProgramTitle) + std::string(info->TitlePart) + list.WLName1;
    view_.SetWindowTitle(std::string(kProgramTitle) +
                         Translate("Activities", info->TitlePart.data()) + list.WLName1);
    return;
  }
  view_.SetWindowTitle(list.WLName1.empty() ? std::string(kProgramTitle)
                                            : std::string(kProgramTitle) + " - " + list.WLName1);
}

void Session::Exit() {
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return;
  // Saved or let go: the window's own close must not ask again.
  list.Modified = false;
  view_.CloseWindow();
}

void Session::EditWordList() {
  view_.ShowPage(Page::WordLists);
  CommitGridEdits();
  if (list.WordCount == 0) OpenWordList();
}

bool Session::EnsureWordListReady() {
  if (list.Words.empty()) list.Modified = false;
  CommitGridEdits();
  if (!ConfirmSaveBeforeLeaving()) return false;
  if (list.Words.empty()) OpenWordList();
  return !list.Words.empty();
}

void Session::GoToActivities() {
  if (!EnsureWordListReady()) return;
  OpenActivitiesPage();
}

void Session::PrintWordList() {
  // Rows typed but not yet taken in count as a list.
  CommitGridEdits();
  if (list.WordCount == 0) {
    prompts_.Error(Translate("Session", kNoWordListMessage));
    return;
  }
  if (!EnsureWordListReady()) return;
  CommitGridEdits();
  // Unless the teacher just said No to saving it.
  if (list.Modified && !SaveDeclined()) SaveWordList();
  view_.ShowPage(Page::WordListPrint);
}

void Session::PrinterSetUp() {
  CommitGridEdits();
  if (list.WordCount == 0) {
    prompts_.Error(Translate("Session", kNoWordListMessage));
    return;
  }
  prompts_.PrinterSetup();
}

void Session::DeleteRow() {
  view_.FlushPendingEdits();
  DeleteCurrentRow(list, grid, ListPort());
  view_.GridChanged();
  AutosaveIfUnsaved();
}

void Session::Manipulate() {
  const int choice = prompts_.ChooseManipulation();
  if (choice == kNoChange) return;
  view_.FlushPendingEdits();
  const ShuffleRows shuffle = [this](std::vector<std::string>& words,
                                     std::vector<std::string>& clues) {
    activity.PreparedWords = words;
    activity.PreparedClues = clues;
    activity.PreparedCount = static_cast<int>(words.size()) - 1;
    Shuffle(activity, random);
    words = activity.ActivityWords;
    clues = activity.ActivityClues;
    activity.PreparedWords.clear();
    activity.PreparedClues.clear();
    activity.ActivityWords.clear();
    activity.ActivityClues.clear();
    activity.PreparedCount = 0;
  };
  const ManipulateOutcome outcome = ManipulateWordList(list, grid, choice, shuffle);
  view_.GridChanged();
  ShowMessages(outcome.messages);
  AutosaveIfUnsaved();
}

std::optional<int> Session::InsertSpecialCharacter(std::optional<int> caret) {
  if (!grid.CellChosen) {
    prompts_.Error(Translate("WordList", kNoInsertPositionMessage));
    return std::nullopt;
  }
  const int code = prompts_.ChooseSpecialCharacter();
  std::optional<int> newCaret;
  if (code > 0) newCaret = lexi::InsertSpecialCharacter(grid, caret, static_cast<unsigned char>(code));
  view_.GridChanged();
  view_.FocusGridCell(grid.CurrentCellRow, grid.CurrentCellCol);
  return newCaret;
}

std::optional<int> Session::InsertInstructionCharacter(std::optional<int> caret) {
  if (!instGrid.CellChosen) {
    prompts_.Error(Translate("WordList", kNoInsertPositionMessage));
    return std::nullopt;
  }
  const int code = prompts_.ChooseSpecialCharacter();
  const int row = instGrid.CurrentCellRow;
  std::optional<int> newCaret;
  // Only the "Instruction" column (2) is edited.
  if (code > 0 && instGrid.CurrentCellCol == 2 && row >= 1 && row <= kShownInstructionCount) {
    std::string& cell = instGrid.Cells[static_cast<size_t>(row)];
    const InsertedText inserted = InsertCharacter(cell, caret, SpecialCharacterCaption(static_cast<unsigned char>(code)));
    cell = inserted.text;
    newCaret = inserted.caret;
  }
  return newCaret;
}

}  // namespace lexi
