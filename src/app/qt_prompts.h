// The Prompts port over Qt dialogs: message boxes, file choosers, the
// printer set-up, the Manipulate and special-character windows and the
// spell dialogue.
#pragma once

#include <QCoreApplication>
#include <memory>

#include "session/prompts.h"

class QWidget;
class QPrinter;
class QFileDialog;

class QMessageBox;

namespace lexi {

struct Settings;

class QtPrompts : public Prompts {
  Q_DECLARE_TR_FUNCTIONS(QtPrompts)

 public:
  explicit QtPrompts(QWidget* parent);
  // Where the special-character window's position is kept (FLangTop,
  // FLangLeft, FLangBtnSize).
  void SetSettings(Settings* settings) { settings_ = settings; }
  ~QtPrompts() override;

  bool Confirm(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  void Error(const std::string& text) override;
  void Info(const std::string& text) override;
  std::optional<std::filesystem::path> ChooseOpenWordList(const FileRequest& request) override;
  std::optional<std::filesystem::path> ChooseSaveWordList(const FileRequest& request) override;
  std::optional<std::filesystem::path> ChooseImportWordList(const FileRequest& request) override;
  std::optional<std::filesystem::path> ChooseExportFile(const FileRequest& request) override;
  bool PrinterSetup() override;
  std::optional<PrintChoice> ChoosePrint(const PrintRequest& request) override;
  void Beep() override;
  void ProcessPendingEvents() override;
  int ChooseManipulation() override;
  int ChooseSpecialCharacter() override;
  SpellDecision AskSpelling(const SpellQuery& query) override;
  void SetBusy(bool busy) override;
  RestoreAnswer OfferCrashCopy(const std::string& text) override;

  // The printer the set-up dialogue works on; one of its own until the
  // drawing side hands in the shared printer.
  void SetPrinter(QPrinter* printer) { printer_ = printer; }
  QPrinter* Printer();

  // The save chooser of word lists and exports; with a request that can
  // describe what a name writes, the names show under the file name.
  std::optional<std::filesystem::path> ChooseSaveFile(const FileRequest& request);

 private:
  static void NameQuestionButtons(QMessageBox& box);
  QWidget* parent_;
  Settings* settings_ = nullptr;
  QPrinter* printer_ = nullptr;
  std::unique_ptr<QPrinter> ownPrinter_;
  int busyDepth_ = 0;
};

}  // namespace lexi
