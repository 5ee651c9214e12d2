// Copies of unsaved work: written while the list has changes that were
// neither saved nor deliberately discarded, and offered at the next start
// when the program ended without closing.
#include <ctime>

#include "activities/prepare.h"
#include "session/autosave.h"
#include "session/list_marker.h"
#include "session/session.h"
#include "text/translate.h"

namespace lexi {
namespace {

std::string LocalTime(std::time_t time) {
  std::tm local{};
  char text[32] = "";
  if (::localtime_r(&time, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::string CrashCopyQuestion(const CrashCopy& copy) {
  const WordList& l = copy.list;
  if (l.WLName1.empty()) {
    return Arg(Translate("Session",
                         "Lexiforge did not close properly last time. Unsaved work on a word list "
                         "without a name was kept: %n row(s), last changed %1.\r\r"
                         "Restore it, or discard it?",
                         nullptr, l.WordCount),
               LocalTime(copy.time));
  }
  // The name goes in last, so a "%" in it is not taken for a marker.
  return Arg(Arg(Translate("Session",
                           "Lexiforge did not close properly last time. Unsaved work on the word "
                           "list \"%2\" was kept: %n row(s), last changed %1.\r\r"
                           "Restore it, or discard it?",
                           nullptr, l.WordCount),
                 LocalTime(copy.time)),
             l.WLName1 + l.WordListExt);
}

bool SameContent(const WordList& a, const WordList& b) {
  return a.Words == b.Words && a.Clues == b.Clues && a.Topic == b.Topic &&
         a.ExtraInfo == b.ExtraInfo;
}

}  // namespace

bool Session::HasUnsavedChanges() const {
  if (list.Modified) return true;
  WordList taken = list;
  WordGrid typed = grid;
  lexi::CommitGridEdits(taken, typed);
  return !SameContent(taken, list);
}

void Session::ShowUnsavedMark() {
  const bool unsaved = HasUnsavedChanges();
  if (unsavedShown_ == unsaved) return;
  unsavedShown_ = unsaved;
  view_.ShowUnsaved(unsaved);
}

bool Session::SaveDeclined() const {
  return declined_ && list.Modified && SameContent(*declined_, list);
}

bool Session::ConfirmSaveBeforeLeaving() {
  if (SaveDeclined()) return true;
  return ConfirmSaveChanges();
}

void Session::EnableAutosave() {
  if (autosave_ || folders.SettingsFolder.empty()) return;
  marker_ = std::make_unique<OpenListMarker>(folders.SettingsFolder);
  if (listFile_) marker_->Mark(*listFile_);
  auto autosave = std::make_unique<Autosave>(folders.SettingsFolder);
  std::string error;
  if (!autosave->Start(error)) return;  // no copies then; the work itself is untouched
  autosave_ = std::move(autosave);
}

void Session::AutosaveTick() { AutosaveIfUnsaved(); }

void Session::AutosaveIfUnsaved() {
  ShowUnsavedMark();
  if (!autosave_) return;
  // What a commit would take in now, without its messages and without
  // disturbing the grid being typed into.
  WordList snapshot = list;
  WordGrid typed = grid;
  lexi::CommitGridEdits(snapshot, typed);
  const bool typedChanges = !SameContent(snapshot, list);
  if (!list.Modified && !typedChanges && !unsavedWork_) return;
  unsavedWork_ = true;
  const FileOutcome written = autosave_->Write(snapshot);
  if (!written.ok && !autosaveErrorShown_) {
    autosaveErrorShown_ = true;  // once: the work itself is still in the window
    prompts_.Error(
        Translate("Session", "A safety copy of the unsaved word list could not be written:") +
        "\r" + written.error);
  }
}

void Session::DropAutosave() {
  unsavedWork_ = false;
  declined_.reset();
  if (autosave_) autosave_->Remove();
  ShowUnsavedMark();
}

void Session::OfferCrashCopies() {
  if (!autosave_) return;
  while (std::optional<CrashCopy> copy = autosave_->ClaimCrashCopy()) {
    const RestoreAnswer answer = prompts_.OfferCrashCopy(CrashCopyQuestion(*copy));
    if (answer == RestoreAnswer::Restore) {
      RestoreCrashCopy(copy->list);  // writes this program's own copy first
      autosave_->Release(true);
      return;
    }
    autosave_->Release(answer == RestoreAnswer::Discard);
  }
}

void Session::RestoreCrashCopy(const WordList& copy) {
  list = copy;
  TrackListFile(std::nullopt);  // Save asks where: the file may have moved on since
  list.Modified = true;
  ClearActivityLists(activity);
  lexi::ShowWordList(list, grid);
  view_.GridChanged();
  if (list.WLName1.empty()) {
    // A list never saved has no name to show (its extension alone would be
    // shown otherwise).
    view_.SetStatusText(2, WordsAvailableText(list.WordCount));
  } else {
    UpdateWordListStatus();
  }
  view_.UndoHistoryCleared();
  view_.ShowPage(Page::WordLists);
  unsavedWork_ = true;
  AutosaveIfUnsaved();
  ShowUnsavedMark();
}

}  // namespace lexi
