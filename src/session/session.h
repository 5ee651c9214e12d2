// The program's one session: the word list and its grid, the settings, the
// instruction texts, the activity state, the random source and the folders,
// and every command of the main window as a function. The window (or a
// test) hands in the two ports: Prompts for questions and choosers,
// SessionView for what the screen shows.
//
// The commands are spread over several files by subject (start-up and
// shut-down, word list files and editing, pages and settings, spelling);
// the activity commands live in files of their own.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "activities/random.h"
#include "layout/page_canvas.h"
#include "layout/page_geometry.h"
#include "layout/print_object.h"
#include "layout/wordlist_page.h"
#include "output/output_loops.h"
#include "session/activity_ports.h"
#include "session/options_panel.h"
#include "session/prompts.h"
#include "session/session_view.h"
#include "session/wordlist_print_view.h"
#include "settings/instruction_texts.h"
#include "settings/program_state.h"
#include "settings/settings_folders.h"
#include "settings/settings_values.h"
#include "text/translate.h"
#include "wordlist/word_grid.h"
#include "wordlist/word_list.h"

namespace lexi {

class SpellChecker;
class Autosave;
class OpenListMarker;

// What "Multiple Forms" will print, said before it starts ("3 forms will
// print (student and teacher copies)."); empty for activities without forms.
std::string MultipleFormsSummary(const ActivityState& activity, const Settings& settings);

// The status bar's word on what an export wrote ("Saved unit4-MA.pdf").
std::string SavedFilesNotice(const std::vector<std::filesystem::path>& files);

// The English source texts; the window shows Translate("Session", ...) of them.
inline constexpr const char* kNoWordListMessage =
    QT_TRANSLATE_NOOP("Session", "No Word List in Memory");

// Qt-syntax filters of the word list dialogues.
inline constexpr const char* kOpenFilterQt =
    "Word List Files (*.wlc *.wl *.WL);;Comma Separated Values (*.csv);;Sudoku Files (*.sud)";
inline constexpr const char* kSaveFilterQt =
    "Word List Files (*.wlc *.wl *.WL);;Comma Separated Values (*.csv);;"
    "HTML Word List (*.htm);;Sudoku Files (*.sud)";
inline constexpr const char* kImportFilterQt =
    "Comma Separated Values (*.csv);;Text Files(*.txt);;All Files (*)";
inline constexpr const char* kSaveDialogTitle = QT_TRANSLATE_NOOP("Session", "Save Word List");

// The same filters in the program's language; the patterns stay as they are.
std::string OpenWordListFilter();
std::string SaveWordListFilter();
std::string ImportWordListFilter();
std::string ExportActivityFilter();

// A .wlc or .wl file (the extension in any letter case): what Open reads.
bool IsWordListFile(const std::filesystem::path& file);

// One entry of the File menu's recent word lists.
struct RecentWordList {
  std::filesystem::path file;
  bool missing = false;  // gone since it was opened or saved
};

// The instruction grid of the "Instructions" page: column "Instruction" of
// rows 1 to 36 as edited, apart from the texts in use until "Save".
struct InstructionGrid {
  std::array<std::string, kShownInstructionCount + 1> Cells;  // UTF-8
  int CurrentCellRow = 0;
  int CurrentCellCol = 0;
  bool CellChosen = false;
};

class Session {
 public:
  Session(Prompts& prompts, SessionView& view, SettingsFolders folders, Random random);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- Start and stop (session.cpp) ----
  // Window creation: reads the settings file, brings damaged values into
  // range and writes the file back at once.
  void Start();
  // The word list named on the command line, loaded by LoadStartupWordList.
  void SetCommandLineFile(const std::filesystem::path& file);
  // The first-time transfer of the settings into the window, session side:
  // window size, instruction grid, title, first page. True the first time.
  bool ApplySettingsToWindow();
  // True, once, when the tip window is to be shown at start.
  bool TakeStartupTip();
  // The tip to show first this run (the window wraps it to its tips); the
  // next start shows the one after it.
  int StartupTip() const { return startupTip_; }
  static constexpr int kTipNumberWrap = 10000;
  // Loads the command-line file or the last list, the first time only.
  void LoadStartupWordList();
  // Shut-down: settings saved when "Save Settings on Exit" is ticked or the
  // location is remembered, then the
  // grid committed and the save question asked. Close is false when the
  // user asked to save and the list was not saved (the save was cancelled
  // or failed): the window then stays open rather than lose the changes.
  void CloseQuery();
  bool Close();

  // ---- Copies of unsaved work (session_autosave.cpp) ----
  // From now on, unsaved work is copied to the settings folder every minute
  // and after each commit, and the copy goes when the list is saved or
  // deliberately discarded (New, Open, Import, Close, closing the window).
  void EnableAutosave();
  // The window's one-minute timer: a copy of the unsaved list, rows typed
  // into the grid included.
  void AutosaveTick();
  // At start, after the start-up list: offers the copy of unsaved work that
  // a program which ended without closing (crash, kill) left behind.
  void OfferCrashCopies();

  // ---- Word list (session_wordlist.cpp) ----
  void NewWordList();
  // Open and Import ask for the file unless one is given (a recent file, a
  // file dropped on the window); either way the grid is taken in and the
  // save question asked first.
  bool OpenWordList(std::optional<std::filesystem::path> file = std::nullopt);
  // Save writes to the list's own file (the one it was opened from or last
  // saved to) without a dialogue; a list without one goes to Save As.
  // Either way a file another program changed since is not replaced
  // without asking.
  bool SaveWordList();
  bool SaveWordListAs();
  const std::optional<std::filesystem::path>& ListFile() const { return listFile_; }
  bool ImportWordList(std::optional<std::filesystem::path> file = std::nullopt);
  // A file dropped on the window: a word list is opened, a .csv or .txt
  // file imported, anything else refused.
  bool OpenDroppedFile(const std::filesystem::path& file);
  bool MergeWordList();
  void CloseWordList();
  void Exit();
  void EditWordList();
  bool EnsureWordListReady();
  void GoToActivities();
  void PrintWordList();
  void PrinterSetUp();
  void CommitGridEdits();
  // The save question; false when the command that asked is to stop (see
  // lexi::ConfirmSaveChanges).
  bool ConfirmSaveChanges();
  // The list has changes that were not saved: taken in or still typed.
  bool HasUnsavedChanges() const;
  // The window's word grid or boxes were edited: the unsaved mark follows.
  void GridEdited() { ShowUnsavedMark(); }
  void UpdateWordListStatus();
  void ShowWordList();
  void DeleteRow();
  void Manipulate();
  // Special characters into the current cell of the word list grid or of
  // the instruction grid; caret: characters before the caret while the cell
  // is being edited. The new caret after the insertion, or nothing.
  std::optional<int> InsertSpecialCharacter(std::optional<int> caret);
  std::optional<int> InsertInstructionCharacter(std::optional<int> caret);

  // ---- Recent word lists (session_recent.cpp) ----
  // The last word lists opened or saved, newest first; kept in the settings
  // file's own section, written at once.
  std::vector<RecentWordList> RecentWordLists() const;
  // Opens a recent list as Open does; a list that is gone is offered for
  // removal from the recent files instead.
  bool OpenRecentWordList(const std::filesystem::path& file);
  void ForgetRecentFile(const std::filesystem::path& file);
  ProgramState programState;

  // ---- Pages and settings (session_pages.cpp) ----
  void EnterPage(Page page);
  void LeavePage(Page page);
  void ShowPreferences();
  void ShowInstructions();
  void ShowAbout();
  // Records the window's place (from the view) and writes the settings file.
  bool SaveAllSettings();
  // The Instructions page's "Save": entries 1 to 36 from the grid, then
  // SaveAllSettings.
  bool SaveInstructions();
  // Leaving the "Word List Folder Location" box: the folder to show.
  std::string SetWordListFolder(const std::string& boxText);
  // The two exclusive printer review boxes.
  void SetReviewPrinterOnce(bool on);
  void SetAlwaysCheckPrinter(bool on);
  // The activity page's hand-over from "Go To Activities".
  void OpenActivitiesPage();

  // ---- Spelling (session_spelling.cpp) ----
  // Spell-checks the topic, the extra information and every cell.
  void SpellCheckWordList();
  void SpellCheckInstructions();
  // Where the dictionaries and the user dictionary are; by default the word
  // list folder and the system's Hunspell folder, and the settings folder.
  void SetUserDictionary(const std::filesystem::path& file) { userDictionary_ = file; }
  void SetDictionaryFolders(std::vector<std::filesystem::path> folders) {
    dictionaryFolders_ = std::move(folders);
  }

  // ---- Activities: choice and builds (session_activities.cpp), options
  // panel (session_panel.cpp), preview (session_preview.cpp), printing,
  // export and clipboard (session_output.cpp) ----
  // Ports of the activities page, each optional; they must outlive the session.
  void SetActivityView(ActivityView& view) { activityView_ = &view; }
  void SetClipboard(ClipboardPort& clipboard) { clipboard_ = &clipboard; }
  void SetSinkFactory(SinkFactory& sinks) { sinks_ = &sinks; }
  // The printer the pages are laid out for; it must outlive the session.
  void SetPrinter(PrinterMetrics& printer) { printObject.SetPrinter(printer); }
  // The preview panel's width and the screen's pixels per inch.
  void SetPreviewInputs(const PreviewInputs& inputs) { previewInputs = inputs; }

  void ChooseActivity(int type);
  void NewActivity();
  void RunListBuild();
  void RunWordSearchBuild();

  void SetUpOptionsPanel();
  void FitListToOnePage();
  void ShowFittedListValues();
  void FitSearchToOnePage();
  void ShowFittedSearchValues();
  // Option handlers: each takes the control's new value (a check box or
  // radio button its checked state) and applies it.
  void ProgLMarginChange(double inches);
  void ProgRMarginChange(double inches);
  void ProgTMarginChange(double inches);
  void ProgBMarginChange(double inches);
  void OneCardRBClick(bool checked);
  void TwoCardRBClick(bool checked);
  void PActBinSpinnerChange(int value);
  void FreeSpaceCBoxClick(bool checked);
  void BingoLineWidthSpinnerChange(int value);
  void PActStudentRBClick(bool checked);
  void PActTeacherRBClick(bool checked);
  void PActBothRBClick(bool checked);
  void PActColGutterChange(double inches);
  void PActMaxWordsChange(int value);
  void PActHelpSpinnerChange(int value);
  void PActOptimizeCBoxClick(bool checked);
  void PActHSpacerCBoxClick(bool checked);
  void PActRemDirCBoxClick(bool checked);
  void PActBSpacerCBoxClick(bool checked);
  void PActClueColChange(int value);
  void PActLineWidthSpinnerChange(int value);
  void PActExtraSpinnerChange(int value);
  void PActWordClueRBClick(bool checked);
  void PActWordRBClick(bool checked);
  void PActClueRBClick(bool checked);
  void PActDuplexRBClick(bool checked);
  void FlashRowsSpinChange(int value);
  void PActRemLineCBoxClick(bool checked);
  void PActJuggleCluesCBoxClick(bool checked);
  // The word search's "58 of 60 words placed" note was clicked: the words
  // left out, one a line with the reason, in an information box.
  void SeaNotPlacedLblClick();
  void PActRemFlashCBoxClick(bool checked);
  void FlashLineWidthSpinnerChange(int value);
  void PrnActSaveSetBtnClick();
  void SeaStudentRBClick(bool checked);
  void SeaTeacherRBClick(bool checked);
  void SeaBothRBClick(bool checked);
  void SeaNumSpinnerChange(int value);
  void SeaGridFontSizeChange(int value);
  void SeaColGutterChange(double inches);
  void SeaClueSpinnerChange(int value);
  void SeaOptimizeCBoxClick(bool checked);
  void SeaFullHeadCBoxClick(bool checked);
  void SeaRemDirCBoxClick(bool checked);
  void SeaRemLinesCBoxClick(bool checked);
  void SeaReverseCBoxClick(bool checked);
  void SeaTotalColumnsChange(int value);
  void SeaTotalRowsChange(int value);
  void SeaLineWidthSpinnerChange(int value);
  void HiddenEditChange(const std::string& text);  // UTF-8
  // "Tot.Columns", "Total Rows" and the hidden phrase change the grid itself:
  // their handlers only note it, and the window calls RebuildChangedWordSearch
  // a moment after the last change (or before printing or saving).
  bool SearchRebuildPending() const { return searchRebuildPending_; }
  void RebuildChangedWordSearch();
  void ProgNewActBtnClick();

  bool SetUpActivityPageMetrics();
  void CountActivityPages();
  // The pages of the current activity where it is drawn on `measure` (the
  // measuring surface of a printer, a PDF or an image) at the given scale,
  // fonts sized as a `mode` pass sizes them. The preview's PageCount and
  // shown page stay as they are.
  int CountActivityPagesOn(Surface& measure, DrawMode mode, int pixelsPerInchX, int pixelsPerInchY);
  // The pages the activity takes on the printer's paper.
  int CountPrintedPages();
  void RedrawActivityPreview();
  // Why the last build of the activity shown failed ("Magic Squares needs
  // 16 words ..."), shown on the cleared preview; empty after a good build.
  const std::string& BuildFailure() const { return buildFailure_; }
  // ShowPage := page, drawn on the preview, repainted (no recount).
  void ShowActivityPage(int page);
  void ProgPrevPageBtnClick();
  void ProgNextPageBtnClick();
  void ProgPreviewBtnClick();
  // "Whole Page": one page fitted into the panel; off, the width is fitted.
  void ProgWholePageBtnClick(bool checked);
  void ProgFontNameChange(const std::string& name);
  void PActBoldCBoxClick(bool checked);
  void ProgFontSizeChange(int value);
  void ProgHelpBtnClick();

  bool ReviewPrinterSetup();
  void ProgPrnSingleBtnClick();
  void ProgPrnMultiBtnClick();
  void ProgPrnAbortBtnClick() { PrintAbortRequested = true; }
  void ProgPrnSetBtnClick();
  void ProgSaveActBtnClick();
  void ProgCopyBmpBtnClick();
  void ProgCopyTxtBtnClick();
  // The loops behind the buttons, on a sink the caller made: "Print Page",
  // or "Multiple Forms" when multipleForms.
  LoopOutcome PrintActivityTo(PageSink& printer, bool multipleForms);
  // The export of the current activity in the target's format, through the
  // sink factory (PDF, images) or straight to a file (text).
  ExportOutcome ExportActivity(const ExportTarget& target);
  // What an export to the chosen name would write (the save dialogue shows
  // it while the name is typed), or why it would write nothing.
  std::string DescribeExport(const std::filesystem::path& chosen);
  std::vector<std::filesystem::path> ExportFilesFor(const ExportTarget& target);

  // ---- Word list print page (session_wordlist_print.cpp) ----
  // Its port is optional and must outlive the session.
  void SetWordListView(WordListPrintView& view) { wordListView_ = &view; }
  void WLPrintPgEnter();
  void CountWordListPages();
  void RedrawWordListPreview();
  // WLShowPage := page, drawn on the word list preview, repainted (no recount).
  void ShowWordListPage(int page);
  void WLPrevPageBtnClick();
  void WLNextPageBtnClick();
  void WLPreviewBtnClick();
  void ListFontNameChange(const std::string& name);  // Windows-1252
  void WLFontSizeChange(int value);
  void WLPrintBtnClick();
  // The print job of the word list on a sink the caller made.
  LoopOutcome PrintWordListTo(PageSink& printer);
  WordListPageState wordListPage;

  OptionsPanel panel;
  TPrintObject printObject;
  PageGeometry geometry;
  PageCanvas canvas;
  PreviewInputs previewInputs{576, 576, 96};
  bool PrintAbortRequested = false;

  Prompts& prompts() { return prompts_; }
  SessionView& view() { return view_; }

  // ---- Program-wide state ----
  WordList list;
  WordGrid grid;
  Settings settings;
  InstructionTexts texts;
  InstructionGrid instGrid;
  ActivityState activity;
  Random random;
  SettingsFolders folders;

  bool SettingsApplied = false;
  bool TipsShown = false;
  bool StartupLoadDone = false;
  Page CurrentPage = Page::Welcome;

  // The installed spelling dictionaries, and the one in use; choosing
  // another is kept with the settings and used from the next check on.
  std::vector<std::string> SpellLanguages() const;
  // The dictionary spell checking uses: the one chosen, or, until one is
  // chosen, the system's language when its dictionary is installed, else
  // en_US.
  std::string SpellLanguage() const;
  // The system's locale ("de_DE.UTF-8"), read by the caller.
  void SetSystemLocale(std::string locale) { systemLocale_ = std::move(locale); }
  void SetSpellLanguage(const std::string& language);
  // The list's language is that choice ("Language:"): each list file
  // remembers its own, and opening it brings it back. The printed texts
  // (instruction texts and fixed labels, `texts`) are those of its
  // language, or English's where none are shipped: "el_GR" prints "el".
  std::string PrintedLanguage() const;
  // The print style (PrintStyle, LowerCaseLetters, KeyOnOwnPage of the
  // program state): kept with the settings at once and shown in the preview.
  void SetPrintStyle(int style, bool lowerCase, bool keyOnOwnPage);

 private:
  class ListUi;
  SpellChecker* Speller();
  bool SpellCheckText(std::string& text, const std::function<void()>& show);
  WordListUi& ListPort();
  void SyncListIdentityToSettings();
  void ShowListTitle();
  void RememberRecentFile(const std::filesystem::path& file);
  void SaveProgramState();
  // Puts the printed texts of PrintedLanguage() in use, and the instruction
  // grid with them.
  void UsePrintedLanguage();
  // The list file's remembered language is brought back when it was
  // opened, and the one in use is remembered for it.
  void FollowListLanguage(const std::filesystem::path& file, bool opened);
  // The English instruction texts of the settings file's "Instructions",
  // kept here while another language's are in use.
  const InstructionTexts& EnglishTexts() const;
  InstructionTexts englishTexts_;
  void ShowMessages(const std::vector<std::string>& messages);
  void EmptyGrid();
  bool RunSave(bool proposeName);
  bool WriteList(const std::filesystem::path& chosen);
  // The list's own file, what it looked like when read or written here, and
  // the mark that tells other programs it is open here.
  // replaced: another list took the place of the one shown (not a save).
  void TrackListFile(const std::optional<std::filesystem::path>& file, bool replaced = true);
  bool ListFileChangedElsewhere() const;
  // The save question before a command that keeps the list on screen (a
  // page change, Go To Activities, Spell Check): a No holds until the list
  // changes again. Commands that replace or drop the list always ask.
  bool ConfirmSaveBeforeLeaving();
  bool SaveDeclined() const;
  void ShowUnsavedMark();
  void AutosaveIfUnsaved();
  void DropAutosave();
  void RestoreCrashCopy(const WordList& copy);
  std::optional<int> InsertInto(std::string& text, std::optional<int> caret);

  Prompts& prompts_;
  SessionView& view_;
  std::unique_ptr<ListUi> listUi_;
  std::optional<std::filesystem::path> commandLineFile_;
  std::filesystem::path userDictionary_;
  std::vector<std::filesystem::path> dictionaryFolders_;
  std::string systemLocale_;
  std::unique_ptr<SpellChecker> speller_;
  std::unique_ptr<Autosave> autosave_;
  std::unique_ptr<OpenListMarker> marker_;
  std::optional<std::filesystem::path> listFile_;
  std::filesystem::file_time_type listFileTime_{};
  std::uintmax_t listFileSize_ = 0;
  std::string lengthComplaintShown_;
  int startupTip_ = 0;  // said once for the list shown, not at every commit
  bool unsavedWork_ = false;  // changes neither saved nor deliberately discarded
  bool autosaveErrorShown_ = false;
  std::optional<WordList> declined_;  // the list as it was when "No" was answered
  std::optional<bool> unsavedShown_;
  std::map<std::string, std::string> changeAll_;  // Windows-1252, during one check

  // Activities.
  class OutputPort;
  void NotifyPanel();
  void SyncMarginBoxes();
  void ShrinkMarginsToPrinter();
  // "Shrink to 1 Page" is done when the activity takes one page on paper
  // and on the preview.
  bool FitsOnePage();
  Surface* PreviewTarget();
  void DrawPreviewPage();
  void SelectPreviewFont(int size);
  void SetActivityPreviewSize(int mode);
  ActivityView* activityView_ = nullptr;
  ClipboardPort* clipboard_ = nullptr;
  SinkFactory* sinks_ = nullptr;
  std::string activityCaption_;
  std::string buildFailure_;
  void ShowBuildFailure(const std::string& message);
  void DrawBuildFailure();
  bool searchRebuildPending_ = false;
  std::string exportFileName_;

  // The print dialogue of the job being started and what was chosen in it.
  bool AskPrintOptions();
  void BeginPrintRequest(const std::string& title, const std::string& summary, int pageCount);
  void EndPrintRequest();
  PrintRequest printRequest_;
  PageRange printRange_;
  bool printedToFile_ = false;

  // Word list print page.
  WordListPageInputs WordListInputs();
  Surface* WordListTarget();
  void RepaintWordListPreview();
  WordListPrintView* wordListView_ = nullptr;
};

}  // namespace lexi
