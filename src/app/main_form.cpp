/*
 * Builds the main window around a session. The window owns the session and, unless prompts are
 * supplied, the prompts it uses; it builds the menus, status bar and tab pages, and then acts as
 * the session's view for status text, the title, the unsaved mark and page switches. Tab changes
 * are turned into Page values and passed to the session as a leave followed by an enter, while the
 * Save keys move between the list and the activity. An application-wide event filter suppresses
 * pop-up hints when they are off, catches dropped files and records the grids' chosen cells.
 * Status tips are sent to the fourth status pane.
 */
#include "app/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include "app/activity_page.h"
#include "app/app_icons.h"
#include "app/cell_delegate.h"
#include "app/help_window.h"
#include "app/hints.h"
#include "app/instruction_model.h"
#include "app/qt_prompts.h"
#include "app/tip_dialog.h"
#include "app/word_grid_model.h"
#include "app/wordlist_print_page.h"
#include "settings/settings_values.h"

// The help page and tips live in the library's resources; a static library
// must register them itself.
static void InitAppResources() { Q_INIT_RESOURCE(lexiforge); }

namespace lexi {
namespace {

// Shared by the File menu's Save As and the Activity menu item that takes the same key on the
// activities page; AssignPageKeys compares shortcuts against it.
const QKeySequence kSaveAsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// Tab positions in pages_, in the order the constructor's Build calls add the pages; PageWidget,
// PageAt and ShowPage all rely on this order.
constexpr int kWelcomeTab = 0, kWordListsTab = 1, kPreferencesTab = 2, kInstructionsTab = 3,
              kOrderTab = 4, kPrintActTab = 5;

// The pop-up hint delay of the whole application.
class HintStyle : public QProxyStyle {
 public:
  // Milliseconds before a tooltip appears; SetHintDelay sets it from the settings' tenths of a
  // second.
  int delay = 500;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return delay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

HintStyle* AppHintStyle() {
  // The first call installs a HintStyle as the application style. Later calls find it again by its
  // type and reuse it while it stays the application style.
  auto* style = dynamic_cast<HintStyle*>(QApplication::style());
  if (!style) {
    style = new HintStyle;
    QApplication::setStyle(style);
  }
  return style;
}

Random MakeRandom(const std::optional<uint64_t>& seed) {
  // A given seed makes the random sequence repeatable; without one, the sequence is seeded from
  // the clock.
  return seed ? Random(*seed) : Random::FromClock();
}

}  // namespace

TMainForm::TMainForm(Options options, QWidget* parent) : QMainWindow(parent) {
  InitAppResources();
  setObjectName("MainForm");
  setWindowIcon(AppIcon());
  versionUrl_ = options.versionUrl;
  // Prompts supplied in the options are used as given and not owned; otherwise the window makes
  // and owns a QtPrompts.
  if (options.prompts) {
    prompts_ = options.prompts;
  } else {
    ownPrompts_ = std::make_unique<QtPrompts>(this);
    prompts_ = ownPrompts_.get();
  }
  session_ = std::make_unique<Session>(*prompts_, *this, options.folders, MakeRandom(options.seed));
  // Only the window's own prompts get the session's settings, and those settings exist only once
  // the session has been made.
  if (ownPrompts_) ownPrompts_->SetSettings(&session_->settings);
  // The spelling dictionary follows the system's language until one is chosen.
  session_->SetSystemLocale(QLocale::system().name().toStdString());
  undo_ = new QUndoStack(this);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl");
  setCentralWidget(pages_);
  // Word lists are opened by dropping them on the window (see HandleDrag).
  setAcceptDrops(true);
  BuildMenus();
  BuildStatusBar();
  BuildWelcomePage();
  BuildWordListPage();
  BuildPreferencesPage();
  BuildInstructionsPage();
  BuildOrderPage();
  BuildPrintActPage();
  textMemo_ = new QPlainTextEdit(this);
  textMemo_->setObjectName("TextMemo");
  textMemo_->hide();
  help_ = new HelpWindow(this);
  connect(pages_, &QTabWidget::currentChanged, this, &TMainForm::PageChanged);
  // Runs once for the starting page because PageChanged only reassigns the keys on a change. It
  // comes after the pages are built since it reads the activity page's Save item.
  AssignPageKeys(shownPage_);

  // Hints: the long part of every hint goes to pane four.
  qApp->installEventFilter(this);

  session_->Start();
  FillSpellLanguageBox();
  if (options.autosave) {
    session_->EnableAutosave();
    auto* autosave = new QTimer(this);
    autosave->setObjectName("AutosaveTimer");
    connect(autosave, &QTimer::timeout, this, [this] { session_->AutosaveTick(); });
    // Ticks once a minute (60 * 1000 ms). Screenshot runs pass autosave off, so no timer is made
    // for them.
    autosave->start(60 * 1000);
  }
  if (options.commandLineFile) session_->SetCommandLineFile(*options.commandLineFile);
  SetHintDelay(session_->settings.HintPause);
  // Cleared last so that changes made while setting up do not count as unsaved edits.
  session_->list.Modified = false;

  // Centred on the screen at the default size until the settings say more.
  resize(795, 580);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The window is placed half the default size back from the centre. On a 1920 x 1040 area the
    // centre is (959, 519), so the corner goes to (562, 229).
    move(area.center() - QPoint(795 / 2, 580 / 2));
  }
}

TMainForm::~TMainForm() {
  // Removed first so that no event reaches this filter while the window's members are being torn
  // down.
  qApp->removeEventFilter(this);
  // The pages go first, while the session they show is still alive.
  closing_ = true;
  // The tab widgets' signals are cut so that removing pages calls no handlers here; closing_ also
  // keeps PageChanged from calling the session.
  pages_->disconnect(this);
  wlPages_->disconnect(this);
  // Deleting the central widget destroys every page now, while session_, a member, is only
  // destroyed after this body.
  delete takeCentralWidget();
}

QWidget* TMainForm::PageWidget(Page page) const {
  switch (page) {
    case Page::Welcome: return pages_->widget(kWelcomeTab);
    case Page::WordLists: return pages_->widget(kWordListsTab);
    // The print preview is the second tab inside the Word Lists page, not a top-level tab.
    case Page::WordListPrint: return wlPages_->widget(1);
    case Page::Preferences: return pages_->widget(kPreferencesTab);
    case Page::Instructions: return pages_->widget(kInstructionsTab);
    case Page::OrderInfo: return pages_->widget(kOrderTab);
    case Page::PrintAct: return pages_->widget(kPrintActTab);
  }
  return nullptr;
}

Page TMainForm::PageAt(int index) const {
  switch (index) {
    case kWelcomeTab: return Page::Welcome;
    // The Word Lists tab stands for two pages, told apart by its inner tab.
    case kWordListsTab: return wlPages_->currentIndex() == 1 ? Page::WordListPrint : Page::WordLists;
    case kPreferencesTab: return Page::Preferences;
    case kInstructionsTab: return Page::Instructions;
    case kOrderTab: return Page::OrderInfo;
    // Any other index, including -1 while the tab widget is empty, counts as the activities page.
    default: return Page::PrintAct;
  }
}

void TMainForm::BuildMenus() {
  auto add = [this](QMenu* menu, const QString& caption, const QString& name,
                    void (TMainForm::*handler)(), QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (handler) connect(action, &QAction::triggered, this, handler);
    return action;
  };
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName("FileMenu");
  add(file, tr("&New Word List"), "NewWordList1", &TMainForm::NewWLBtnClick, QKeySequence::New);
  add(file, tr("&Open..."), "Open1", &TMainForm::OpenWLBtnClick, QKeySequence::Open);
  add(file, tr("&Import"), "Import1", &TMainForm::ImportClick);
  add(file, tr("&Merge..."), "Merge1", &TMainForm::MergeBtnClick);
  file->addSeparator();
  // Save writes to the list's own file; on the activities page Ctrl+S is
  // the activity's Save (PageChanged moves the key).
  saveAction_ = add(file, tr("&Save"), "Save1", &TMainForm::SaveWLBtnClick, QKeySequence::Save);
  saveAsAction_ = add(file, tr("Sa&ve As..."), "SaveAs1", &TMainForm::SaveAsClick, kSaveAsKey);
  add(file, tr("&Close"), "Close1", &TMainForm::CloseWLClick);
  file->addSeparator();
  // Ctrl+P prints whatever page is shown (PrintShownPage), this one included.
  add(file, tr("Print Word &List"), "PrintWordList1", &TMainForm::PrintWLBtnClick);
  add(file, tr("Printer SetUp"), "PrinterSetUp1", &TMainForm::PrnSetWLBtnClick);
  file->addSeparator();
  // The recent word lists go here, before "E&xit" (RefreshRecentFilesMenu).
  recentEnd_ = add(file, tr("E&xit"), "Exit1", &TMainForm::ExitClick);
  fileMenu_ = file;
  // The recent-file entries are rebuilt each time the menu opens, so they include lists opened
  // since the last time.
  connect(file, &QMenu::aboutToShow, this, &TMainForm::RefreshRecentFilesMenu);

  // Keys that act on the page shown rather than on one menu item.
  auto windowKey = [this](const char* name, QKeySequence key, void (TMainForm::*handler)()) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(key);
    // The window context makes the key work from any widget of the window, since these actions
    // belong to no menu.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    addAction(action);
  };
  windowKey("PrintShownPage", QKeySequence::Print, &TMainForm::PrintShownPage);
  windowKey("ExportShownPage", QKeySequence(Qt::CTRL | Qt::Key_E), &TMainForm::ExportShownPage);

  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName("EditMenu");
  add(edit, tr("Edit Word List"), "EditWordList1", &TMainForm::EditWordListClick);
  // The grid's own toolbar buttons carry the shortcuts; the menu items do
  // the same work while the "Word Lists" page is shown.
  editCopy_ = add(edit, tr("&Copy"), "Copy1", &TMainForm::CopyBtnClick);
  editCut_ = add(edit, tr("Cu&t"), "Cut1", &TMainForm::CutBtnClick);
  editPaste_ = add(edit, tr("&Paste"), "Paste1", &TMainForm::PasteBtnClick);
  // These stay off until a Word Lists page is shown; PageChanged turns them on and off.
  for (QAction* a : {editCopy_, editCut_, editPaste_}) a->setEnabled(false);
  edit->addSeparator();
  add(edit, tr("&Spell Check"), "SpellCheck1", &TMainForm::SpellBtnClick, QKeySequence(Qt::Key_F7));
  add(edit, tr("&Manipulate Words && Clues..."), "Manipulate1", &TMainForm::ManipBtnClick);

  activityMenu_ = menuBar()->addMenu(tr("&Activity"));
  activityMenu_->setObjectName("ActivityMenu");

  QMenu* settings = menuBar()->addMenu(tr("&Settings"));
  settings->setObjectName("SettingsMenu");
  add(settings, tr("&Preferences"), "Preferences1", &TMainForm::PreferencesClick);
  add(settings, tr("&Instruction Text"), "InstructionText1", &TMainForm::InstructionTextClick);
  add(settings, tr("&Save All Settings"), "SaveAllSettings1", &TMainForm::SaveAllSettingsClick);

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName("HelpMenu");
  add(help, tr("&Help"), "Help1", &TMainForm::HelpClick, QKeySequence::HelpContents);
  add(help, tr("Show Tips"), "ShowTips1", &TMainForm::ShowTipsClick);
  add(help, tr("Check Current Version"), "CheckVersion1", &TMainForm::CheckVersionClick);
  add(help, tr("Order Information"), "OrderInformation1", &TMainForm::OrderInfoClick);
  add(help, tr("About"), "About1", &TMainForm::AboutClick);
}

void TMainForm::BuildStatusBar() {
  // Minimum widths of the first three panes; the fourth pane takes what is left.
  const int widths[3] = {181, 106, 91};
  for (int i = 0; i < 4; ++i) {
    panes_[i] = new QLabel(this);
    panes_[i]->setObjectName(QString("StatusPane%1").arg(i + 1));
    panes_[i]->setFrameShape(QFrame::Panel);
    panes_[i]->setFrameShadow(QFrame::Sunken);
    if (i < 3) {
      // At least the classic widths; wider where the font needs it.
      panes_[i]->setMinimumWidth(widths[i]);
      statusBar()->addWidget(panes_[i]);
    } else {
      // A long notice ("Saved 4 files: ...") is cut, not given room taken
      // from the other panes.
      panes_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      statusBar()->addWidget(panes_[i], 1);
    }
  }
  // Kept at the right as a permanent widget and shown only while ShowUnsaved reports unsaved
  // changes.
  modifiedLabel_ = new QLabel(tr("Modified"), this);
  modifiedLabel_->setObjectName("ModifiedLabel");
  modifiedLabel_->setFrameShape(QFrame::Panel);
  modifiedLabel_->setFrameShadow(QFrame::Sunken);
  modifiedLabel_->setToolTip(tr("The word list has changes that are not saved"));
  modifiedLabel_->hide();
  statusBar()->addPermanentWidget(modifiedLabel_);
  statusBar()->setSizeGripEnabled(true);
}

void TMainForm::BuildWelcomePage() {
  auto* page = new QWidget;
  page->setObjectName("AboutPg");
  auto* layout = new QVBoxLayout(page);
  layout->addStretch();
  auto* icon = new QLabel(page);
  icon->setPixmap(AppIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignCenter);
  layout->addWidget(icon);
  auto* name = new QLabel(kProgramTitle, page);
  name->setObjectName("ProductName");
  QFont big = name->font();
  big.setPointSize(28);
  big.setBold(true);
  name->setFont(big);
  name->setAlignment(Qt::AlignCenter);
  layout->addWidget(name);
  auto* about = new QLabel(tr("Version %1<br>Vocabulary activities for the classroom:<br>"
                              "bingo cards, crypto lists, fill-in-the-blank, flash cards, "
                              "juggle letters,<br>magic squares, matching and multiple-choice "
                              "quizzes and word searches.<br><br>ORVANE Computing")
                               .arg(kVersionText),
                           page);
  about->setObjectName("VersionLabel");
  about->setAlignment(Qt::AlignCenter);
  layout->addWidget(about);
  layout->addStretch();
  pages_->addTab(page, tr("Welcome"));
}

void TMainForm::BuildOrderPage() {
  auto* page = new QWidget;
  page->setObjectName("OrderPg");
  auto* layout = new QVBoxLayout(page);
  auto* text = new QLabel(
      tr("<h2>Order Information</h2>"
         "<p>Lexiforge is made by ORVANE Computing. For licences for a school or a district, "
         "site licences and the other programs of the Orvane series, see the project's web page "
         "(Help | Check Current Version).</p>"
         "<p>Please quote the program name LEXIFORGE and the version number shown on the "
         "Welcome page with every order.</p>"),
      page);
  text->setObjectName("OrderText");
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  layout->addWidget(text);
  layout->addStretch();
  pages_->addTab(page, tr("Order Info"));
}

void TMainForm::BuildPrintActPage() {
  activityPage_ = new ActivityPage(*session_, this);
  // Fills the Activity menu, which AssignPageKeys later searches for the Save As key.
  activityPage_->AddActivityMenuItems(activityMenu_);
  // Help requests from the activities page open the help window at the topic they name.
  connect(activityPage_, &ActivityPage::HelpRequested, this, &TMainForm::ShowHelpTopic);
  pages_->addTab(activityPage_, tr("Print Act"));

  // The word list preview prints on the activities page's printer.
  wlPrintPage_ = new WordListPrintPage(*session_, activityPage_->Printer(), this);
  connect(activityPage_, &ActivityPage::ListFontNameChanged, wlPrintPage_,
          &WordListPrintPage::ShowFontName);
  // The second tab of the Word Lists page holds a placeholder until this point. Here it is swapped
  // for the print page at the same position and under the same caption.
  QWidget* placeholder = wlPages_->widget(1);
  const QString caption = wlPages_->tabText(1);
  wlPages_->removeTab(1);
  delete placeholder;
  wlPages_->insertTab(1, wlPrintPage_, caption);
}

// ---- The session's view ----

void TMainForm::SetStatusText(int pane, const std::string& text) {
  // Panes count from 1 to 4; any other number is ignored.
  if (pane >= 1 && pane <= 4) panes_[pane - 1]->setText(QString::fromStdString(text));
}

void TMainForm::SetWindowTitle(const std::string& title) {
  titleBase_ = QString::fromStdString(title);
  // The asterisk follows the last ShowUnsaved call, so a new title keeps the unsaved mark.
  setWindowTitle(unsaved_ ? titleBase_ + "*" : titleBase_);
}

void TMainForm::ShowUnsaved(bool unsaved) {
  unsaved_ = unsaved;
  modifiedLabel_->setVisible(unsaved);
  setWindowTitle(unsaved_ ? titleBase_ + "*" : titleBase_);
}

void TMainForm::ShowPage(Page page) {
  switch (page) {
    case Page::WordLists:
      // Because the inner tab is set first, the outer change already maps to WordLists in PageAt.
      wlPages_->setCurrentIndex(0);
      pages_->setCurrentIndex(kWordListsTab);
      break;
    case Page::WordListPrint:
      pages_->setCurrentIndex(kWordListsTab);
      wlPages_->setCurrentIndex(1);
      break;
    case Page::Welcome: pages_->setCurrentIndex(kWelcomeTab); break;
    case Page::Preferences: pages_->setCurrentIndex(kPreferencesTab); break;
    case Page::Instructions: pages_->setCurrentIndex(kInstructionsTab); break;
    case Page::OrderInfo: pages_->setCurrentIndex(kOrderTab); break;
    case Page::PrintAct: pages_->setCurrentIndex(kPrintActTab); break;
  }
}

void TMainForm::PageChanged(int index) {
  const Page left = shownPage_;
  const Page entered = PageAt(index);
  // A repeated report of the same page, such as one from each of the two tab widgets, leaves the
  // session untouched.
  if (left == entered) return;
  shownPage_ = entered;
  const bool wordLists = entered == Page::WordLists || entered == Page::WordListPrint;
  for (QAction* a : {editCopy_, editCut_, editPaste_}) a->setEnabled(wordLists);
  AssignPageKeys(entered);
  // Once closing has begun, the keys and Edit items still follow the tabs, but the session is not
  // asked to leave or enter pages.
  if (!closing_) {
    session_->LeavePage(left);
    session_->EnterPage(entered);
  }
}

void TMainForm::AssignPageKeys(Page page) {
  // Ctrl+S saves what the page shows: the activity there, else the list.
  // Ctrl+Shift+S is Save As, except on the activities page, where it is
  // the Activity menu's "&Search / Clues" as the other activities' keys.
  const bool activities = page == Page::PrintAct;
  if (QAction* saveActivity = activityPage_ ? activityPage_->SaveActivityMenuItem() : nullptr) {
    // The activity's own Save item gets Ctrl+S only on the activities page, and saveAction_ gets
    // it everywhere else, so the two never share the key.
    saveActivity->setShortcut(activities ? QKeySequence(QKeySequence::Save) : QKeySequence());
  }
  saveAction_->setShortcut(activities ? QKeySequence() : QKeySequence(QKeySequence::Save));
  for (QAction* item : activityMenu_->actions()) {
    // An item found by its key is tagged with a property. Its key is cleared off the activities
    // page, so it could not be found by key on later calls.
    if (item->shortcut() == kSaveAsKey || item->property("saveAsKey").toBool()) {
      item->setProperty("saveAsKey", true);
      item->setShortcut(activities ? kSaveAsKey : QKeySequence());
    }
  }
  saveAsAction_->setShortcut(activities ? QKeySequence() : kSaveAsKey);
}

void TMainForm::WordListSubPageChanged(int index) {
  if (pages_->currentIndex() != kWordListsTab) return;
  // An inner tab change on the Word Lists tab is handled as a page change, which PageAt resolves
  // by the inner tab.
  PageChanged(kWordListsTab);
  (void)index;
}

std::optional<WindowPlacement> TMainForm::Placement() {
  return WindowPlacement{pos().y(), pos().x(), height(), width()};
}

void TMainForm::CloseWindow() { close(); }

// ---- Start and stop ----

void TMainForm::ApplySettingsToWindow() {
  // This runs on every resize too, so it moves nothing unless the session's own step returns true.
  if (!session_->ApplySettingsToWindow()) return;
  const Settings& s = session_->settings;
  // FormLocation 1 places the window at the saved corner; any other value centres the saved size
  // on the primary screen.
  if (s.FormLocation == 1) move(s.MFLeft, s.MFTop);
  resize(s.MFWidth, s.MFHeight);
  if (s.FormLocation != 1) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      move(area.center() - QPoint(s.MFWidth / 2, s.MFHeight / 2));
    }
  }
  ApplySettingsToControls();
}

void TMainForm::ActivateFirstTime() {
  ApplySettingsToWindow();
  // Both the show timer and an activation can reach this point; the second call stops here after
  // reapplying the settings.
  if (activated_) return;
  activated_ = true;
  if (session_->TakeStartupTip()) ShowTipWindow();
  session_->LoadStartupWordList();
  session_->OfferCrashCopies();
  // Whatever is typed first goes somewhere: "Topic:" for a new list, the
  // grid for a loaded one.
  if (shownPage_ == Page::WordLists) {
    if (session_->list.WordCount == 0) {
      topicEdit_->setFocus(Qt::OtherFocusReason);
    } else {
      FocusGridCell(1, 1);
    }
  }
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Some window systems never report an activation (offscreen, tests).
  if (!activated_) QTimer::singleShot(0, this, [this] { ActivateFirstTime(); });
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    ActivateFirstTime();
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ApplySettingsToWindow();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  closing_ = true;
  FlushPendingEdits();
  // What the Preferences page shows is what is saved on exit.
  if (session_->settings.AutoSave == 1 && session_->SettingsApplied) TakePreferences();
  session_->CloseQuery();
  // A refused close keeps the window open and clears closing_, so page changes reach the session
  // again.
  if (!session_->Close()) {
    event->ignore();
    closing_ = false;
    return;
  }
  if (tips_) tips_->close();
  help_->close();
  event->accept();
}

// ---- Hints ----

bool TMainForm::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // Status tips from any widget end up here and go to pane four. Returning true keeps them out
    // of the status bar's own message line.
    panes_[3]->setText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Swallowing the ToolTip event stops the pop-up; widgets marked by SetTipAlways still get
  // theirs.
  if (event->type() == QEvent::ToolTip && !hintsEnabled_ && !ShowsTipAlways(watched)) return true;
  // A file dragged anywhere over the window, a text box included.
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
      event->type() == QEvent::Drop) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only widgets of this window count, and only the events HandleDrag accepts are consumed.
    if (widget && widget->window() == this && HandleDrag(event)) return true;
  }
  // Leaving a grid marks its current cell as the place for special characters.
  if (event->type() == QEvent::FocusOut) {
    if (watched == wlTable_ && wlTable_->currentIndex().isValid()) {
      session_->grid.CellChosen = true;
    } else if (watched == instTable_ && instTable_->currentIndex().isValid()) {
      session_->instGrid.CellChosen = true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

QString TMainForm::HintText() const { return panes_[3]->text(); }

void TMainForm::SetHintsEnabled(bool on) { hintsEnabled_ = on; }

// Converts tenths of a second to milliseconds: a setting of 5 gives 500.
void TMainForm::SetHintDelay(int tenths) { AppHintStyle()->delay = tenths * 100; }

// ---- Periphery ----

void TMainForm::ShowHelpTopic(int topic) { help_->ShowTopic(topic); }

void TMainForm::HelpClick() { ShowHelpTopic(1000); }

void TMainForm::WLHelpBtnClick() { ShowHelpTopic(3010); }

void TMainForm::ShowTipsClick() { ShowTipWindow(); }

void TMainForm::ShowTipWindow() {
  // The dialog is created on first use and reused afterwards.
  if (!tips_) {
    tips_ = new TipDialog(tr("%1 Helpful Tips").arg(kProgramTitle),
                          session_->settings.ShowTips == 1, session_->StartupTip(), this);
    connect(tips_, &TipDialog::ShowNextTimeChanged, this, [this](bool on) {
      // Keeps the setting and the showTips_ box, when it exists, in step with the dialog's own
      // choice.
      session_->settings.ShowTips = on ? 1 : 0;
      if (showTips_) showTips_->setChecked(on);
    });
  }
  tips_->show();
  tips_->raise();
}

void TMainForm::CheckVersionClick() {
  // Nothing is opened unless the user confirms being online.
  if (!prompts_->Confirm(tr("Are you connected to the Internet?").toStdString())) return;
  QDesktopServices::openUrl(QUrl(versionUrl_));
}

void TMainForm::OrderInfoClick() { ShowPage(Page::OrderInfo); }

void TMainForm::AboutClick() { session_->ShowAbout(); }

void TMainForm::PreferencesClick() { session_->ShowPreferences(); }

void TMainForm::InstructionTextClick() { session_->ShowInstructions(); }

void TMainForm::SaveAllSettingsClick() { session_->SaveAllSettings(); }

}  // namespace lexi
