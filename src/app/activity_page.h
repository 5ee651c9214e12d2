// The "Print Act" page: the activity tool bar and the preview tool bar above
// the preview of the current activity, and the options column to the right.
// The page is the session's activity view, clipboard and sink factory; it
// owns the printer the pages are laid out for.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/activity_ports_qt.h"

class QAction;
class QCheckBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QSpinBox;
class QTimer;
class QToolBar;

namespace lexi {

class OptionsPanelWidget;
class PreviewWidget;
class Session;

class ActivityPage : public QWidget {
  Q_OBJECT
 public:
  explicit ActivityPage(Session& session, QWidget* parent = nullptr);
  ~ActivityPage() override;

  // The Activity menu's items ("&Bingo Cards" ...), each with its type as
  // data and the separators of the design.
  // Then the tool bars' commands, so that each has a menu item and an
  // access key.
  void AddActivityMenuItems(QMenu* menu);
  // The menu's "Save Activity...": it takes Ctrl+S while this page is shown.
  QAction* SaveActivityMenuItem() const { return saveMenuItem_; }

  // Puts a printer in place of the system's default one (a PDF-format
  // printer prints to its output file).
  void UsePrinter(std::unique_ptr<QPrinter> printer);
  AppPrinter& Printer() { return printer_; }
  QtActivityView& View() { return view_; }
  OptionsPanelWidget* Options() const { return options_; }
  PreviewWidget* Preview() const { return preview_; }
  QTimer* SearchRebuildTimer() const { return searchRebuild_; }
  bool Printing() const { return printing_; }

  // Handlers of the tool bars and the column's buttons.
  void ChooseActivity(int type);
  void ProgNewActBtnClick();
  void ProgPrevPageBtnClick();
  void ProgNextPageBtnClick();
  void ProgPreviewBtnClick();
  void ProgWholePageBtnClick(bool checked);
  void ProgHelpBtnClick();
  void ProgPrnSingleBtnClick();
  void ProgPrnMultiBtnClick();
  void ProgPrnAbortBtnClick();
  void ProgPrnSetBtnClick();
  void ProgSaveActBtnClick();
  void ProgCopyBmpBtnClick();
  void ProgCopyTxtBtnClick();

  // Shows the session's options panel in the widgets.
  void MirrorPanel();

 signals:
  // The help window at a topic (4000 to 4090).
  void HelpRequested(int topic);
  // The activity font name changed here: the word list page's box follows.
  void ListFontNameChanged(const QString& name);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QToolBar* BuildActivityBar();
  QToolBar* BuildPreviewBar();
  QAction* AddTool(QToolBar* bar, const char* name, const QIcon& icon, const QString& caption,
                   const QString& hint, void (ActivityPage::*handler)());
  void PreviewSizeChanged(int width, int height);
  void RedrawKeepingPage();
  // The window moved to a screen of another pixel density.
  void ScreenChanged();
  // A change of the word search's size or hidden phrase waiting to be built.
  void RebuildChangedWordSearch();
  void PreviewChanged(int paintBoxWidth, int paintBoxHeight);
  // True when there is a printer to print on; looks again for one that was
  // installed since the start, and says so when there is none.
  bool EnsurePrinter();
  void InstallPrinter(ChosenPrinter next);
  // A print job runs: only "Abort Printing" stays usable.
  void SetPrinting(bool printing);

  Session& session_;
  AppPrinter printer_;
  QtActivityView view_;
  QtClipboard clipboard_;
  QtSinkFactory sinks_;
  bool printing_ = false;

  QToolBar* activityBar_ = nullptr;
  QToolBar* previewBar_ = nullptr;
  QAction* newAction_ = nullptr;
  QAction* prevAction_ = nullptr;
  QAction* nextAction_ = nullptr;
  QAction* abortAction_ = nullptr;
  QAction* wholePageAction_ = nullptr;
  QTimer* searchRebuild_ = nullptr;
  bool screenWatched_ = false;
  QAction* boldAction_ = nullptr;
  QFontComboBox* fontName_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QLabel* fontSizeLabel_ = nullptr;
  QSpinBox* fontSize_ = nullptr;
  PreviewWidget* preview_ = nullptr;
  OptionsPanelWidget* options_ = nullptr;
  // The Activity menu's items, off while a job prints.
  std::vector<QPointer<QAction>> menuActions_;
  QAction* saveMenuItem_ = nullptr;
};

}  // namespace lexi
