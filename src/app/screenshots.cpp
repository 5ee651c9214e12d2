#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "app/main_form.h"

namespace lexi {

int SaveScreenshots(TMainForm& window, const QString& folder) {
  QDir().mkpath(folder);
  const std::pair<Page, const char*> pages[] = {
      {Page::Welcome, "1-welcome"},         {Page::WordLists, "2-word-lists"},
      {Page::WordListPrint, "3-word-list-print"}, {Page::Preferences, "4-preferences"},
      {Page::Instructions, "5-instructions"}, {Page::OrderInfo, "6-order-info"},
      {Page::PrintAct, "7-print-act"}};
  int saved = 0;
  for (const auto& [page, name] : pages) {
    window.ShowPage(page);
    QApplication::processEvents();
    if (window.grab().save(QDir(folder).filePath(QString(name) + ".png"))) ++saved;
  }
  window.ShowPage(Page::WordLists);
  return saved;
}

}  // namespace lexi
