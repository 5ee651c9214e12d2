// TMainForm: the main window. Pages, menus, status bar and the handlers of
// every control; the handlers are thin and call the Session. The window is
// the session's view (status panes, title, pages, grid refresh).
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/grid_search.h"
#include "session/session.h"
#include "settings/settings_folders.h"

class QComboBox;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolBar;
class QUndoStack;

namespace lexi {

class ActivityPage;
class CellDelegate;
class HelpWindow;
class InstructionModel;
class QtPrompts;
class TipDialog;
class WordGridModel;
class WordListPrintPage;

inline constexpr const char* kDefaultVersionUrl = LEXI_VERSION_URL;

class TMainForm : public QMainWindow, public SessionView {
  Q_OBJECT
 public:
  struct Options {
    SettingsFolders folders;
    std::optional<std::filesystem::path> commandLineFile;
    std::optional<uint64_t> seed;    // nothing: seeded from the clock
    Prompts* prompts = nullptr;      // nothing: Qt dialogs
    QString versionUrl = kDefaultVersionUrl;
    // Copies of unsaved work in the settings folder, and the offer of a
    // crash's copy at start (off for the screenshot run).
    bool autosave = true;
  };

  explicit TMainForm(Options options, QWidget* parent = nullptr);
  ~TMainForm() override;

  Session& session() { return *session_; }

  // The first activation's work (settings into the controls, tip, start-up
  // list); runs once, from the first activation or show.
  void ActivateFirstTime();
  void ApplySettingsToWindow();

  // Pages by name, for the activity side and tests.
  QWidget* PageWidget(Page page) const;
  QMenu* ActivityMenu() const { return activityMenu_; }
  QTableView* WordTable() const { return wlTable_; }
  QTableView* InstructionTable() const { return instTable_; }
  QUndoStack* UndoStack() const { return undo_; }
  HelpWindow* Help() const { return help_; }
  ActivityPage* ActivityPg() const { return activityPage_; }
  WordListPrintPage* WordListPrintPg() const { return wlPrintPage_; }

  // SessionView
  void SetStatusText(int pane, const std::string& text) override;
  void SetWindowTitle(const std::string& title) override;
  void ShowUnsaved(bool unsaved) override;
  void ShowPage(Page page) override;
  void FlushPendingEdits() override;
  void GridChanged() override;
  void UndoHistoryCleared() override;
  void FocusGridCell(int row, int col) override;
  void FocusInstructionCell(int row) override;
  void ListLanguageChanged() override;
  std::optional<WindowPlacement> Placement() override;
  void CloseWindow() override;

  // Handlers, by the names of the window's design.
  void NewWLBtnClick();
  void OpenWLBtnClick();
  void SaveWLBtnClick();
  void SaveAsClick();
  void ImportClick();
  void CloseWLClick();
  void ExitClick();
  void PrnSetWLBtnClick();
  void PrintWLBtnClick();
  void CopyBtnClick();
  void CutBtnClick();
  void PasteBtnClick();
  void UndoBtnClick();
  void RedoBtnClick();
  void FindBtnClick();
  void ReplaceBtnClick();
  void SpellBtnClick();
  void DeleteBtnClick();
  void ManipBtnClick();
  void LangCharBtnClick();
  void MergeBtnClick();
  void WLHelpBtnClick();
  void GoToActBtnClick();
  void EditWordListClick();
  void PreferencesClick();
  void InstructionTextClick();
  void SaveAllSettingsClick();
  void HelpClick();
  void ShowTipsClick();
  void CheckVersionClick();
  void OrderInfoClick();
  void AboutClick();
  void PrefSaveBtnClick();
  void WLFolderBtnClick();
  void WLFolderEditExit();
  void InstSaveBtnClick();
  void InstSpellBtnClick();
  void InstLangCharBtnClick();

  // Find and replace with the given options, as the dialogues' Ok and
  // "Replace all" do (tests call these directly).
  bool FindNext(const SearchOptions& options);
  bool ReplaceNext(const SearchOptions& options);
  int ReplaceAll(const SearchOptions& options);

  // The File menu's recent word lists, made anew each time it opens.
  void RefreshRecentFilesMenu();
  // Ctrl+P and Ctrl+E: print or export what the page shown holds.
  void PrintShownPage();
  void ExportShownPage();

  // Shows the help window at a topic (1000, 3010, 4000-4090, 7010, 7060).
  void ShowHelpTopic(int topic);
  // Shows pane four's text as for a hint.
  QString HintText() const;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildStatusBar();
  void BuildWelcomePage();
  void FillSpellLanguageBox();
  void BuildWordListPage();
  void BuildPreferencesPage();
  void BuildInstructionsPage();
  QWidget* BuildProgramLanguageBox(QWidget* parent);
  void ProgramLanguageChosen(const QString& code);
  void ShowProgramLanguage();
  void BuildOrderPage();
  void BuildPrintActPage();
  void ApplySettingsToControls();
  void PageChanged(int index);
  // The keys whose command depends on the page shown (Ctrl+S, Ctrl+Shift+S).
  void AssignPageKeys(Page page);
  void WordListSubPageChanged(int index);
  void RecordCurrentCell(const QModelIndex& index);
  void SetHintsEnabled(bool on);
  void SetHintDelay(int tenths);
  void ShowTipWindow();
  QAction* AddTool(QToolBar* bar, const QString& name, const QString& icon, const QString& caption,
                   const QString& hint, void (TMainForm::*handler)());
  Page PageAt(int index) const;
  // A single word list or .csv/.txt file dragged over the window.
  std::optional<QString> DroppedFile(const QMimeData* mime) const;
  bool HandleDrag(QEvent* event);
  bool printingActivity() const;
  // "Save Settings on Exit": the Preferences page's controls into the settings.
  void TakePreferences();

  std::unique_ptr<QtPrompts> ownPrompts_;
  Prompts* prompts_ = nullptr;
  std::unique_ptr<Session> session_;
  QString versionUrl_;
  bool activated_ = false;
  bool closing_ = false;
  bool hintsEnabled_ = false;
  Page shownPage_ = Page::Welcome;

  QTabWidget* pages_ = nullptr;
  QTabWidget* wlPages_ = nullptr;
  QLabel* panes_[4] = {};
  QLabel* modifiedLabel_ = nullptr;  // "Modified" while the list has unsaved changes
  QString titleBase_;
  bool unsaved_ = false;
  QMenu* activityMenu_ = nullptr;
  QAction* editCopy_ = nullptr;
  QAction* editCut_ = nullptr;
  QAction* editPaste_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* recentEnd_ = nullptr;  // "E&xit": the recent lists go before it
  std::vector<QAction*> recentActions_;

  // Word list page.
  QUndoStack* undo_ = nullptr;
  WordGridModel* wlModel_ = nullptr;
  CellDelegate* wlDelegate_ = nullptr;
  QTableView* wlTable_ = nullptr;
  QLineEdit* topicEdit_ = nullptr;
  QLineEdit* extraInfoEdit_ = nullptr;
  QComboBox* spellLanguageBox_ = nullptr;
  SearchOptions lastSearch_;
  bool foundSinceDialog_ = false;

  // Preferences page.
  QRadioButton* headingGeneral_ = nullptr;
  QRadioButton* headingSchool_ = nullptr;
  QLineEdit* teacherName_ = nullptr;
  QLineEdit* topLeft_ = nullptr;
  QLineEdit* topRight_ = nullptr;
  QLineEdit* bottomRight_ = nullptr;
  QCheckBox* capitalize_ = nullptr;
  QCheckBox* duplicates_ = nullptr;
  QCheckBox* missingClues_ = nullptr;
  QCheckBox* autoSave_ = nullptr;
  QCheckBox* reviewPrn_ = nullptr;
  QCheckBox* prnAlways_ = nullptr;
  QCheckBox* headActName_ = nullptr;
  QCheckBox* teachUseRed_ = nullptr;
  QCheckBox* margins_ = nullptr;
  QCheckBox* formLocation_ = nullptr;
  QCheckBox* showTips_ = nullptr;
  QCheckBox* showHints_ = nullptr;
  QSpinBox* hintPause_ = nullptr;
  QSpinBox* jpegQuality_ = nullptr;
  QLineEdit* wlFolder_ = nullptr;
  QComboBox* programLanguage_ = nullptr;

  // Instructions page.
  InstructionModel* instModel_ = nullptr;
  CellDelegate* instDelegate_ = nullptr;
  QTableView* instTable_ = nullptr;

  QPlainTextEdit* textMemo_ = nullptr;
  HelpWindow* help_ = nullptr;
  ActivityPage* activityPage_ = nullptr;
  WordListPrintPage* wlPrintPage_ = nullptr;
  TipDialog* tips_ = nullptr;
};

}  // namespace lexi
