// The Qt side of the prompts: the save chooser as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/qt_prompts.h"
#include "session/session.h"

namespace lexi::testing {
namespace {

// Types a name into the file dialogue that is about to open, picks a
// filter and accepts.
void AnswerNextFileDialog(const QString& name, const QString& filter = QString()) {
  QTimer::singleShot(0, [name, filter] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (!filter.isEmpty()) {
      dialog->selectNameFilter(filter);
      emit dialog->filterSelected(filter);
    }
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(QtPromptsTest, SaveChooserAddsTheKindsExtensionToABareName) {
  const auto dir = std::filesystem::temp_directory_path() / "lexi_qt_prompts_test";
  std::filesystem::create_directories(dir);
  QtPrompts prompts(nullptr);
  FileRequest request{"Save Word List", kSaveFilterQt, dir, ""};
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

  AnswerNextFileDialog("fruit");
  auto chosen = prompts.ChooseSaveWordList(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->filename(), "fruit.wlc");

  AnswerNextFileDialog("page", "HTML Word List (*.htm)");
  chosen = prompts.ChooseSaveWordList(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->filename(), "page.htm");

  AnswerNextFileDialog("old.WL");
  chosen = prompts.ChooseSaveWordList(request);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->filename(), "old.WL");
  std::filesystem::remove_all(dir);
}

// Presses a key in the message box that is about to open.
void PressInNextMessageBox(Qt::Key key) {
  QTimer::singleShot(0, [key] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, key);
  });
}

TEST(QtPromptsTest, TheSaveQuestionDefaultsToYesAndEscapeCancels) {
  QtPrompts prompts(nullptr);
  PressInNextMessageBox(Qt::Key_Escape);
  EXPECT_EQ(prompts.AskYesNoCancel("Save Word List changes before proceeding?"), Answer::Cancel);
  PressInNextMessageBox(Qt::Key_Return);
  EXPECT_EQ(prompts.AskYesNoCancel("Save Word List changes before proceeding?"), Answer::Yes);
}

TEST(QtPromptsTest, TheCrashCopyOfferDefaultsToRestoreAndEscapeDecidesLater) {
  QtPrompts prompts(nullptr);
  PressInNextMessageBox(Qt::Key_Escape);
  EXPECT_EQ(prompts.OfferCrashCopy("Restore it?"), RestoreAnswer::Later);
  PressInNextMessageBox(Qt::Key_Return);
  EXPECT_EQ(prompts.OfferCrashCopy("Restore it?"), RestoreAnswer::Restore);
}

}  // namespace
}  // namespace lexi::testing
