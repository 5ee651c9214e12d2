/*
 * Saves PNG pictures of the main window's pages and of its dialogues into a folder, and runs the
 * screenshot mode, which exits with a status telling whether every picture was saved.
 * SaveScreenshots first steps through the pages while a timer cancels any modal window a page
 * opens, then shows each dialogue without a modal loop and grabs it. RunScreenshotMode compares
 * the count it returns against kScreenshotCount.
 */
#include "app/screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>

#include "app/find_dialog.h"
#include "app/help_window.h"
#include "app/lang_form.h"
#include "app/main_form.h"
#include "app/manipulate_dialog.h"
#include "app/spell_dialog.h"
#include "app/tip_dialog.h"

namespace lexi {

int SaveScreenshots(TMainForm& window, const QString& folder) {
  QDir().mkpath(folder);
  // Entering a page may ask something in a modal loop of its own; this
  // timer runs inside that loop and cancels it.
  QTimer canceller;
  // Fires every 20 ms: a QDialog is rejected, so its exec() returns as if Cancel were pressed, and
  // any other modal widget is closed.
  canceller.setInterval(20);
  QObject::connect(&canceller, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else if (modal) {
      modal->close();
    }
  });
  canceller.start();
  const std::pair<Page, const char*> pages[] = {
      {Page::Welcome, "1-welcome"},         {Page::WordLists, "2-word-lists"},
      {Page::WordListPrint, "3-word-list-print"}, {Page::Preferences, "4-preferences"},
      {Page::Instructions, "5-instructions"}, {Page::OrderInfo, "6-order-info"},
      {Page::PrintAct, "7-print-act"}};
  int saved = 0;
  for (const auto& [page, name] : pages) {
    window.ShowPage(page);
    // Lets the page lay itself out and paint before grab(); a failed save only leaves saved one
    // short.
    QApplication::processEvents();
    if (window.grab().save(QDir(folder).filePath(QString(name) + ".png"))) ++saved;
  }
  // Leaves the main window on the word list page; the canceller stays on until this last switch is
  // done too.
  window.ShowPage(Page::WordLists);
  QApplication::processEvents();
  canceller.stop();

  // The dialogues, shown without waiting for them.
  auto grab = [&](QWidget& dialog, const char* name) {
    dialog.show();
    QApplication::processEvents();
    if (dialog.grab().save(QDir(folder).filePath(QString(name) + ".png"))) ++saved;
    dialog.hide();
  };
  // Each dialogue is built only for its picture and destroyed when the function returns; the spell
  // one gets a sample query with two suggestions.
  TManipulateDlg manipulate(&window);
  grab(manipulate, "8-manipulate");
  TLangForm lang(58, 29, &window);
  grab(lang, "9-special-characters");
  FindDialog find(false, SearchOptions{}, &window);
  grab(find, "10-find");
  FindDialog replace(true, SearchOptions{}, &window);
  grab(replace, "11-replace");
  SpellDialog spell(SpellQuery{"recieve", "We recieve letters.", {"receive", "relieve"}}, &window);
  grab(spell, "12-spell");
  TipDialog tips(TMainForm::tr("%1 Helpful Tips").arg("LEXIFORGE"), true, 0, &window);
  grab(tips, "13-tips");
  HelpWindow help(&window);
  help.ShowTopic(3010);
  grab(help, "14-help");
  // Seven pages plus seven dialogues, so 14 when every save succeeded.
  return saved;
}

void RunScreenshotMode(TMainForm& window, const QString& folder) {
  const int saved = SaveScreenshots(window, folder);
  // Not window.close(): its questions have no one to answer them.
  QCoreApplication::exit(saved == kScreenshotCount ? 0 : 1);
}

}  // namespace lexi
