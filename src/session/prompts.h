// The ports through which the session talks to the user: questions, messages
// and choosers. The window implements them with dialogs; tests script them.
// Every text here is UTF-8 (word list text is converted before it is shown).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wordlist/answer.h"

namespace lexi {

// What a file chooser is asked for. The filter is in Qt's syntax
// ("Word List Files (*.wlc *.wl *.WL);;All Files (*)").
struct FileRequest {
  std::string title;
  std::string filter;
  std::filesystem::path startFolder;
  std::string proposedName;  // empty: propose nothing
  // Save choosers: what the name being typed would write (UTF-8 text, one
  // line per file), shown before anything is written; may be empty.
  std::function<std::string(const std::filesystem::path&)> describe = nullptr;
  // Save choosers of several formats: the title for the filter chosen
  // (one of those in filter); nothing keeps the title.
  std::function<std::string(const std::string& filter)> titleFor = nullptr;
};

// What the print dialogue is opened for.
struct PrintRequest {
  std::string title;    // the dialogue's title
  std::string summary;  // what will print ("3 forms will print ..."); may be empty
  int pageCount = 0;    // pages of one copy, offered as a page range; 0: no range
  bool oneCopy = false;  // the copies start at 1, whatever was chosen last time
};

// What was chosen there besides the printer and the copies, which the
// printer itself keeps: the pages of each copy, and print to a file.
struct PrintChoice {
  // Spans of pages ("2-3", or "1, 4-5"), each first and last page; empty:
  // every page.
  std::vector<std::pair<int, int>> pages;
  bool toFile = false;
};

// One misspelt word found by the spell check, and what the user decided.
struct SpellQuery {
  std::string word;                      // UTF-8
  std::string context;                   // the whole text the word stands in
  std::vector<std::string> suggestions;  // UTF-8, best first
};

// The answer to the offer of a crash copy; Later keeps it for another start.
enum class RestoreAnswer { Restore, Discard, Later };

enum class SpellAction { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };

struct SpellDecision {
  SpellAction action = SpellAction::Cancel;
  std::string replacement;  // UTF-8, for Change and ChangeAll
};

class Prompts {
 public:
  virtual ~Prompts() = default;

  // A Yes/No question; true for Yes.
  virtual bool Confirm(const std::string& text) = 0;
  // A Yes/No/Cancel question: Yes is the default button, Escape cancels.
  virtual Answer AskYesNoCancel(const std::string& text) {
    return Confirm(text) ? Answer::Yes : Answer::No;
  }
  virtual void Error(const std::string& text) = 0;
  virtual void Info(const std::string& text) = 0;

  // File choosers; nullopt when the user cancels.
  virtual std::optional<std::filesystem::path> ChooseOpenWordList(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseSaveWordList(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseImportWordList(const FileRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ChooseExportFile(const FileRequest& request) = 0;

  // The printer set-up dialogue (printer and paper); false when the user cancels.
  virtual bool PrinterSetup() = 0;
  // The print dialogue (printer, copies, page range, print to file), shown
  // before a job when the printer review settings ask for it; nothing when
  // the user cancels. A port without one shows the printer set-up.
  virtual std::optional<PrintChoice> ChoosePrint(const PrintRequest&) {
    if (!PrinterSetup()) return std::nullopt;
    return PrintChoice{};
  }
  virtual void Beep() = 0;
  // Lets pending window events run (abort buttons during long loops).
  virtual void ProcessPendingEvents() = 0;

  // The Manipulate dialogue: 0 "No Change" (also Cancel) to 7.
  virtual int ChooseManipulation() { return 0; }
  // The special-character window: the Windows-1252 code clicked, 0 for none.
  virtual int ChooseSpecialCharacter() { return 0; }
  // The spell checker's dialogue for one misspelt word.
  virtual SpellDecision AskSpelling(const SpellQuery&) { return {}; }
  // Busy cursor around long commands.
  virtual void SetBusy(bool) {}
  // The offer of unsaved work a crash left: "Restore" (the default button),
  // "Discard", or Escape to decide at a later start.
  virtual RestoreAnswer OfferCrashCopy(const std::string&) { return RestoreAnswer::Later; }
};

}  // namespace lexi
