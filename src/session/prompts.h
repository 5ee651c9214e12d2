// The ports through which the session talks to the user: questions, messages
// and choosers. The window implements them with dialogs; tests script them.
// Every text here is UTF-8 (word list text is converted before it is shown).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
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

  // The printer set-up dialogue; false when the user cancels.
  virtual bool PrinterSetup() = 0;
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
