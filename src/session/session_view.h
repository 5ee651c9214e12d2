// What the session asks of the window it runs in: the parts of the screen
// that follow the document (status panes, title, current page, the grid).
// Every method has a do-nothing default so that headless callers and tests
// override only what they watch. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>

namespace lexi {

// Pages of the main window, in tab order, plus the word list print sub-page.
enum class Page {
  Welcome,
  WordLists,
  WordListPrint,
  Preferences,
  Instructions,
  OrderInfo,
  PrintAct,
};

// The main window's place and size in pixels.
struct WindowPlacement {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
};

class SessionView {
 public:
  virtual ~SessionView() = default;

  // Status bar panes 1 to 3; pane 4 shows the hints and short notices
  // ("Saved unit4-MA.pdf").
  virtual void SetStatusText(int /*pane*/, const std::string& /*text*/) {}
  virtual void SetWindowTitle(const std::string& /*title*/) {}
  // The word list has changes that were not saved (an asterisk after the
  // title, "Modified" in the status bar).
  virtual void ShowUnsaved(bool /*unsaved*/) {}
  virtual void ShowPage(Page /*page*/) {}
  // Cell editors still open hand their text to the grid model now.
  virtual void FlushPendingEdits() {}
  // The grid model or the two boxes were rewritten: show them anew.
  virtual void GridChanged() {}
  virtual void UndoHistoryCleared() {}
  // The current grid cell moved (row, column; column 1 words, 2 clues);
  // keyboard focus goes back to the grid.
  virtual void FocusGridCell(int /*row*/, int /*col*/) {}
  // The same for the instruction grid's "Instruction" cell of a row.
  virtual void FocusInstructionCell(int /*row*/) {}
  // Where the window stands now; nothing when there is no window.
  virtual std::optional<WindowPlacement> Placement() { return std::nullopt; }
  // The list's language changed (a list opened with a language of its own):
  // the language choice and the instruction grid show it anew.
  virtual void ListLanguageChanged() {}
  // Asks the window to close (Exit); the window then runs the shut-down.
  virtual void CloseWindow() {}
};

}  // namespace lexi
