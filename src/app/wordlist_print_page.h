// The word list print page ("WLPrintPg", the second page of "Word Lists"):
// the word list as a numbered list with its clues, previewed page by page
// and printed, with the list font's name and size.
#pragma once

#include <QWidget>

#include "app/activity_ports_qt.h"

class QAction;
class QFontComboBox;
class QSpinBox;
class QToolBar;

namespace lexi {

class PreviewWidget;
class Session;

class WordListPrintPage : public QWidget {
  Q_OBJECT
 public:
  // printer: the program's printer (the activities page owns it); the
  // session's sink factory prints on it.
  WordListPrintPage(Session& session, AppPrinter& printer, QWidget* parent = nullptr);

  QtWordListView& View() { return view_; }
  PreviewWidget* Preview() const { return preview_; }
  bool Printing() const { return printing_; }

  // Handlers of the tool bar; WLPrintPgEnter runs each time the page is entered.
  void WLPrintPgEnter();
  void WLPrintBtnClick();
  void WLCancelPrnBtnClick();
  void WLPreviewBtnClick();
  void WLPrevPageBtnClick();
  void WLNextPageBtnClick();
  void EditWLBtnClick();
  void ProgHelpBtnClick();

  // The font box shows a name chosen on the activities page.
  void ShowFontName(const QString& name);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddTool(QToolBar* bar, const char* name, const QIcon& icon, const QString& caption,
                   const QString& hint, void (WordListPrintPage::*handler)());
  void PreviewWidthChanged(int width);
  void SetPrinting(bool printing);

  Session& session_;
  AppPrinter& printer_;
  QtWordListView view_;
  bool printing_ = false;
  bool pageButtons_ = false;

  QToolBar* bar_ = nullptr;
  QAction* prevAction_ = nullptr;
  QAction* nextAction_ = nullptr;
  QAction* abortAction_ = nullptr;
  QFontComboBox* fontName_ = nullptr;
  QSpinBox* fontSize_ = nullptr;
  PreviewWidget* preview_ = nullptr;
};

}  // namespace lexi
