/*
 * The activity page: a widget that ties the session's activity view, clipboard, output sinks and
 * printer to Qt controls and forwards the user's commands to the session. The constructor
 * registers those objects with the session, hooks the view's callbacks, and builds two tool bars,
 * a print style box, the scrolling preview and a fixed-width options column. MirrorPanel copies
 * the session's panel state onto the widgets with their signals blocked, so mirroring never
 * re-enters the session. Most handlers do nothing while printing_ is set. Most of them first flush
 * a pending word search rebuild, which a 500 ms single-shot timer otherwise runs after the last
 * grid change.
 */
#include "app/activity_page.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "activities/catalogue.h"
#include "app/app_icons.h"
#include "app/text_input.h"
#include "app/hints.h"
#include "app/options_panel_widget.h"
#include "app/preview_widget.h"
#include "app/print_style_box.h"
#include "render/preview.h"
#include "render/render_fonts.h"
#include "session/session.h"

namespace lexi {
namespace {

// Wide enough for the longest caption of the column ("Include Free Space").
constexpr int kColumnWidth = 236;

// Reads the bytes as Latin-1, one character per byte, so it never fails on any input; it is used
// for object names built from catalogue captions.
QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A name of the activity catalogue as the window shows it: in the program's
// language (the catalogue marks its names in the context "Activities").
QString Shown(std::string_view name) {
  // The temporary std::string lives until the end of the full expression, so the c_str pointer
  // stays valid for the whole translate call.
  return QCoreApplication::translate("Activities", std::string(name).c_str());
}

// The full name of each activity button, whose caption is cut short ("Bin").
QString ToolName(int type) {
  // Any type not listed gets an empty string, which the caller passes on unchanged as the tooltip.
  switch (type) {
    case kBingo:
      return ActivityPage::tr("Bingo");
    case kCryptoList:
      return ActivityPage::tr("Crypto List");
    case kFillIn:
      return ActivityPage::tr("Fill-in-the-Blank");
    case kFlashCards:
      return ActivityPage::tr("Flash Cards");
    case kJuggle:
      return ActivityPage::tr("Juggle Letters");
    case kMagicSquares:
      return ActivityPage::tr("Magic Squares");
    case kMatching:
      return ActivityPage::tr("Matching Quiz");
    case kMultipleChoice:
      return ActivityPage::tr("Multiple Choice");
    case kSearchClues:
      return ActivityPage::tr("Word Search with Clues");
    case kSearchFirstLetter:
      return ActivityPage::tr("Word Search First Letter");
    case kSearchWords:
      return ActivityPage::tr("Word Search with Words");
    default:
      return QString();
  }
}

// The menu's shortcut for an activity: Ctrl+Shift and the item's access key.
QKeySequence ActivityShortcut(std::string_view menuCaption) {
  // The access key is the character after the first '&'. For example "&Bingo" gives Ctrl+Shift+B.
  // A caption with no '&', or one ending in '&', gets an empty sequence, so that item has no
  // shortcut.
  const size_t amp = menuCaption.find('&');
  if (amp == std::string_view::npos || amp + 1 >= menuCaption.size()) return {};
  // toUpper makes a lower-case access key and an upper-case one give the same key.
  return QKeySequence(Qt::CTRL | Qt::SHIFT | QChar(menuCaption[amp + 1]).toUpper().unicode());
}

// How long "Tot.Columns", "Total Rows" and the hidden phrase wait after the
// last change before the word search is built anew.
constexpr int kSearchRebuildDelayMs = 500;

}  // namespace

ActivityPage::ActivityPage(Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      view_(session.geometry, ScreenPixelsPerInch()),
      clipboard_(view_),
      sinks_(printer_) {
  // The render fonts are set up before the view can be asked to draw anything.
  InitRenderFonts();
  setObjectName("PrintActPg");

  // From here on the session draws through view_, copies through clipboard_ and creates output
  // sinks from sinks_, all of which belong to this page.
  session_.SetActivityView(view_);
  session_.SetClipboard(clipboard_);
  session_.SetSinkFactory(sinks_);
  printer_.Attach(session_);
  // The session needs the screen density before the first preview is laid out.
  session_.previewInputs.ScreenPixelsPerInch = ScreenPixelsPerInch();

  // The view reports through these callbacks; each one captures this, and view_ is a member, so
  // the callbacks cannot outlive the page.
  view_.onPreviewChanged = [this](int width, int height) { PreviewChanged(width, height); };
  view_.onPanelChanged = [this] { MirrorPanel(); };
  view_.onListFontNameChanged = [this](const std::string& name) {
    emit ListFontNameChanged(ToQString(name));
  };
  view_.onShowHelp = [this](int topic) { emit HelpRequested(topic); };

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  activityBar_ = BuildActivityBar();
  previewBar_ = BuildPreviewBar();
  layout->addWidget(activityBar_);
  layout->addWidget(previewBar_);
  layout->addWidget(new PrintStyleBox(session_, "PAct", this));

  auto* body = new QHBoxLayout;
  body->setSpacing(2);
  preview_ = new PreviewWidget("PActScrollBox", "PActPaintBox", this);
  preview_->PaintBox()->SetImage(&view_.Image());
  // The paint box shows the image only when a build placed words or left a failure text to
  // display; before any build it stays blank.
  preview_->PaintBox()->SetShown(
      [this] { return session_.activity.WordsUsed > 0 || !session_.BuildFailure().empty(); });
  connect(preview_, &PreviewWidget::SizeChanged, this, &ActivityPage::PreviewSizeChanged);
  // The page is drawn at the screen's own pixel density, so it is as sharp
  // as the rest of the window.
  view_.devicePixelRatio = [this] { return preview_->devicePixelRatioF(); };
  body->addWidget(preview_, 1);

  options_ = new OptionsPanelWidget(session_);
  connect(options_, &OptionsPanelWidget::MultipleFormsClicked, this,
          &ActivityPage::ProgPrnMultiBtnClick);
  // Debounces grid edits: every SearchGridChanged restarts the single-shot timer, so a run of
  // edits ends in one rebuild 500 ms after the last of them.
  searchRebuild_ = new QTimer(this);
  searchRebuild_->setObjectName("SearchRebuildTimer");
  searchRebuild_->setSingleShot(true);
  searchRebuild_->setInterval(kSearchRebuildDelayMs);
  connect(searchRebuild_, &QTimer::timeout, this, &ActivityPage::RebuildChangedWordSearch);
  connect(options_, &OptionsPanelWidget::SearchGridChanged, this, [this] {
    // The timer is started only when the session reports a rebuild is pending, so edits that need
    // none never trigger one.
    if (session_.SearchRebuildPending()) searchRebuild_->start();
  });
  // The column scrolls when the window is too low for the longest page.
  auto* column = new QScrollArea(this);
  column->setObjectName("PActOptionsScroll");
  column->setWidget(options_);
  column->setWidgetResizable(true);
  column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column->setFrameShape(QFrame::NoFrame);
  // Wider than usual only where the options' texts need it (longer
  // languages than English), so no caption or box is cut off.
  column->setFixedWidth(std::max(kColumnWidth, options_->minimumSizeHint().width() +
                                                   column->verticalScrollBar()->sizeHint().width()));
  body->addWidget(column);
  layout->addLayout(body, 1);

  MirrorPanel();
}

ActivityPage::~ActivityPage() = default;

QAction* ActivityPage::AddTool(QToolBar* bar, const char* name, const QIcon& icon,
                               const QString& caption, const QString& hint,
                               void (ActivityPage::*handler)()) {
  // Returns the action so that callers can keep the ones they later enable, disable or hide.
  QAction* action = bar->addAction(icon, caption);
  action->setObjectName(name);
  SetHint(action, hint);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

QToolBar* ActivityPage::BuildActivityBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("PActActivityBar");
  bar->setIconSize(QSize(20, 20));
  for (const ActivityInfo& info : Activities()) {
    // One action per catalogue entry. The object name is the raw caption plus "Btn", and the data
    // holds the activity type that the lambda below captures by value.
    QAction* action = bar->addAction(Shown(info.ToolCaption));
    action->setObjectName(Text(info.ToolCaption) + "Btn");
    action->setData(info.Type);
    SetHint(action, Shown(info.ToolHint));
    action->setToolTip(ToolName(info.Type));
    connect(action, &QAction::triggered, this, [this, type = info.Type] { ChooseActivity(type); });
    if (info.SeparatorAfter) bar->addSeparator();
  }
  bar->addSeparator();
  // newAction_ is kept because MirrorPanel shows, hides and enables it from the panel's
  // ProgNewActBtn.
  newAction_ = AddTool(bar, "ProgNewActBtn", ToolIcon("new"), tr("New"), tr("New|New activity"),
                       &ActivityPage::ProgNewActBtnClick);
  bar->addSeparator();
  AddTool(bar, "ProgSaveActBtn", ToolIcon("save"), tr("Save"), tr("Save|Save displayed activity"),
          &ActivityPage::ProgSaveActBtnClick);
  AddTool(bar, "ProgCopyBmpBtn", ToolIcon("copy"), tr("Picture"),
          tr("Copy displayed page to clipboard"), &ActivityPage::ProgCopyBmpBtnClick);
  AddTool(bar, "ProgCopyTxtBtn", ToolIcon("copy"), tr("Text"),
          tr("Copy displayed page to clipboard"), &ActivityPage::ProgCopyTxtBtnClick);
  // The two copies share their hint: their captions tell them apart.
  for (const char* name : {"ProgNewActBtn", "ProgCopyBmpBtn", "ProgCopyTxtBtn"}) {
    // qobject_cast yields null when the bar has no tool button for the action, so the style change
    // is then skipped.
    if (auto* button =
            qobject_cast<QToolButton*>(bar->widgetForAction(findChild<QAction*>(name)))) {
      button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
  }
  bar->addSeparator();
  AddTool(bar, "ProgHelpBtn", ToolIcon("help"), tr("Help"), tr("Help"),
          &ActivityPage::ProgHelpBtnClick);
  // The two copies share a caption-free hint; their names tell them apart.
  findChild<QAction*>("ProgCopyBmpBtn")->setToolTip(tr("Copy Picture"));
  findChild<QAction*>("ProgCopyTxtBtn")->setToolTip(tr("Copy Text"));
  NameToolButtons(bar);
  bar->setWindowTitle(tr("Activities"));
  bar->setAccessibleName(tr("Activities"));
  return bar;
}

QToolBar* ActivityPage::BuildPreviewBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName("PActPreviewBar");
  bar->setWindowTitle(tr("Preview and Printing"));
  bar->setAccessibleName(tr("Preview and Printing"));
  bar->setIconSize(QSize(20, 20));

  // Editable, so that a stored font name that is not installed can still be displayed as text.
  fontName_ = new QFontComboBox(bar);
  fontName_->setObjectName("ProgFontName");
  fontName_->setEditable(true);
  fontName_->setMaximumWidth(170);
  SetHint(fontName_, tr("Font Name|Activity font name - for clues"));
  connect(fontName_, &QComboBox::textActivated, this, [this](const QString& name) {
    // Ignored while printing, and for blank or whitespace-only input, so the session never
    // receives an empty font name.
    if (!printing_ && !name.trimmed().isEmpty()) session_.ProgFontNameChange(FromQString(name));
  });
  bar->addWidget(fontName_);

  bold_ = new QCheckBox(tr("Bold"), bar);
  bold_->setObjectName("PActBoldCBox");
  SetHint(bold_, tr("Bold"));
  connect(bold_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!printing_) session_.PActBoldCBoxClick(checked);
  });
  boldAction_ = bar->addWidget(bold_);

  fontSizeLabel_ = new QLabel(tr("Size:"), bar);
  fontSizeLabel_->setObjectName("FontSizeLbl");
  fontSizeLabel_->setContentsMargins(8, 0, 3, 0);
  bar->addWidget(fontSizeLabel_);
  fontSize_ = new QSpinBox(bar);
  fontSize_->setObjectName("ProgFontSize");
  // A starting range only; MirrorPanel replaces it with the panel's own bounds.
  fontSize_->setRange(8, 24);
  // With keyboard tracking off, typing "12" sends one change when the value is committed instead
  // of one for "1" and another for "12".
  fontSize_->setKeyboardTracking(false);
  SetHint(fontSize_, tr("Font Size|Activity font size"));
  fontSizeLabel_->setBuddy(fontSize_);
  connect(fontSize_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!printing_) session_.ProgFontSizeChange(value);
  });
  bar->addWidget(fontSize_);
  bar->addSeparator();

  QStyle* style = QApplication::style();
  prevAction_ = AddTool(bar, "ProgPrevPageBtn", style->standardIcon(QStyle::SP_ArrowLeft),
                        tr("Previous Page"), tr("Previous Page|Display previous page"),
                        &ActivityPage::ProgPrevPageBtnClick);
  nextAction_ =
      AddTool(bar, "ProgNextPageBtn", style->standardIcon(QStyle::SP_ArrowRight), tr("Next Page"),
              tr("Next Page|Display next page"), &ActivityPage::ProgNextPageBtnClick);
  AddTool(bar, "ProgPreviewBtn", style->standardIcon(QStyle::SP_TitleBarMaxButton),
          tr("Change Preview Width"), tr("Change Preview Width"),
          &ActivityPage::ProgPreviewBtnClick);
  // Added directly rather than through AddTool because it is checkable and its handler takes the
  // checked state, while AddTool connects only handlers that take no arguments.
  wholePageAction_ =
      bar->addAction(style->standardIcon(QStyle::SP_FileDialogContentsView), tr("Whole Page"));
  wholePageAction_->setObjectName("ProgWholePageBtn");
  wholePageAction_->setCheckable(true);
  SetHint(wholePageAction_, tr("Whole Page|Show one whole page in the preview"));
  connect(wholePageAction_, &QAction::triggered, this, &ActivityPage::ProgWholePageBtnClick);
  bar->addSeparator();
  AddTool(bar, "ProgPrnSingleBtn", ToolIcon("print"), tr("Print Page"), tr("Print Page"),
          &ActivityPage::ProgPrnSingleBtnClick);
  // Kept so that SetPrinting can leave Abort as the one preview-bar action enabled during a print
  // job.
  abortAction_ =
      AddTool(bar, "ProgPrnAbortBtn", style->standardIcon(QStyle::SP_BrowserStop),
              tr("Abort Printing"), tr("Abort Printing"), &ActivityPage::ProgPrnAbortBtnClick);
  AddTool(bar, "ProgPrnSetBtn", ToolIcon("printsetup"), tr("Print SetUp"), tr("Print SetUp"),
          &ActivityPage::ProgPrnSetBtnClick);
  NameToolButtons(bar);
  return bar;
}

void ActivityPage::AddActivityMenuItems(QMenu* menu) {
  for (const ActivityInfo& info : Activities()) {
    QAction* action = menu->addAction(Shown(info.MenuCaption));
    action->setObjectName(Text(info.MenuItem));
    action->setData(info.Type);  // the item's Tag
    SetHint(action, Shown(info.ToolHint));
    // From the English caption: the key is the same in every language.
    action->setShortcut(ActivityShortcut(info.MenuCaption));
    connect(action, &QAction::triggered, this, [this, type = info.Type] { ChooseActivity(type); });
    if (info.SeparatorAfter) menu->addSeparator();
    // Stored as QPointers so that SetPrinting can skip any item that has already been destroyed.
    menuActions_.push_back(action);
  }
  // The tool bars' commands: a menu item follows its button (enabled,
  // shown, checked) and triggers it. The access keys avoid the activities'.
  const struct {
    const char* tool;
    const char* caption;
    const char* item;
  } commands[] = {
      {"ProgNewActBtn", QT_TR_NOOP("&New Activity"), "NewActivity1"},
      {"ProgSaveActBtn", QT_TR_NOOP("S&ave Activity..."), "SaveActivity1"},
      {"ProgCopyBmpBtn", QT_TR_NOOP("Copy &Picture"), "CopyPicture1"},
      {"ProgCopyTxtBtn", QT_TR_NOOP("Copy &Text"), "CopyText1"},
      {nullptr, nullptr, nullptr},
      {"ProgPrevPageBtn", QT_TR_NOOP("Pre&vious Page"), "PreviousPage1"},
      {"ProgNextPageBtn", QT_TR_NOOP("Ne&xt Page"), "NextPage1"},
      {"ProgPreviewBtn", QT_TR_NOOP("Change Preview Wi&dth"), "PreviewWidth1"},
      {"ProgWholePageBtn", QT_TR_NOOP("&Whole Page"), "WholePage1"},
      {nullptr, nullptr, nullptr},
      {"ProgPrnSingleBtn", QT_TR_NOOP("Print Pa&ge"), "PrintPage1"},
      {"ProgPrnSetBtn", QT_TR_NOOP("Print Set&Up"), "PrintSetUp1"},
      {"ProgHelpBtn", QT_TR_NOOP("Activity &Help"), "ActivityHelp1"},
  };
  menu->addSeparator();
  for (const auto& c : commands) {
    if (!c.tool) {
      menu->addSeparator();
      continue;
    }
    // A tool this page never created is skipped, so its menu item is simply absent.
    QAction* tool = findChild<QAction*>(c.tool);
    if (!tool) continue;
    QAction* item = menu->addAction(tool->icon(), tr(c.caption));
    item->setObjectName(c.item);
    item->setCheckable(tool->isCheckable());
    // Syncs the item once now and again whenever the tool changes. For a checkable tool, the
    // item's checked state always ends up equal to the tool's after the tool toggles.
    const auto follow = [item, tool] {
      item->setEnabled(tool->isEnabled());
      item->setVisible(tool->isVisible());
      if (tool->isCheckable()) item->setChecked(tool->isChecked());
    };
    follow();
    connect(tool, &QAction::changed, item, follow);
    // The item triggers the tool rather than the handler, so the printing guards and the
    // whole-page checked logic live in one place.
    connect(item, &QAction::triggered, tool, [tool] { tool->trigger(); });
    // The save item is kept separately for the page's owner.
    if (std::string_view(c.tool) == "ProgSaveActBtn") saveMenuItem_ = item;
  }
}

void ActivityPage::UsePrinter(std::unique_ptr<QPrinter> printer) {
  printer_.Install(lexi::UsePrinter(std::move(printer)));
}

// ---- The session's view ----

void ActivityPage::PreviewChanged(int paintBoxWidth, int paintBoxHeight) {
  // Called by the view when the laid-out page changes size; the paint box takes the new size for
  // its scrolling.
  preview_->PaintBox()->SetPaintBoxSize(paintBoxWidth, paintBoxHeight);
}

// Each setter runs only when the value differs, and the editable controls are wrapped in
// QSignalBlocker, so mirroring never feeds back into the session's change handlers.
void ActivityPage::MirrorPanel() {
  const OptionsPanel& p = session_.panel;
  options_->Mirror(p);

  newAction_->setVisible(p.ProgNewActBtn.Visible);
  // During printing these buttons stay disabled even when the panel enables them;
  // SetPrinting(false) calls this again to restore them.
  newAction_->setEnabled(p.ProgNewActBtn.Enabled && !printing_);
  prevAction_->setEnabled(p.ProgPrevPageBtn.Enabled && !printing_);
  nextAction_->setEnabled(p.ProgNextPageBtn.Enabled && !printing_);
  wholePageAction_->setChecked(session_.geometry.ActivityPreview.SizeMode == kPreviewWholePage);

  const QString font = ToQString(p.ProgFontName);
  if (fontName_->currentText() != font) {
    const QSignalBlocker block(fontName_);
    const int index = fontName_->findText(font, Qt::MatchFixedString);
    // A name the system lacks ("Arial" drawn with its metric twin) is shown
    // as it is stored.
    if (index >= 0) fontName_->setCurrentIndex(index);
    // setEditText runs after the index is chosen, so the box shows the name exactly as stored,
    // even when the system only matched it case-insensitively or lacks it.
    fontName_->setEditText(font);
  }
  {
    const QSignalBlocker block(bold_);
    if (bold_->isChecked() != p.PActBoldCBox.Checked) bold_->setChecked(p.PActBoldCBox.Checked);
  }
  boldAction_->setVisible(p.PActBoldCBox.Visible);
  const QString sizeCaption = ToQString(p.FontSizeLbl.Caption);
  if (fontSizeLabel_->text() != sizeCaption) fontSizeLabel_->setText(sizeCaption);
  {
    const QSignalBlocker block(fontSize_);
    const IntSpin& size = p.ProgFontSize;
    // The range is set before the value, so that a value outside the old range (for example 30
    // with an old maximum of 24) is not clamped before the new range applies.
    if (fontSize_->minimum() != size.Min || fontSize_->maximum() != size.Max) {
      fontSize_->setRange(size.Min, size.Max);
    }
    if (fontSize_->value() != size.Value) fontSize_->setValue(size.Value);
  }
}

void ActivityPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The native window exists only after the first show; screenWatched_ keeps later shows from
  // connecting screenChanged again.
  if (QWindow* window = this->window()->windowHandle(); window && !screenWatched_) {
    screenWatched_ = true;
    connect(window, &QWindow::screenChanged, this, &ActivityPage::ScreenChanged);
  }
  if (!session_.activity.PanelReady) {
    // Before any activity: the margins and font as the settings hold them.
    session_.panel.ProgFontName = session_.settings.WLFontName;
    session_.panel.PActBoldCBox.Checked = session_.settings.WLFontBold == 1;
    // Before the first activity, the panel's font comes from the word list settings and the page
    // metrics are computed from them.
    session_.SetUpActivityPageMetrics();
  }
  MirrorPanel();
}

void ActivityPage::PreviewSizeChanged(int width, int height) {
  PreviewInputs& inputs = session_.previewInputs;
  const int mode = session_.geometry.ActivityPreview.SizeMode;
  // Only the whole page follows the panel's height.
  const bool changed = inputs.ActivityPanelWidth != width ||
                       (mode == kPreviewWholePage && inputs.ActivityPanelHeight != height);
  inputs.ActivityPanelWidth = width;
  inputs.ActivityPanelHeight = height;
  if (!changed) return;
  // A print job draws on the preview itself; it picks the size up after.
  if (printing_ || !session_.activity.PanelReady) return;
  // At actual size the page does not depend on the panel, so no redraw is needed.
  if (mode == kPreviewActualSize) return;
  RedrawKeepingPage();
}

void ActivityPage::RedrawKeepingPage() {
  // The page shown stays shown at the new size.
  const int page = session_.canvas.ShowPage;
  session_.RedrawActivityPreview();
  // Only a page that still exists after the redraw is reshown; page 3 of a job that now has 2
  // pages is not.
  if (page > 1 && page <= session_.canvas.PageCount) session_.ShowActivityPage(page);
}

void ActivityPage::ScreenChanged() {
  // Redraws only when the new screen's pixel ratio differs from the ratio the image was drawn at.
  if (view_.Image().devicePixelRatio() == preview_->devicePixelRatioF()) return;
  if (!printing_ && session_.activity.PanelReady) RedrawKeepingPage();
}

void ActivityPage::RebuildChangedWordSearch() {
  // Stopping the timer first keeps this direct call and a later timeout from both running for the
  // same change.
  searchRebuild_->stop();
  if (printing_) return;
  session_.RebuildChangedWordSearch();
}

// ---- Handlers ----

void ActivityPage::ChooseActivity(int type) {
  if (printing_) return;
  // Any pending grid change is applied before switching activity.
  RebuildChangedWordSearch();
  session_.ChooseActivity(type);
}

void ActivityPage::ProgNewActBtnClick() {
  if (printing_) return;
  // "New" builds anew anyway; a pending rebuild would only repeat it.
  searchRebuild_->stop();
  session_.ProgNewActBtnClick();
}

void ActivityPage::ProgPrevPageBtnClick() {
  if (!printing_) session_.ProgPrevPageBtnClick();
}

void ActivityPage::ProgNextPageBtnClick() {
  if (!printing_) session_.ProgNextPageBtnClick();
}

void ActivityPage::ProgPreviewBtnClick() {
  if (!printing_) session_.ProgPreviewBtnClick();
}

void ActivityPage::ProgWholePageBtnClick(bool checked) {
  if (!printing_) session_.ProgWholePageBtnClick(checked);
  MirrorPanel();
}

void ActivityPage::ProgHelpBtnClick() {
  session_.ProgHelpBtnClick();
}

bool ActivityPage::EnsurePrinter() {
  // On failure the error text is translated in the "Printing" context and shown through the
  // session's prompts; the caller must then abandon its command.
  if (printer_.Refresh()) return true;
  session_.prompts().Error(
      QCoreApplication::translate("Printing", kNoPrinterMessage).toStdString());
  return false;
}

void ActivityPage::SetPrinting(bool printing) {
  printing_ = printing;
  // Every activity-bar action, every preview-bar action except Abort, and every activity menu item
  // follow the printing state, and the options panel is marked busy.
  for (QAction* action : activityBar_->actions()) action->setEnabled(!printing);
  for (QAction* action : previewBar_->actions()) {
    if (action != abortAction_) action->setEnabled(!printing);
  }
  for (const QPointer<QAction>& action : menuActions_) {
    if (action) action->setEnabled(!printing);
  }
  options_->SetBusy(printing);
  // The page buttons follow the activity again.
  if (!printing) MirrorPanel();
}

void ActivityPage::ProgPrnSingleBtnClick() {
  if (printing_) return;
  // Without an activity the session says so; a printer is asked for only
  // when there is something to print.
  RebuildChangedWordSearch();
  // A printer is required only when an activity with placed words exists; otherwise the session
  // call is made without one and reports the lack of an activity itself.
  const bool built = session_.activity.PanelReady && session_.activity.WordsUsed > 0;
  if (built && !EnsurePrinter()) return;
  // printing_ stays set for the whole session call, so the guarded handlers ignore clicks made
  // during it, and SetPrinting(false) re-enables the controls afterwards.
  SetPrinting(true);
  session_.ProgPrnSingleBtnClick();
  SetPrinting(false);
}

void ActivityPage::ProgPrnMultiBtnClick() {
  if (printing_) return;
  RebuildChangedWordSearch();
  const bool built = session_.activity.PanelReady && session_.activity.WordsUsed > 0;
  if (built && !EnsurePrinter()) return;
  SetPrinting(true);
  session_.ProgPrnMultiBtnClick();
  SetPrinting(false);
}

void ActivityPage::ProgPrnAbortBtnClick() {
  // Not guarded by printing_: Abort is the one control left enabled during a print job.
  session_.ProgPrnAbortBtnClick();
}

void ActivityPage::ProgPrnSetBtnClick() {
  if (printing_ || !EnsurePrinter()) return;
  // Runs only when a printer is available and no job is printing.
  session_.ProgPrnSetBtnClick();
  // A new paper size shows at once.
  session_.RedrawActivityPreview();
}

void ActivityPage::ProgSaveActBtnClick() {
  if (printing_) return;
  RebuildChangedWordSearch();
  session_.ProgSaveActBtnClick();
}

void ActivityPage::ProgCopyBmpBtnClick() {
  if (printing_) return;
  RebuildChangedWordSearch();
  session_.ProgCopyBmpBtnClick();
}

void ActivityPage::ProgCopyTxtBtnClick() {
  if (printing_) return;
  RebuildChangedWordSearch();
  session_.ProgCopyTxtBtnClick();
}

}  // namespace lexi
