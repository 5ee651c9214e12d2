// What a desktop program is expected to do besides its pages: the recent
// word lists of the File menu, files dropped on the window, and the keys
// that act on the page shown (Ctrl+P, Ctrl+E).
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "app/activity_page.h"
#include "app/main_form.h"
#include "app/wordlist_print_page.h"

namespace lexi {
namespace {

// Compares the extension in lower case, so "Spelling.WLC" opens on drop like "spelling.wlc"; a
// name with no extension gives an empty suffix and is refused.
bool OpensOnDrop(const QString& file) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  return suffix == "wlc" || suffix == "wl" || suffix == "csv" || suffix == "txt";
}

}  // namespace

void TMainForm::RefreshRecentFilesMenu() {
  // deleteLater keeps each old action alive until the event loop runs again, so its object name is
  // cleared first: the entries made below reuse the names "RecentFile1", "RecentFile2" and so on,
  // and a lookup by name then finds only the new one.
  for (QAction* action : recentActions_) {
    fileMenu_->removeAction(action);
    action->setObjectName(QString());
    action->deleteLater();
  }
  recentActions_.clear();
  int n = 0;
  for (const RecentWordList& recent : session_->RecentWordLists()) {
    // Numbering starts at 1 and the "&" makes the digit the entry's access key: the third list in
    // the session's order reads "&3 name" and is inserted before Exit, after the second.
    ++n;
    const QString path = QString::fromStdString(recent.file.string());
    const QString name = QFileInfo(path).fileName();
    const QString caption = recent.missing ? tr("&%1 %2 (missing)").arg(n).arg(name)
                                           : QString("&%1 %2").arg(n).arg(name);
    auto* action = new QAction(caption, fileMenu_);
    action->setObjectName(QString("RecentFile%1").arg(n));
    action->setStatusTip(
        recent.missing ? tr("%1 can no longer be found: choose it to remove it").arg(path) : path);
    action->setToolTip(path);
    // The path is captured by value, so the entry opens the file it was made for even after the
    // session's recent lists change.
    connect(action, &QAction::triggered, this,
            [this, file = recent.file] { session_->OpenRecentWordList(file); });
    fileMenu_->insertAction(recentEnd_, action);
    recentActions_.push_back(action);
  }
  // The separator is kept in recentActions_ too, so the next refresh removes it with the entries;
  // with no recent lists no separator is added.
  if (n > 0) {
    QAction* separator = fileMenu_->insertSeparator(recentEnd_);
    recentActions_.push_back(separator);
  }
}

std::optional<QString> TMainForm::DroppedFile(const QMimeData* mime) const {
  if (!mime || !mime->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = mime->urls();
  // One file at a time: a second list cannot replace the first.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString file = urls.front().toLocalFile();
  if (!OpensOnDrop(file)) return std::nullopt;
  return file;
}

// Enter and move both check the data, so a drop is offered only for a single accepted file and
// never while an activity prints; returning false leaves a refused event to its default handling.
bool TMainForm::HandleDrag(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (printingActivity() || !DroppedFile(drag->mimeData())) return false;
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<QString> file = DroppedFile(drop->mimeData());
      if (printingActivity() || !file) return false;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // Opened once the drag is over: the save question is a dialogue.
      QTimer::singleShot(0, this, [this, path = *file] {
        session_->OpenDroppedFile(std::filesystem::path(path.toStdString()));
      });
      return true;
    }
    default:
      return false;
  }
}

bool TMainForm::printingActivity() const {
  return activityPage_ && activityPage_->Printing();
}

void TMainForm::PrintShownPage() {
  switch (shownPage_) {
    case Page::PrintAct:
      activityPage_->ProgPrnSingleBtnClick();
      break;
    case Page::WordListPrint:
      wlPrintPage_->WLPrintBtnClick();
      break;
    case Page::WordLists:
      PrintWLBtnClick();
      break;
    // Pages without a print command answer with a beep.
    default:
      prompts_->Beep();
      break;
  }
}

void TMainForm::ExportShownPage() {
  if (shownPage_ == Page::PrintAct) {
    activityPage_->ProgSaveActBtnClick();
  } else {
    prompts_->Beep();
  }
}

}  // namespace lexi
