/*
 * A non-modal dialog that shows the help page in a text browser and, on request, scrolls to a
 * topic's anchor and brings itself to the front.
 */
#include "app/help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/program_language.h"

namespace lexi {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpWindow");
  setWindowTitle(tr("Lexiforge Help"));
  setModal(false);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  browser_->setSource(QUrl(HelpPageUrl()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(560, 480);
}

void HelpWindow::ShowTopic(int topic) {
  // Topic 3010 becomes anchor "t3010". The anchor is kept so that CurrentAnchor reports the last
  // topic asked for.
  anchor_ = QString("t%1").arg(topic);
  browser_->scrollToAnchor(anchor_);
  show();
  raise();
  activateWindow();
}

}  // namespace lexi
