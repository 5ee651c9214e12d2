// A Prompts port that answers from a script and records what was asked,
// and a view that records what the session showed.
#pragma once

#include <deque>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/prompts.h"
#include "session/session_view.h"

namespace lexi::testing {

class ScriptedPrompts : public Prompts {
 public:
  // Answers, used in order; an empty queue answers No / Cancel / 0.
  std::deque<bool> confirmAnswers;
  // Yes/No/Cancel questions take these first, then a Yes/No answer above.
  std::deque<Answer> threeWayAnswers;
  std::deque<std::optional<std::filesystem::path>> fileAnswers;
  std::deque<int> manipulateAnswers;
  std::deque<int> characterAnswers;
  std::deque<SpellDecision> spellAnswers;
  std::deque<RestoreAnswer> restoreAnswers;  // empty: Later
  bool printerSetupAnswer = true;  // also: OK or Cancel in the print dialogue
  PrintChoice printChoice;          // what OK in the print dialogue chose
  // Runs when a question is asked, before it is answered.
  std::function<void(const std::string&)> onConfirm;

  // What was shown, in order ("confirm: ...", "error: ...", "info: ...",
  // "open: <title>", "save: <title>", "import: <title>", "printer" for the
  // printer set-up, "print: <title>" for the print dialogue).
  std::vector<std::string> log;
  std::vector<FileRequest> fileRequests;
  std::vector<PrintRequest> printRequests;
  std::vector<SpellQuery> spellQueries;

  bool Confirm(const std::string& text) override {
    log.push_back("confirm: " + text);
    if (onConfirm) onConfirm(text);
    return Pop(confirmAnswers, false);
  }
  Answer AskYesNoCancel(const std::string& text) override {
    if (threeWayAnswers.empty()) return Prompts::AskYesNoCancel(text);
    log.push_back("confirm: " + text);
    if (onConfirm) onConfirm(text);
    return Pop(threeWayAnswers, Answer::Cancel);
  }
  void Error(const std::string& text) override { log.push_back("error: " + text); }
  void Info(const std::string& text) override { log.push_back("info: " + text); }
  std::optional<std::filesystem::path> ChooseOpenWordList(const FileRequest& r) override {
    return File("open", r);
  }
  std::optional<std::filesystem::path> ChooseSaveWordList(const FileRequest& r) override {
    return File("save", r);
  }
  std::optional<std::filesystem::path> ChooseImportWordList(const FileRequest& r) override {
    return File("import", r);
  }
  std::optional<std::filesystem::path> ChooseExportFile(const FileRequest& r) override {
    return File("export", r);
  }
  bool PrinterSetup() override {
    log.push_back("printer");
    return printerSetupAnswer;
  }
  std::optional<PrintChoice> ChoosePrint(const PrintRequest& request) override {
    log.push_back("print: " + request.title);
    printRequests.push_back(request);
    if (!printerSetupAnswer) return std::nullopt;
    return printChoice;
  }
  void Beep() override { log.push_back("beep"); }
  void ProcessPendingEvents() override {}
  int ChooseManipulation() override { return Pop(manipulateAnswers, 0); }
  int ChooseSpecialCharacter() override { return Pop(characterAnswers, 0); }
  SpellDecision AskSpelling(const SpellQuery& query) override {
    spellQueries.push_back(query);
    return Pop(spellAnswers, SpellDecision{});
  }

  RestoreAnswer OfferCrashCopy(const std::string& text) override {
    log.push_back("restore: " + text);
    return Pop(restoreAnswers, RestoreAnswer::Later);
  }

  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& entry : log) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

 private:
  template <typename T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
  std::optional<std::filesystem::path> File(const std::string& kind, const FileRequest& r) {
    log.push_back(kind + ": " + r.title);
    fileRequests.push_back(r);
    return Pop(fileAnswers, std::optional<std::filesystem::path>());
  }
};

class RecordingView : public SessionView {
 public:
  std::map<int, std::string> panes;
  std::string title;
  std::vector<Page> pages;
  int undoClears = 0;
  int closeRequests = 0;
  int languageChanges = 0;
  bool unsaved = false;  // the unsaved mark
  std::optional<WindowPlacement> placement;
  std::vector<std::string>* log = nullptr;  // shared with the prompts, for order checks

  void SetStatusText(int pane, const std::string& text) override { panes[pane] = text; }
  void SetWindowTitle(const std::string& text) override { title = text; }
  void ShowUnsaved(bool on) override { unsaved = on; }
  void ShowPage(Page page) override { pages.push_back(page); }
  void UndoHistoryCleared() override { ++undoClears; }
  void CloseWindow() override { ++closeRequests; }
  void ListLanguageChanged() override { ++languageChanges; }
  std::optional<WindowPlacement> Placement() override { return placement; }
};

}  // namespace lexi::testing
