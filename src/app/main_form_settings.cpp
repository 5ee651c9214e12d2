// The "Preferences" and "Instructions" pages.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/print_style_box.h"
#include "app/app_icons.h"
#include "app/cell_delegate.h"
#include "app/text_input.h"
#include "app/hints.h"
#include "app/instruction_model.h"
#include "app/main_form.h"
#include "app/program_language.h"
#include "settings/program_state.h"

namespace lexi {
// Builds the page and appends it to pages_, so pages_ must exist first; the controls start empty
// and ApplySettingsToControls fills them from the settings.
void TMainForm::BuildPreferencesPage() {
  auto* page = new QWidget;
  page->setObjectName("PreferencesPg");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);

  auto* bar = new QToolBar(page);
  bar->setObjectName("PrefToolBar");
  bar->setWindowTitle(tr("Preferences"));
  bar->setAccessibleName(tr("Preferences"));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setIconSize(QSize(24, 24));
  QAction* save = bar->addAction(ToolIcon("save"), tr("Save Settings"));
  save->setObjectName("PrefSaveBtn");
  save->setStatusTip(tr("Save Settings"));
  connect(save, &QAction::triggered, this, &TMainForm::PrefSaveBtnClick);
  QAction* help = bar->addAction(ToolIcon("help"), tr("Help"));
  help->setObjectName("PrefHelpBtn");
  help->setStatusTip(tr("Help"));
  connect(help, &QAction::triggered, this, [this] { ShowHelpTopic(7010); });
  NameToolButtons(bar);
  // On the tool bar, beside the page's commands: the columns below are full.
  bar->addSeparator();
  auto* languageLabel = new QLabel(tr("Program language"), bar);
  languageLabel->setContentsMargins(6, 0, 4, 0);
  bar->addWidget(languageLabel);
  // BuildProgramLanguageBox sets programLanguage_ and returns it, so the label's buddy and the
  // widget added next are the same box; programLanguage_ is only set once this call has run.
  languageLabel->setBuddy(BuildProgramLanguageBox(bar));
  bar->addWidget(programLanguage_);
  layout->addWidget(bar);

  // Each box gets a LengthValidator with its limit: 40 for the teacher's name, 30 for each heading
  // line.
  auto textBox = [this](QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new LengthValidator(maxLength, edit));
    return edit;
  };

  auto* heading = new QGroupBox(tr("Activity Heading"), page);
  auto* headingLayout = new QHBoxLayout(heading);
  headingGeneral_ = new QRadioButton(tr("General"), heading);
  headingGeneral_->setObjectName("HeadingGeneralRB");
  headingSchool_ = new QRadioButton(tr("School"), heading);
  headingSchool_->setObjectName("HeadingSchoolRB");
  // School is checked until the settings are applied; the two radio buttons share one parent, so
  // checking either unchecks the other.
  headingSchool_->setChecked(true);
  headingLayout->addWidget(headingGeneral_);
  headingLayout->addWidget(headingSchool_);
  headingLayout->addStretch();

  auto* teacher = new QGroupBox(tr("Teacher's Name"), page);
  auto* teacherLayout = new QVBoxLayout(teacher);
  teacherName_ = textBox(teacher, "TeacherNameEdit", 40);
  teacherLayout->addWidget(teacherName_);

  auto* headingText = new QGroupBox(tr("Heading Text"), page);
  auto* headingForm = new QFormLayout(headingText);
  topLeft_ = textBox(headingText, "TopLeftEdit", 30);
  topRight_ = textBox(headingText, "TopRightEdit", 30);
  bottomRight_ = textBox(headingText, "BottomRightEdit", 30);
  headingForm->addRow(tr("Line 1 - Left Side"), topLeft_);
  headingForm->addRow(tr("Line 1 - Right Side"), topRight_);
  headingForm->addRow(tr("Line 2 - Right Side"), bottomRight_);

  auto* folder = new QGroupBox(tr("Word List Folder Location"), page);
  auto* folderLayout = new QHBoxLayout(folder);
  wlFolder_ = new QLineEdit(folder);
  wlFolder_->setObjectName("WLFolderEdit");
  auto* browse = new QToolButton(folder);
  browse->setObjectName("WLFolderBtn");
  browse->setText("...");
  SetHint(browse, tr("Select Default Folder"));
  folderLayout->addWidget(wlFolder_, 1);
  folderLayout->addWidget(browse);
  connect(browse, &QToolButton::clicked, this, &TMainForm::WLFolderBtnClick);
  connect(wlFolder_, &QLineEdit::editingFinished, this, &TMainForm::WLFolderEditExit);

  auto* activity = new QGroupBox(tr("Activity Settings"), page);
  auto* activityLayout = new QVBoxLayout(activity);
  // Captures activity and activityLayout by reference: every box made through it lands in the
  // Activity Settings group, stacked in the order of the calls below.
  auto check = [&](const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption, activity);
    box->setObjectName(name);
    activityLayout->addWidget(box);
    return box;
  };
  capitalize_ = check(tr("Capitalize Entered Words"), "CapitalizeCB");
  duplicates_ = check(tr("Allow Duplicate Words"), "DuplicatesCB");
  // Stored only: applied, they would change what teachers type ("pH", "iPad").
  capitalize_->setToolTip(
      tr("Kept for the other programs that share the settings file: Lexiforge never changes "
         "the case of the words you type."));
  duplicates_->setToolTip(
      tr("Kept for the other programs that share the settings file: Lexiforge keeps every word "
         "you type, repeated words too."));
  SetTipAlways(capitalize_);
  SetTipAlways(duplicates_);
  missingClues_ = check(tr("Ignore Missing Clues"), "MissingCluesCB");
  autoSave_ = check(tr("Save Settings on Exit"), "AutoSaveCB");
  reviewPrn_ = check(tr("Review Printer SetUp Once"), "ReviewPrnCB");
  prnAlways_ = check(tr("Always Check Printer SetUp"), "PrnAlwaysCB");
  headActName_ = check(tr("Use Activity Type with Heading"), "HeadActNameCB");
  teachUseRed_ = check(tr("Print Teacher Key with Red"), "TeachUseRedCB");
  margins_ = check(tr("Display Printer Margins as Guide"), "MarginsCB");
  formLocation_ = check(tr("Remember Last Screen Location"), "FormLocationCB");
  showTips_ = check(tr("Show Tips at Program Start"), "ShowTipsCB");
  showHints_ = check(tr("Display All Program Pop-Up Hints"), "ShowHintsCB");
  auto* spins = new QFormLayout;
  hintPause_ = new QSpinBox(activity);
  hintPause_->setObjectName("HintPauseSpin");
  // The delay is in tenths of a second, so 0 to 100 allows no pause up to ten seconds; the quality
  // range matches its label's 30-100%.
  hintPause_->setRange(0, 100);
  jpegQuality_ = new QSpinBox(activity);
  jpegQuality_->setObjectName("JPegQualitySpin");
  jpegQuality_->setRange(30, 100);
  spins->addRow(tr("Hint Delay (tenths of a second)"), hintPause_);
  spins->addRow(tr("JPG Graphic Quality (30-100%)"), jpegQuality_);
  activityLayout->addLayout(spins);
  activityLayout->addStretch();

  // The two printer review boxes exclude each other; the other controls
  // here change their settings at once.
  connect(reviewPrn_, &QCheckBox::clicked, this, [this](bool on) {
    session_->SetReviewPrinterOnce(on);
    if (on) prnAlways_->setChecked(false);
  });
  connect(prnAlways_, &QCheckBox::clicked, this, [this](bool on) {
    session_->SetAlwaysCheckPrinter(on);
    if (on) reviewPrn_->setChecked(false);
  });
  // Takes effect at once: closing the window is when it counts.
  connect(autoSave_, &QCheckBox::clicked, this,
          [this](bool on) { session_->settings.AutoSave = on ? 1 : 0; });
  connect(showHints_, &QCheckBox::clicked, this, [this](bool on) {
    session_->settings.ShowHints = on ? 1 : 0;
    SetHintsEnabled(on);
  });
  // valueChanged, unlike clicked, also fires on setValue, which is why ApplySettingsToControls
  // blocks the two spin boxes' signals while it loads them.
  connect(hintPause_, &QSpinBox::valueChanged, this, [this](int value) {
    session_->settings.HintPause = value;
    SetHintDelay(value);
  });
  connect(jpegQuality_, &QSpinBox::valueChanged, this,
          [this](int value) { session_->settings.JPegQuality = value; });

  // Two columns of equal stretch: the heading, teacher, text, folder and print style groups on the
  // left, the activity settings on the right.
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(heading);
  left->addWidget(teacher);
  left->addWidget(headingText);
  left->addWidget(folder);
  auto* printStyle = new QGroupBox(tr("Print Style"), page);
  (new QVBoxLayout(printStyle))->addWidget(new PrintStyleBox(*session_, "Pref", printStyle));
  left->addWidget(printStyle);
  left->addStretch();
  columns->addLayout(left, 1);
  columns->addWidget(activity, 1);
  layout->addLayout(columns, 1);
  pages_->addTab(page, tr("Preferences"));
}

QWidget* TMainForm::BuildProgramLanguageBox(QWidget* parent) {
  programLanguage_ = new QComboBox(parent);
  programLanguage_->setObjectName("ProgramLanguageBox");
  // The first entry carries an empty code, so choosing it stores an empty program language.
  programLanguage_->addItem(tr("System language"), QString());
  // Each language by its own name, untranslated, so anyone finds theirs.
  for (const ShippedLanguage& language : ShippedLanguages()) {
    programLanguage_->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
  }
  SetHint(programLanguage_, tr("The language of the program's window, from its next start"));
  // activated fires only for the user's choice, not for setCurrentIndex from ShowProgramLanguage.
  connect(programLanguage_, &QComboBox::activated, this, [this](int index) {
    ProgramLanguageChosen(programLanguage_->itemData(index).toString());
  });
  return programLanguage_;
}

void TMainForm::ProgramLanguageChosen(const QString& code) {
  ProgramState& state = session_->programState;
  // Choosing the language already held does nothing: no file is written and no message shows.
  if (state.ProgramLanguage == code.toStdString()) return;
  state.ProgramLanguage = code.toStdString();
  // With no settings file path the choice stays in memory only; a failed write shows the returned
  // message and skips the note about the next start, but the new value stays in programState.
  if (!session_->folders.SettingsFile.empty()) {
    const SettingsOutcome written = WriteProgramState(session_->folders.SettingsFile, state);
    if (!written.ok) {
      prompts_->Error(written.message);
      return;
    }
  }
  // The window is built in one language: the new one shows from the next start.
  prompts_->Info(tr("The program language changes the next time Lexiforge starts.").toStdString());
}

void TMainForm::ShowProgramLanguage() {
  const QSignalBlocker quiet(programLanguage_);
  const QString code = QString::fromStdString(session_->programState.ProgramLanguage);
  int index = programLanguage_->findData(code);
  // An unknown code is added with the code itself as its text, so a stored "xx" shows as "xx"; on
  // later calls findData finds that entry, so it is added once.
  if (index < 0) {
    // A code this program does not ship (English is shown) stays as chosen.
    programLanguage_->addItem(code, code);
    index = programLanguage_->count() - 1;
  }
  programLanguage_->setCurrentIndex(index);
}

void TMainForm::BuildInstructionsPage() {
  auto* page = new QWidget;
  page->setObjectName("InstructionsPg");
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QToolBar(page);
  bar->setObjectName("InstToolBar");
  bar->setWindowTitle(tr("Instructions"));
  bar->setAccessibleName(tr("Instructions"));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  bar->setIconSize(QSize(24, 24));
  // handler is a deduced parameter, so one helper takes both the member-function pointers and the
  // help lambda below.
  auto add = [&](const char* name, const char* icon, const QString& caption, const QString& hint,
                 auto handler) {
    QAction* action = bar->addAction(ToolIcon(icon), caption);
    action->setObjectName(name);
    SetHint(action, hint);
    connect(action, &QAction::triggered, this, handler);
  };
  add("InstSaveBtn", "save", tr("Save"), tr("Save|Save Activity Instructions"),
      &TMainForm::InstSaveBtnClick);
  add("InstSpellBtn", "spell", tr("Spell Check"),
      tr("Spell Check|Spell Check Activity Instructions"), &TMainForm::InstSpellBtnClick);
  add("InstLangCharBtn", "chars", tr("Special Characters"),
      tr("Special Characters|Insert Special Characters at Current Cursor Position"),
      &TMainForm::InstLangCharBtnClick);
  add("InstHelpBtn", "help", tr("Help"), tr("Help"), [this] { ShowHelpTopic(7060); });
  NameToolButtons(bar);
  layout->addWidget(bar);

  // The model works on session_->instGrid; the table shows it with no vertical header and rows
  // sized to the font's height plus 6 pixels.
  instModel_ = new InstructionModel(session_->instGrid, this);
  instTable_ = new QTableView(page);
  instTable_->setObjectName("InstTable");
  instTable_->setModel(instModel_);
  instDelegate_ = new CellDelegate({}, this);
  instTable_->setItemDelegate(instDelegate_);
  instTable_->verticalHeader()->hide();
  instTable_->verticalHeader()->setDefaultSectionSize(instTable_->fontMetrics().height() + 6);
  instTable_->horizontalHeader()->setStretchLastSection(true);
  // AnyKeyPressed lets typing on a selected cell start its editor.
  instTable_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // The form's eventFilter sees this table's events.
  instTable_->installEventFilter(this);
  // Stores the row 1-based and the column 0-based: model row 0, column 2 becomes CurrentCellRow 1,
  // CurrentCellCol 2. It runs on pressed too, since currentChanged does not fire for a click on
  // the cell already current.
  auto record = [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    session_->instGrid.CurrentCellRow = index.row() + 1;
    session_->instGrid.CurrentCellCol = index.column();
    session_->instGrid.CellChosen = true;
  };
  connect(instTable_->selectionModel(), &QItemSelectionModel::currentChanged, this, record);
  connect(instTable_, &QTableView::pressed, this, record);
  layout->addWidget(instTable_, 1);
  pages_->addTab(page, tr("Instructions"));
}

// WhichHeading 0 means School and anything else General, the inverse of TakePreferences. A box is
// checked only for a value of exactly 1, so a stored 2 shows unchecked.
void TMainForm::ApplySettingsToControls() {
  const Settings& s = session_->settings;
  (s.WhichHeading != 0 ? headingGeneral_ : headingSchool_)->setChecked(true);
  topLeft_->setText(ToQString(s.TopLeft));
  topRight_->setText(ToQString(s.TopRight));
  bottomRight_->setText(ToQString(s.BottomRight));
  teacherName_->setText(ToQString(s.TeacherName));
  const std::pair<QCheckBox*, int> boxes[] = {
      {capitalize_, s.WLCapitalize}, {duplicates_, s.WLDuplicates}, {missingClues_, s.MissingClues},
      {autoSave_, s.AutoSave},       {reviewPrn_, s.PrnReview},      {prnAlways_, s.PrnAlways},
      {headActName_, s.HeadActName}, {teachUseRed_, s.TeachUseRed},  {margins_, s.Margins},
      {formLocation_, s.FormLocation}, {showTips_, s.ShowTips},      {showHints_, s.ShowHints}};
  for (const auto& [box, value] : boxes) box->setChecked(value == 1);
  SetHintsEnabled(s.ShowHints == 1);
  {
    // Blocked so that loading the values does not run the valueChanged handlers, which would write
    // the same values back into the settings and call SetHintDelay.
    const QSignalBlocker block1(hintPause_), block2(jpegQuality_);
    hintPause_->setValue(s.HintPause);
    jpegQuality_->setValue(s.JPegQuality);
  }
  // The folder box shows the list's WLDrive, not a field of the settings.
  wlFolder_->setText(QString::fromStdString(session_->list.WLDrive));
  ShowProgramLanguage();

  wlTable_->setColumnWidth(0, 40);
  wlTable_->setColumnWidth(1, 160);
  // The last column gets what is left of the table's width after 230 pixels: a 600-pixel table
  // gives 370, and anything under 330 pixels gives the floor of 100.
  wlTable_->setColumnWidth(2, std::max(100, wlTable_->width() - 230));
  instTable_->setColumnWidth(0, 45);
  instTable_->setColumnWidth(1, 150);
  // Sized from the word table's width, like column 2 above, less 225 pixels.
  instTable_->setColumnWidth(2, std::max(100, wlTable_->width() - 225));
  instModel_->Refresh();
}

void TMainForm::PrefSaveBtnClick() {
  // The controls are read first, then the session saves all settings.
  TakePreferences();
  session_->SaveAllSettings();
}

void TMainForm::TakePreferences() {
  // Only fields that no handler writes at once are taken here; the printer review boxes, hints,
  // hint delay and JPEG quality were written when they changed. AutoSave is written both ways.
  Settings& s = session_->settings;
  s.WhichHeading = headingSchool_->isChecked() ? 0 : 1;
  s.TopLeft = FromQString(topLeft_->text());
  s.TopRight = FromQString(topRight_->text());
  s.BottomRight = FromQString(bottomRight_->text());
  s.TeacherName = FromQString(teacherName_->text());
  s.WLCapitalize = capitalize_->isChecked() ? 1 : 0;
  s.WLDuplicates = duplicates_->isChecked() ? 1 : 0;
  s.MissingClues = missingClues_->isChecked() ? 1 : 0;
  s.AutoSave = autoSave_->isChecked() ? 1 : 0;
  s.HeadActName = headActName_->isChecked() ? 1 : 0;
  s.TeachUseRed = teachUseRed_->isChecked() ? 1 : 0;
  s.Margins = margins_->isChecked() ? 1 : 0;
  s.FormLocation = formLocation_->isChecked() ? 1 : 0;
  s.ShowTips = showTips_->isChecked() ? 1 : 0;
}

void TMainForm::WLFolderBtnClick() {
  // The dialog starts in the typed folder, or in the default word list folder when the box is
  // empty.
  const QString start = wlFolder_->text().isEmpty()
                            ? QString::fromStdString(session_->folders.DefaultWordListFolder.string())
                            : wlFolder_->text();
  const QString chosen =
      QFileDialog::getExistingDirectory(this, tr("Select Default Folder"), start);
  // An empty result means the dialog was cancelled, and the box keeps its text.
  if (chosen.isEmpty()) return;
  wlFolder_->setText(chosen);
  // Runs the same path as leaving the box, so a browsed folder is handled like a typed one.
  WLFolderEditExit();
}

void TMainForm::WLFolderEditExit() {
  // The box is rewritten with the folder SetWordListFolder returns, so what shows is what the
  // session holds, which need not be what was typed.
  wlFolder_->setText(QString::fromStdString(session_->SetWordListFolder(wlFolder_->text().toStdString())));
}

void TMainForm::FocusInstructionCell(int row) {
  // Refreshed first so the model has the row; row is 1-based and the cell is always column 2. A
  // row out of range leaves the current cell as it was, yet focus still moves to the table.
  instModel_->Refresh();
  const QModelIndex cell = instModel_->index(row - 1, 2);
  if (cell.isValid()) instTable_->setCurrentIndex(cell);
  instTable_->setFocus();
}

void TMainForm::InstSaveBtnClick() {
  // Flushing commits an open editor's text to the grid, so the save includes the cell being typed.
  FlushPendingEdits();
  session_->SaveInstructions();
}

void TMainForm::InstSpellBtnClick() {
  // Open edits go in first so they are checked too; the refresh shows the corrected texts.
  FlushPendingEdits();
  session_->SpellCheckInstructions();
  instModel_->Refresh();
}

void TMainForm::InstLangCharBtnClick() {
  // Both are read before the flush, which closes the editor; after it the editor is gone and its
  // caret with it.
  const bool editing = instDelegate_->ActiveEditor() != nullptr;
  const std::optional<int> caret = instDelegate_->EditorCaret();
  FlushPendingEdits();
  const std::optional<int> newCaret = session_->InsertInstructionCharacter(caret);
  instModel_->Refresh();
  // The session's current cell picks the index: CurrentCellRow is 1-based, so row 3 is model row
  // 2.
  const QModelIndex cell = instModel_->index(session_->instGrid.CurrentCellRow - 1,
                                             session_->instGrid.CurrentCellCol);
  if (cell.isValid()) instTable_->setCurrentIndex(cell);
  instTable_->setFocus();
  // The editor is reopened at the returned caret only if one was open before and the session gave
  // a position.
  if (editing && newCaret) instDelegate_->ReopenAt(*instTable_, cell, *newCaret);
}

}  // namespace lexi
