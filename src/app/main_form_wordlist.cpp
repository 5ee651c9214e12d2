// The "Word Lists" page: toolbar, the two boxes, the grid, and its commands.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLocale>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_icons.h"
#include "app/cell_delegate.h"
#include "app/text_input.h"
#include "app/find_dialog.h"
#include "app/grid_view.h"
#include "app/hints.h"
#include "app/main_form.h"
#include "app/instruction_model.h"
#include "app/word_grid_model.h"
#include "wordlist/word_grid.h"

namespace lexi {

// Returns the action so BuildWordListPage can attach keyboard shortcuts to some of the buttons
// after creating them.
QAction* TMainForm::AddTool(QToolBar* bar, const QString& name, const QString& icon,
                            const QString& caption, const QString& hint,
                            void (TMainForm::*handler)()) {
  QAction* action = bar->addAction(ToolIcon(icon), caption);
  action->setObjectName(name);
  SetHint(action, hint);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

// undo_ must exist before this runs, since the model below is given *undo_; the page is itself two
// tabs, editing and print preview, with the tabs along the bottom.
void TMainForm::BuildWordListPage() {
  auto* page = new QWidget;
  page->setObjectName("WLGridPage");
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  wlPages_ = new QTabWidget(page);
  wlPages_->setObjectName("WLPageControl");
  wlPages_->setTabPosition(QTabWidget::South);
  outer->addWidget(wlPages_);

  auto* editPage = new QWidget;
  editPage->setObjectName("WLEditPg");
  auto* layout = new QVBoxLayout(editPage);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  auto* bar = new QToolBar(editPage);
  bar->setObjectName("WLToolBar");
  bar->setWindowTitle(tr("Word List"));
  bar->setAccessibleName(tr("Word List"));
  bar->setIconSize(QSize(24, 24));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  AddTool(bar, "NewWLBtn", "new", tr("New"), tr("New|New Word List Clear Grid"),
          &TMainForm::NewWLBtnClick);
  AddTool(bar, "OpenWLBtn", "open", tr("Open"), tr("Open|Open existing Orvane Word List"),
          &TMainForm::OpenWLBtnClick);
  AddTool(bar, "SaveWLBtn", "save", tr("Save"), tr("Save|Save displayed Orvane Word List"),
          &TMainForm::SaveWLBtnClick);
  AddTool(bar, "PrnSetWLBtn", "printsetup", tr("Print SetUp"), tr("Print SetUp"),
          &TMainForm::PrnSetWLBtnClick);
  AddTool(bar, "PrintWLBtn", "print", tr("Print"), tr("Print"), &TMainForm::PrintWLBtnClick);
  bar->addSeparator();
  QAction* copy = AddTool(bar, "CopyBtn", "copy", tr("Copy"), tr("Copy to Clipboard"),
                          &TMainForm::CopyBtnClick);
  QAction* cut = AddTool(bar, "CutBtn", "cut", tr("Cut"), tr("Cut"), &TMainForm::CutBtnClick);
  QAction* paste = AddTool(bar, "PasteBtn", "paste", tr("Paste"), tr("Paste to Clipboard"),
                           &TMainForm::PasteBtnClick);
  QAction* undo = AddTool(bar, "UndoBtn", "undo", tr("UnDo"), tr("UnDo|UnDo Editing Changes"),
                          &TMainForm::UndoBtnClick);
  QAction* redo = AddTool(bar, "RedoBtn", "redo", tr("ReDo"), tr("ReDo Editing Change"),
                          &TMainForm::RedoBtnClick);
  QAction* find = AddTool(bar, "FindBtn", "find", tr("Find"), tr("Find"), &TMainForm::FindBtnClick);
  QAction* replace = AddTool(bar, "ReplaceBtn", "replace", tr("Replace"), tr("Find and Replace"),
                             &TMainForm::ReplaceBtnClick);
  AddTool(bar, "SpellBtn", "spell", tr("Spell"), tr("Spell Check|Spell Check Words and Clues"),
          &TMainForm::SpellBtnClick);
  AddTool(bar, "DeleteBtn", "delete", tr("Delete"),
          tr("Delete word & clue|Delete Word & Clue in Current Row"), &TMainForm::DeleteBtnClick);
  AddTool(bar, "ManipBtn", "manipulate", tr("Manipulate"), tr("Manipulate Words & Clues"),
          &TMainForm::ManipBtnClick);
  AddTool(bar, "LangCharBtn", "chars", tr("Special characters"),
          tr("Special Characters|Insert Special Characters at Current Cursor Position"),
          &TMainForm::LangCharBtnClick);
  AddTool(bar, "MergeBtn", "merge", tr("Merge"),
          tr("Merge|Merge New Word List into Displayed Word List"), &TMainForm::MergeBtnClick);
  AddTool(bar, "WLHelpBtn", "help", tr("Help"), tr("Word List Help"), &TMainForm::WLHelpBtnClick);
  // Grid shortcuts act inside the page only, so the boxes keep their own.
  const std::pair<QAction*, QKeySequence> keys[] = {
      {copy, QKeySequence::Copy},   {cut, QKeySequence::Cut},       {paste, QKeySequence::Paste},
      {undo, QKeySequence::Undo},   {redo, QKeySequence(Qt::CTRL | Qt::Key_Y)},     {find, QKeySequence::Find},
      {replace, QKeySequence(Qt::CTRL | Qt::Key_H)}};
  // Redo and Replace get explicit Ctrl+Y and Ctrl+H; the others take the platform's standard keys.
  for (const auto& [action, key] : keys) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    editPage->addAction(action);  // the page, not only the toolbar, carries the key
  }
  NameToolButtons(bar);
  // An expanding spacer pushes the Go To Activities button to the right end of the tool bar.
  auto* spacer = new QWidget(bar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);
  auto* goButton = new QPushButton(tr("Go To Activities"), bar);
  goButton->setObjectName("GoToActBtn");
  SetHint(goButton, tr("Create Activities from this word list"));
  connect(goButton, &QPushButton::clicked, this, &TMainForm::GoToActBtnClick);
  bar->addWidget(goButton);
  layout->addWidget(bar);

  auto* info = new QHBoxLayout;
  topicEdit_ = new QLineEdit(editPage);
  topicEdit_->setObjectName("TopicEdit");
  extraInfoEdit_ = new QLineEdit(editPage);
  extraInfoEdit_->setObjectName("ExtraInfoEdit");
  auto* topicLabel = new QLabel(tr("Topic:"), editPage);
  topicLabel->setBuddy(topicEdit_);
  auto* extraLabel = new QLabel(tr("Extra Info:"), editPage);
  extraLabel->setBuddy(extraInfoEdit_);
  info->addWidget(topicLabel);
  info->addWidget(topicEdit_, 1);
  info->addWidget(extraLabel);
  info->addWidget(extraInfoEdit_, 1);
  // The list's language, from the dictionaries installed: a list in Greek is
  // checked with Greek and prints its directions in Greek.
  spellLanguageBox_ = new QComboBox(editPage);
  spellLanguageBox_->setObjectName("SpellLanguageBox");
  spellLanguageBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  SetHint(spellLanguageBox_, tr("Language of the list: its spelling check and printed texts"));
  auto* spellLabel = new QLabel(tr("&Language:"), editPage);
  spellLabel->setBuddy(spellLanguageBox_);
  info->addWidget(spellLabel);
  info->addWidget(spellLanguageBox_);
  // currentIndexChanged fires on programmatic changes too; FillSpellLanguageBox blocks it while
  // refilling, and the index -1 that a cleared box reports is ignored.
  connect(spellLanguageBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    session_->SetSpellLanguage(spellLanguageBox_->itemData(index).toString().toStdString());
    if (instModel_) instModel_->Refresh();  // the Instructions page edits this language's texts
  });
  layout->addLayout(info);
  // textChanged also fires for setText, so GridChanged sets these boxes only when their text
  // differs, which keeps a refresh from calling GridEdited with nothing changed.
  connect(topicEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    session_->grid.TopicBox = FromQString(text);
    session_->GridEdited();
  });
  connect(extraInfoEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    session_->grid.ExtraInfoBox = FromQString(text);
    session_->GridEdited();
  });

  // The model edits session_->grid in place, with its edits going through undo_.
  wlModel_ = new WordGridModel(session_->grid, *undo_, this);
  // The unsaved mark shows from the first typed cell on.
  connect(wlModel_, &QAbstractItemModel::dataChanged, this, [this] { session_->GridEdited(); });
  wlTable_ = new GridView(editPage);
  wlTable_->setObjectName("WLTable");
  wlTable_->setModel(wlModel_);
  // Each pair gives a column and its limit: kWordCellLimit for word cells, kClueCellLimit for clue
  // cells; the count column has no entry.
  wlDelegate_ = new CellDelegate({{kWordColumn, kWordCellLimit}, {kClueColumn, kClueCellLimit}}, this);
  wlTable_->setItemDelegate(wlDelegate_);
  wlTable_->verticalHeader()->hide();
  wlTable_->verticalHeader()->setDefaultSectionSize(wlTable_->fontMetrics().height() + 6);
  wlTable_->horizontalHeader()->setStretchLastSection(true);
  // The count and word columns get fixed widths; the clue column, being last, stretches over the
  // rest.
  wlTable_->setColumnWidth(kCntColumn, 40);
  wlTable_->setColumnWidth(kWordColumn, 160);
  wlTable_->installEventFilter(this);
  // Connected to both signals: pressed catches a click on the cell already current, which emits no
  // currentChanged.
  connect(wlTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { RecordCurrentCell(current); });
  connect(wlTable_, &QTableView::pressed, this, [this](const QModelIndex& i) { RecordCurrentCell(i); });
  layout->addWidget(wlTable_, 1);
  // Typing a list with the keyboard alone: "Topic:", "Extra Info:", then the
  // grid's cells (GridView walks them).
  QWidget::setTabOrder(topicEdit_, extraInfoEdit_);
  QWidget::setTabOrder(extraInfoEdit_, wlTable_);
  wlPages_->addTab(editPage, tr("Word List"));

  // The preview tab holds only a label here; WordListSubPageChanged runs on every switch between
  // the two tabs.
  auto* printPage = new QWidget;
  printPage->setObjectName("WLPrintPg");
  auto* printLayout = new QVBoxLayout(printPage);
  auto* placeholder = new QLabel(tr("The word list print preview appears here."), printPage);
  placeholder->setObjectName("WLPrintPlaceholder");
  placeholder->setAlignment(Qt::AlignCenter);
  printLayout->addWidget(placeholder);
  wlPages_->addTab(printPage, tr("Print Preview"));
  connect(wlPages_, &QTabWidget::currentChanged, this, &TMainForm::WordListSubPageChanged);

  pages_->addTab(page, tr("Word Lists"));
}

// Row stored 1-based, column 0-based: model index (0, 1) becomes row 1, column 1, and CellChosen
// records that a cell was picked.
void TMainForm::RecordCurrentCell(const QModelIndex& index) {
  if (!index.isValid()) return;
  session_->grid.CurrentCellRow = index.row() + 1;
  session_->grid.CurrentCellCol = index.column();
  session_->grid.CellChosen = true;
}


// ---- The session's view of the grid ----

void TMainForm::FlushPendingEdits() {
  // The instructions delegate may still be null if this runs before the Instructions page is
  // built; the word list delegate is taken to exist.
  wlDelegate_->CommitAndClose();
  if (instDelegate_) instDelegate_->CommitAndClose();
}

void TMainForm::GridChanged() {
  // The model is refreshed first; the two boxes then follow the session's texts.
  wlModel_->Refresh();
  const QString topic = ToQString(session_->grid.TopicBox);
  if (topicEdit_->text() != topic) topicEdit_->setText(topic);
  const QString extra = ToQString(session_->grid.ExtraInfoBox);
  if (extraInfoEdit_->text() != extra) extraInfoEdit_->setText(extra);
}

void TMainForm::UndoHistoryCleared() { undo_->clear(); }

void TMainForm::FocusGridCell(int row, int col) {
  // row is 1-based as the session counts it: FocusGridCell(1, kWordColumn) selects model row 0. An
  // invalid index leaves the selection as it was, but the table still takes focus.
  const QModelIndex index = wlModel_->index(row - 1, col);
  if (index.isValid()) wlTable_->setCurrentIndex(index);
  wlTable_->setFocus();
}

// ---- Commands ----

void TMainForm::NewWLBtnClick() {
  session_->NewWordList();
  // The undo history is cleared after the new list is made, so no step refers to cells of the
  // previous one.
  undo_->clear();
}

void TMainForm::OpenWLBtnClick() { session_->OpenWordList(); }

void TMainForm::SaveWLBtnClick() { session_->SaveWordList(); }

void TMainForm::SaveAsClick() { session_->SaveWordListAs(); }

void TMainForm::ImportClick() { session_->ImportWordList(); }

void TMainForm::CloseWLClick() { session_->CloseWordList(); }

void TMainForm::ExitClick() { session_->Exit(); }

void TMainForm::PrnSetWLBtnClick() { session_->PrinterSetUp(); }

void TMainForm::PrintWLBtnClick() { session_->PrintWordList(); }

void TMainForm::MergeBtnClick() { session_->MergeWordList(); }

void TMainForm::GoToActBtnClick() { session_->GoToActivities(); }

void TMainForm::EditWordListClick() { session_->EditWordList(); }

void TMainForm::DeleteBtnClick() { session_->DeleteRow(); }

void TMainForm::ManipBtnClick() { session_->Manipulate(); }

void TMainForm::SpellBtnClick() { session_->SpellCheckWordList(); }

void TMainForm::UndoBtnClick() {
  // With no words in the list the command does nothing; otherwise an open editor is committed
  // first, so the stack is changed with no editor open over a cell.
  if (session_->list.WordCount == 0) return;
  FlushPendingEdits();
  undo_->undo();
}

void TMainForm::RedoBtnClick() {
  // Same guard and order as UndoBtnClick.
  if (session_->list.WordCount == 0) return;
  FlushPendingEdits();
  undo_->redo();
}

void TMainForm::LangCharBtnClick() {
  // The caret counts only while the cell is being edited; the editor is
  // closed first so its text is not written back over the insertion.
  const bool editing = wlDelegate_->ActiveEditor() != nullptr;
  const std::optional<int> caret = wlDelegate_->EditorCaret();
  FlushPendingEdits();
  const std::optional<int> newCaret = session_->InsertSpecialCharacter(caret);
  // Reopened at the table's current cell with the caret the session returns; with no editor open
  // before, or no caret returned, the cell stays closed.
  if (editing && newCaret) wlDelegate_->ReopenAt(*wlTable_, wlTable_->currentIndex(), *newCaret);
}

// ---- Clipboard: the selected range as tab-separated lines ----

void TMainForm::CopyBtnClick() {
  // Nothing is copied unless the Word Lists page is shown; open edits are committed first so the
  // copy holds them.
  if (PageAt(pages_->currentIndex()) != Page::WordLists) return;
  FlushPendingEdits();
  const QModelIndexList selected = wlTable_->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  // The copy covers the rectangle bounding the selection: cells (row 2, col 1) and (row 4, col 2)
  // give rows 2 to 4 and columns 1 to 2, three lines of two cells, with unselected cells inside
  // included.
  int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
  for (const QModelIndex& i : selected) {
    top = std::min(top, i.row());
    bottom = std::max(bottom, i.row());
    left = std::min(left, i.column());
    right = std::max(right, i.column());
  }
  QStringList lines;
  for (int r = top; r <= bottom; ++r) {
    QStringList cells;
    for (int c = left; c <= right; ++c) cells << wlModel_->index(r, c).data().toString();
    lines << cells.join('\t');
  }
  // Lines are joined with CRLF and one more CRLF ends the last line; PasteBtnClick drops such a
  // final break when reading text back.
  QApplication::clipboard()->setText(lines.join("\r\n") + "\r\n");
}

void TMainForm::CutBtnClick() {
  if (PageAt(pages_->currentIndex()) != Page::WordLists) return;
  // Copy runs first, then every selected cell but the count column is emptied inside one macro, so
  // a single undo restores the whole cut.
  CopyBtnClick();
  undo_->beginMacro(tr("Cut"));
  for (const QModelIndex& i : wlTable_->selectionModel()->selectedIndexes()) {
    if (i.column() != kCntColumn) wlModel_->setData(i, QString(), Qt::EditRole);
  }
  undo_->endMacro();
}

void TMainForm::PasteBtnClick() {
  if (PageAt(pages_->currentIndex()) != Page::WordLists) return;
  FlushPendingEdits();
  QString text = QApplication::clipboard()->text();
  if (text.isEmpty()) return;
  // With no current cell the paste starts at the first row's word column.
  QModelIndex start = wlTable_->currentIndex();
  if (!start.isValid()) start = wlModel_->index(0, kWordColumn);
  // Line ends become "\n" and one trailing break is dropped: "cat\tanimal\r\ndog\tpet\r\n" gives
  // two lines, not two and an empty third.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  if (text.endsWith('\n')) text.chop(1);
  const QStringList lines = text.split('\n');
  // A copied range that includes the row numbers pastes without them.
  const int firstCol = std::max<int>(start.column(), kWordColumn);
  // One macro, so one undo takes back the whole paste.
  undo_->beginMacro(tr("Paste"));
  for (int r = 0; r < lines.size(); ++r) {
    QStringList cells = lines[r].split('\t');
    // Starting on the count column, a line of several cells loses its first cell; a single cell is
    // kept and lands in the word column.
    if (start.column() == kCntColumn && cells.size() > 1) cells.removeFirst();
    const int gridRow = start.row() + 1 + r;
    // Cells beyond the clue column are dropped: from the clue column, only the first cell of each
    // line is pasted.
    for (int c = 0; c < cells.size() && firstCol + c <= kClueColumn; ++c) {
      // Rows at or past the grid's RowCount get an empty cell written quietly first, before the
      // model is asked for that row's index.
      if (gridRow >= session_->grid.RowCount()) wlModel_->SetCellQuietly(gridRow, firstCol + c, QString());
      wlModel_->setData(wlModel_->index(gridRow - 1, firstCol + c), cells[c], Qt::EditRole);
    }
  }
  undo_->endMacro();
}

// ---- Find and Replace ----

bool TMainForm::FindNext(const SearchOptions& options) {
  // The search goes on from the current cell; foundSinceDialog_ picks the message: "No more
  // occurences" once a match was shown for this text, "Could not find text" when none was.
  GridSearch search(*wlModel_, 1);
  const QModelIndex found = search.FindNext(options, wlTable_->currentIndex());
  if (!found.isValid()) {
    prompts_->Info((foundSinceDialog_ ? tr("No more occurences of text %1").arg(options.text)
                                      : tr("Could not find text"))
                       .toStdString());
    return false;
  }
  foundSinceDialog_ = true;
  wlTable_->setCurrentIndex(found);
  wlTable_->scrollTo(found);
  return true;
}

bool TMainForm::ReplaceNext(const SearchOptions& options) {
  GridSearch search(*wlModel_, 1);
  const QModelIndex current = wlTable_->currentIndex();
  // The current cell first, when it is the match found last time.
  QModelIndex cell = search.Matches(options, current) && foundSinceDialog_
                         ? current
                         : search.FindNext(options, current);
  // A declined prompt moves on to the next match; the first accepted or unprompted replacement
  // ends the call with true. Running out of matches shows the message and returns false.
  while (cell.isValid()) {
    foundSinceDialog_ = true;
    wlTable_->setCurrentIndex(cell);
    if (!options.promptOnReplace ||
        prompts_->Confirm(tr("Replace this occurence ?").toStdString())) {
      search.ReplaceInCell(options, cell);
      return true;
    }
    cell = search.FindNext(options, cell);
  }
  prompts_->Info((foundSinceDialog_ ? tr("No more occurences of text %1").arg(options.text)
                                    : tr("Could not find text"))
                     .toStdString());
  return false;
}

int TMainForm::ReplaceAll(const SearchOptions& options) {
  GridSearch search(*wlModel_, 1);
  int count = 0;
  // Searches from an invalid index rather than the current cell, and sums what ReplaceInCell
  // returns, which can be more than one per cell; all replacements form one undo step.
  undo_->beginMacro(tr("Replace all"));
  for (QModelIndex cell = search.FindNext(options, QModelIndex()); cell.isValid();
       cell = search.FindNext(options, cell)) {
    wlTable_->setCurrentIndex(cell);
    // A declined replacement is skipped and the search goes on from that cell.
    if (options.promptOnReplace && !prompts_->Confirm(tr("Replace this occurence ?").toStdString()))
      continue;
    count += search.ReplaceInCell(options, cell);
  }
  undo_->endMacro();
  if (count == 0) prompts_->Info(tr("Could not find text").toStdString());
  return count;
}

void TMainForm::FindBtnClick() {
  // The dialog opens with the last search's options; a new search text resets foundSinceDialog_,
  // so a miss reads "Could not find text" rather than "No more occurences".
  if (session_->list.WordCount == 0) return;
  FlushPendingEdits();
  FindDialog dialog(false, lastSearch_, this);
  if (dialog.exec() != FindDialog::FindOk) return;
  const SearchOptions options = dialog.Options();
  if (options.text != lastSearch_.text) foundSinceDialog_ = false;
  lastSearch_ = options;
  FindNext(options);
}

void TMainForm::ReplaceBtnClick() {
  if (session_->list.WordCount == 0) return;
  FlushPendingEdits();
  FindDialog dialog(true, lastSearch_, this);
  const int result = dialog.exec();
  // Any result besides Cancelled and ReplaceAll replaces the next match.
  if (result == FindDialog::Cancelled) return;
  const SearchOptions options = dialog.Options();
  if (options.text != lastSearch_.text) foundSinceDialog_ = false;
  lastSearch_ = options;
  if (result == FindDialog::ReplaceAll) {
    ReplaceAll(options);
  } else {
    ReplaceNext(options);
  }
}

// The installed dictionaries, named in their own language, with the one the
// settings hold chosen (listed even when it is not installed, so the choice
// is not lost).
void TMainForm::FillSpellLanguageBox() {
  // Without the blocker, clear() and the first addItem would fire currentIndexChanged and store
  // the first installed language as the list's language.
  const QSignalBlocker quiet(spellLanguageBox_);
  spellLanguageBox_->clear();
  for (const std::string& name : session_->SpellLanguages()) {
    const QString code = QString::fromStdString(name);
    // Each entry shows the language's own name with its code, so "de" reads "Deutsch (de)"; when
    // QLocale gives no name, the code stands alone.
    const QString language = QLocale(code).nativeLanguageName();
    spellLanguageBox_->addItem(language.isEmpty() ? code : language + " (" + code + ")", code);
  }
  const QString chosen = QString::fromStdString(session_->SpellLanguage());
  // The session's language is added if it is not installed, so findData finds it and it becomes
  // current.
  if (spellLanguageBox_->findData(chosen) < 0) spellLanguageBox_->addItem(chosen, chosen);
  spellLanguageBox_->setCurrentIndex(spellLanguageBox_->findData(chosen));
}

void TMainForm::ListLanguageChanged() {
  // Refills the box from the session, then refreshes the instruction texts, which follow the
  // list's language.
  FillSpellLanguageBox();
  if (instModel_) instModel_->Refresh();
}

}  // namespace lexi
