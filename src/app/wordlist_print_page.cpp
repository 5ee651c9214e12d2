/*
 * Builds the word list printing page: a toolbar with print, preview and paging actions and font
 * name and size controls, above a preview of the rendered page. The page registers its view with
 * the session. The view then calls back through the lambdas set in the constructor to size the
 * preview, enable the page buttons and show the current font. User actions are passed on to the
 * session. While printing_ is set, every toolbar action except abort is disabled and most handlers
 * ignore input.
 */
#include "app/wordlist_print_page.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_icons.h"
#include "app/text_input.h"
#include "app/hints.h"
#include "app/preview_widget.h"
#include "render/preview.h"
#include "render/render_fonts.h"
#include "session/session.h"

namespace lexi {

WordListPrintPage::WordListPrintPage(Session& session, AppPrinter& printer, QWidget* parent)
    : QWidget(parent),
      session_(session),
      printer_(printer),
      view_(session.geometry, ScreenPixelsPerInch()) {
  InitRenderFonts();
  setObjectName("WLPrintPg");
  // The session draws through this page's view; the screen resolution is also stored among the
  // session's preview inputs.
  session_.SetWordListView(view_);
  session_.previewInputs.ScreenPixelsPerInch = ScreenPixelsPerInch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  bar_ = new QToolBar(this);
  bar_->setObjectName("WLPrintBar");
  bar_->setWindowTitle(tr("Word List Printing"));
  bar_->setAccessibleName(tr("Word List Printing"));
  bar_->setIconSize(QSize(20, 20));
  QStyle* style = QApplication::style();
  AddTool(bar_, "WLPrintBtn", ToolIcon("print"), tr("Print Page"), tr("Print Page"),
          &WordListPrintPage::WLPrintBtnClick);
  abortAction_ =
      AddTool(bar_, "WLCancelPrnBtn", style->standardIcon(QStyle::SP_BrowserStop),
              tr("Abort Printing"), tr("Abort Printing"), &WordListPrintPage::WLCancelPrnBtnClick);
  AddTool(bar_, "WLPreviewBtn", style->standardIcon(QStyle::SP_TitleBarMaxButton),
          tr("Preview Width"), tr("Preview Width"), &WordListPrintPage::WLPreviewBtnClick);
  bar_->addSeparator();
  prevAction_ =
      AddTool(bar_, "WLPrevPageBtn", style->standardIcon(QStyle::SP_ArrowLeft), tr("Previous Page"),
              tr("Previous Page|Display previous page"), &WordListPrintPage::WLPrevPageBtnClick);
  nextAction_ =
      AddTool(bar_, "WLNextPageBtn", style->standardIcon(QStyle::SP_ArrowRight), tr("Next Page"),
              tr("Next Page|Display next page"), &WordListPrintPage::WLNextPageBtnClick);
  bar_->addSeparator();

  fontName_ = new QFontComboBox(bar_);
  fontName_->setObjectName("ListFontName");
  fontName_->setEditable(true);
  fontName_->setMaximumWidth(170);
  SetHint(fontName_, tr("Font Name|Activity font name - for clues"));
  connect(fontName_, &QComboBox::textActivated, this, [this](const QString& name) {
    // Blank names are ignored; textActivated fires only on a user choice, so names set by code
    // never reach the session.
    if (!printing_ && !name.trimmed().isEmpty()) session_.ListFontNameChange(FromQString(name));
  });
  bar_->addWidget(fontName_);
  auto* sizeLabel = new QLabel(tr("Size:"), bar_);
  sizeLabel->setObjectName("WLFontSizeLbl");
  sizeLabel->setContentsMargins(8, 0, 3, 0);
  bar_->addWidget(sizeLabel);
  fontSize_ = new QSpinBox(bar_);
  fontSize_->setObjectName("WLFontSize");
  fontSize_->setRange(8, 24);
  // Without keyboard tracking, the value is passed on when typing ends or an arrow is used, not at
  // every keystroke.
  fontSize_->setKeyboardTracking(false);
  SetHint(fontSize_, tr("Font Size|Activity font size"));
  sizeLabel->setBuddy(fontSize_);
  connect(fontSize_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!printing_) session_.WLFontSizeChange(value);
  });
  bar_->addWidget(fontSize_);
  bar_->addSeparator();
  AddTool(bar_, "EditWLBtn", QIcon(), tr("Edit Word List"), tr("Edit Word List"),
          &WordListPrintPage::EditWLBtnClick);
  AddTool(bar_, "RzToolbarButton24", ToolIcon("help"), tr("Help"), tr("Help"),
          &WordListPrintPage::ProgHelpBtnClick);
  NameToolButtons(bar_);
  layout->addWidget(bar_);

  preview_ = new PreviewWidget("WLScrollBox", "WLPaintBox", this);
  preview_->PaintBox()->SetImage(&view_.Image());
  // The paint box draws only while the session reports at least one page.
  preview_->PaintBox()->SetShown([this] { return session_.wordListPage.WLPageCount > 0; });
  view_.devicePixelRatio = [this] { return preview_->devicePixelRatioF(); };
  connect(preview_, &PreviewWidget::WidthChanged, this, &WordListPrintPage::PreviewWidthChanged);
  layout->addWidget(preview_, 1);

  view_.onPreviewChanged = [this](int width, int height) {
    preview_->PaintBox()->SetPaintBoxSize(width, height);
  };
  view_.onPageButtonsEnabled = [this](bool enabled) {
    // The view's wish is kept in pageButtons_ so that SetPrinting can restore it when printing
    // ends.
    pageButtons_ = enabled;
    prevAction_->setEnabled(enabled && !printing_);
    nextAction_->setEnabled(enabled && !printing_);
  };
  view_.onFontChanged = [this](const std::string& name, int size) {
    ShowFontName(ToQString(name));
    // Blocked so that showing the stored size does not send WLFontSizeChange back to the session.
    const QSignalBlocker block(fontSize_);
    fontSize_->setValue(size);
  };
  view_.windowCaption = [this] { return window()->windowTitle().toStdString(); };
  // Paging stays off until the view first reports pages.
  prevAction_->setEnabled(false);
  nextAction_->setEnabled(false);
}

QAction* WordListPrintPage::AddTool(QToolBar* bar, const char* name, const QIcon& icon,
                                    const QString& caption, const QString& hint,
                                    void (WordListPrintPage::*handler)()) {
  // Each action is named, given its hint and tied to the member handler passed in.
  QAction* action = bar->addAction(icon, caption);
  action->setObjectName(name);
  SetHint(action, hint);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

void WordListPrintPage::ShowFontName(const QString& name) {
  // Nothing to do when the combo already shows this text.
  if (fontName_->currentText() == name) return;
  const QSignalBlocker block(fontName_);
  // MatchFixedString ignores case, so a stored name spelt in other letters still selects the
  // system's entry; setEditText then shows the stored spelling.
  const int index = fontName_->findText(name, Qt::MatchFixedString);
  if (index >= 0) fontName_->setCurrentIndex(index);
  // A name the system lacks is shown as stored.
  fontName_->setEditText(name);
}

void WordListPrintPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Entering the page, not the window coming back from the task bar. The
  // tab change finishes first (the word list page it left commits its grid).
  if (!event->spontaneous()) {
    QMetaObject::invokeMethod(this, &WordListPrintPage::WLPrintPgEnter, Qt::QueuedConnection);
  }
}

void WordListPrintPage::WLPrintPgEnter() {
  // Checked again when the queued call runs, because the page may have been left or a print
  // started in between.
  if (printing_ || !isVisible()) return;
  session_.WLPrintPgEnter();
}

void WordListPrintPage::PreviewWidthChanged(int width) {
  // The width is recorded even when no redraw follows, so a later redraw uses it.
  if (session_.previewInputs.WordListPanelWidth == width) return;
  session_.previewInputs.WordListPanelWidth = width;
  if (printing_ || session_.wordListPage.WLPageCount < 1 || session_.list.WordCount == 0) return;
  // At actual size the page does not depend on the panel width.
  if (session_.geometry.WordListPreview.SizeMode == kPreviewActualSize) return;
  const int page = session_.wordListPage.WLShowPage;
  session_.RedrawWordListPreview();
  // Shows again the page that was on screen if it still exists: page 3 comes back when the redraw
  // gives 3 or more pages, but not when it gives 2; page 1 is not requested again.
  if (page > 1 && page <= session_.wordListPage.WLPageCount) session_.ShowWordListPage(page);
}

void WordListPrintPage::SetPrinting(bool printing) {
  printing_ = printing;
  for (QAction* action : bar_->actions()) {
    // The abort action stays enabled so that a print can be stopped.
    if (action != abortAction_) action->setEnabled(!printing);
  }
  // Paging needs both the view's permission and no print running.
  prevAction_->setEnabled(pageButtons_ && !printing);
  nextAction_->setEnabled(pageButtons_ && !printing);
}

void WordListPrintPage::WLPrintBtnClick() {
  if (printing_) return;
  // An empty list is refused by the session; a printer is asked for only
  // when there is something to print.
  if (session_.list.WordCount > 0 && !printer_.Refresh()) {
    session_.prompts().Error(
        QCoreApplication::translate("Printing", kNoPrinterWordListMessage).toStdString());
    return;
  }
  // The session's print call runs to its end between these two calls, and only then is the toolbar
  // enabled again.
  SetPrinting(true);
  session_.WLPrintBtnClick();
  SetPrinting(false);
}

void WordListPrintPage::WLCancelPrnBtnClick() {
  // Only raises the session's flag; stopping is left to the print in progress.
  session_.PrintAbortRequested = true;
}

void WordListPrintPage::WLPreviewBtnClick() {
  if (!printing_) session_.WLPreviewBtnClick();
}

void WordListPrintPage::WLPrevPageBtnClick() {
  if (!printing_) session_.WLPrevPageBtnClick();
}

void WordListPrintPage::WLNextPageBtnClick() {
  if (!printing_) session_.WLNextPageBtnClick();
}

void WordListPrintPage::EditWLBtnClick() {
  // Switches to the word list page through the session's view.
  if (!printing_) session_.view().ShowPage(Page::WordLists);
}

void WordListPrintPage::ProgHelpBtnClick() {
  // Not gated on printing_, unlike the other handlers.
  session_.ProgHelpBtnClick();
}

}  // namespace lexi
