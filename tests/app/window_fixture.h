// A main window over a fresh temporary settings and documents folder, with
// scripted prompts in place of the message boxes and choosers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QLineEdit>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_form.h"
#include "scripted_prompts.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace lexi::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("lexi_app_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    SetUpSettingsFolders(root / "docs", root / "config", folders);
    // No tip window unless a test asks for it.
    WriteText(folders.SettingsFile, "[Preferences]\r\nShowTips=0\r\n");
  }
  void TearDown() override {
    if (window) {
      window->close();
      window.reset();
    }
    std::filesystem::remove_all(root);
  }

  TMainForm& Open(std::optional<std::filesystem::path> file = std::nullopt) {
    TMainForm::Options options;
    options.folders = folders;
    options.prompts = &prompts;
    options.seed = 7;
    options.commandLineFile = file;
    window = std::make_unique<TMainForm>(options);
    window->show();
    window->ActivateFirstTime();
    QApplication::processEvents();
    return *window;
  }

  // Opens the window on a word list of the given rows.
  TMainForm& OpenWith(const std::string& wlc) {
    WriteText(folders.DefaultWordListFolder / "list.wlc", wlc);
    return Open(folders.DefaultWordListFolder / "list.wlc");
  }

  QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
  void Trigger(const char* name) {
    QAction* action = Action(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
  }
  QTableView& Table() { return *window->WordTable(); }
  QModelIndex Cell(int gridRow, int col) { return Table().model()->index(gridRow - 1, col); }
  QString CellText(int gridRow, int col) { return Cell(gridRow, col).data().toString(); }

  // Types into a cell through its editor and leaves it with Return.
  void TypeInto(int gridRow, int col, const QString& text) {
    Table().setFocus();
    Table().setCurrentIndex(Cell(gridRow, col));
    // The first key opens the cell editor, which then has the focus.
    QTest::keyClicks(&Table(), text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &Table());
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits the editor's text queued
  }

  static void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path root;
  SettingsFolders folders;
  ScriptedPrompts prompts;
  std::unique_ptr<TMainForm> window;
};

inline const char* kFruitWlc =
    "Fruit\r\napple,\"a red fruit\"\r\nbanana,\"a yellow fruit\"\r\ncherry,\"a small red fruit\"\r\n";

}  // namespace lexi::testing
