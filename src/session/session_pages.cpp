// Page changes, the settings pages and their saving.
#include "session/session.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {

// Only records which page is current; the leave-side clean-up is done separately in LeavePage.
void Session::EnterPage(Page page) { CurrentPage = page; }

// Leaving either word-list page commits pending grid edits and asks about saving, but only when
// the list holds at least one word. The chosen-cell flag is cleared on every leave, so the next
// visit starts with no cell chosen.
void Session::LeavePage(Page page) {
  if (page == Page::WordLists || page == Page::WordListPrint) {
    if (list.WordCount >= 1) {
      CommitGridEdits();
      ConfirmSaveBeforeLeaving();
    }
    grid.CellChosen = false;
  } else if (page == Page::Instructions) {
    instGrid.CellChosen = false;
  }
}

void Session::ShowPreferences() {
  view_.ShowPage(Page::Preferences);
  view_.SetWindowTitle(Arg(Translate("Session", "%1 - Preferences"), kProgramTitle));
  activity.ActivityType = kNoActivity;
}

void Session::ShowInstructions() {
  view_.ShowPage(Page::Instructions);
  view_.SetWindowTitle(Arg(Translate("Session", "%1 - Instructions"), kProgramTitle));
  activity.ActivityType = kNoActivity;
}

void Session::ShowAbout() {
  view_.ShowPage(Page::Welcome);
  view_.SetWindowTitle(Arg(Translate("Session", "%1 from ORVANE Computing"), kProgramTitle));
}

bool Session::SaveInstructions() {
  // Copies instruction cells 1 to kShownInstructionCount into texts at the same indices, leaving
  // index 0 untouched, then returns whether the full save succeeded.
  for (int n = 1; n <= kShownInstructionCount; ++n) texts[n] = instGrid.Cells[static_cast<size_t>(n)];
  return SaveAllSettings();
}

std::string Session::SetWordListFolder(const std::string& boxText) {
  // Example: "  /home/a " becomes "/home/a/". An empty box falls back to the default folder, and
  // the slash is added only when the result is non-empty.
  std::string folder = Trim(boxText);
  if (folder.empty()) folder = folders.DefaultWordListFolder.string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  list.WLDrive = folder;
  return folder;
}

// Reviewing once and the other two printer checks exclude each other: switching review on clears
// both. Switching it off leaves them as they were.
void Session::SetReviewPrinterOnce(bool on) {
  settings.PrnReview = on ? 1 : 0;
  if (on) {
    settings.PrnCheck = 0;
    settings.PrnAlways = 0;
  }
}

void Session::SetAlwaysCheckPrinter(bool on) {
  settings.PrnAlways = on ? 1 : 0;
  // Only the review flag is cleared here; PrnCheck is left alone.
  if (on) settings.PrnReview = 0;
}

}  // namespace lexi
