// The Qt side of the prompts: the save chooser as a user drives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/page_setup_dialog.h"

#include "app/qt_prompts.h"
#include "session/session.h"

namespace lexi::testing {
namespace {

// Types a name into the file dialogue that is about to open, picks a
// filter and accepts.
void AnswerNextFileDialog(const QString& name, const QString& filter = QString()) {
  // The zero-delay timer runs only once the dialogue's own event loop has started, since the
  // chooser blocks until the dialogue closes; so this must be called before the chooser.
  QTimer::singleShot(0, [name, filter] {
    // activeModalWidget is the dialogue that is open by then; if none opened, the ASSERT leaves
    // only this lambda.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (!filter.isEmpty()) {
      dialog->selectNameFilter(filter);
      // selectNameFilter alone does not emit filterSelected, so the signal is emitted by hand for
      // code that reacts to a user's choice of filter.
      emit dialog->filterSelected(filter);
    }
    dialog->selectFile(name);
    // accept is called through the meta-object so that it is queued as a slot call on the
    // dialogue.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(QtPromptsTest, SaveChooserAddsTheKindsExtensionToABareName) {
  const auto dir = std::filesystem::temp_directory_path() / "lexi_qt_prompts_test";
  std::filesystem::create_directories(dir);
  QtPrompts prompts(nullptr);
  FileRequest request{"Save Word List", kSaveFilterQt, dir, ""};
  // Without native dialogues QFileDialog is a Qt widget, so activeModalWidget can find it and cast
  // it.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

  // There are three cases. A bare name gets the default filter's ".wlc". With the HTML filter
  // chosen it gets ".htm". A name that already has an extension, "old.WL", keeps it with its case.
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
    // keyClick sends a press and a release to the box. Escape chooses the box's escape button and
    // Return chooses its default button.
    QTest::keyClick(box, key);
  });
}

TEST(QtPromptsTest, TheSaveQuestionDefaultsToYesAndEscapeCancels) {
  QtPrompts prompts(nullptr);
  PressInNextMessageBox(Qt::Key_Escape);
  // Escape gives Cancel and Return gives Yes, so Yes is the default button.
  EXPECT_EQ(prompts.AskYesNoCancel("Save Word List changes before proceeding?"), Answer::Cancel);
  PressInNextMessageBox(Qt::Key_Return);
  EXPECT_EQ(prompts.AskYesNoCancel("Save Word List changes before proceeding?"), Answer::Yes);
}

TEST(QtPromptsTest, TheCrashCopyOfferDefaultsToRestoreAndEscapeDecidesLater) {
  QtPrompts prompts(nullptr);
  PressInNextMessageBox(Qt::Key_Escape);
  // Here Escape maps to Later and Return maps to Restore.
  EXPECT_EQ(prompts.OfferCrashCopy("Restore it?"), RestoreAnswer::Later);
  PressInNextMessageBox(Qt::Key_Return);
  EXPECT_EQ(prompts.OfferCrashCopy("Restore it?"), RestoreAnswer::Restore);
}

// Runs check on the modal dialogue about to open (of type T), then closes it.
template <typename T>
void OnNextDialog(std::function<void(T*)> check) {
  QTimer::singleShot(0, [check] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    check(dialog);
    // If check already accepted the dialogue it is hidden and is left alone; otherwise rejecting
    // it makes the blocking call return.
    if (dialog->isVisible()) dialog->reject();
  });
}

TEST(QtPromptsTest, ThePrintDialogueOffersPagesAndSaysWhatMultipleFormsWillPrint) {
  const auto dir = std::filesystem::temp_directory_path() / "lexi_qt_print_dialog_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  QPrinter printer(QPrinter::HighResolution);
  // PDF output to a file lets the dialogue run without a real printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "out.pdf").string()));
  QtPrompts prompts(nullptr);
  prompts.SetPrinter(&printer);

  OnNextDialog<QPrintDialog>([](QPrintDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Print Multiple Forms - Word Search");
    auto* summary = dialog->findChild<QLabel*>("PrintSummaryLabel");
    ASSERT_NE(summary, nullptr);
    // The summary label shows the request's second field as given.
    EXPECT_EQ(summary->text(), "3 forms will print (student and teacher copies).");
    EXPECT_TRUE(summary->isVisible());
    // With a page count of 0 the page range is not offered: these are forms, not pages.
    EXPECT_FALSE(dialog->testOption(QAbstractPrintDialog::PrintPageRange)) << "forms, not pages";
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintToFile));
  });
  // OnNextDialog rejects the dialogue, so ChoosePrint returns no choice.
  EXPECT_FALSE(prompts
                   .ChoosePrint({"Print Multiple Forms - Word Search",
                                 "3 forms will print (student and teacher copies).", 0})
                   .has_value())
      << "cancelled";

  OnNextDialog<QPrintDialog>([](QPrintDialog* dialog) {
    EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
    // The request's page count, 4, becomes the dialogue's maximum page.
    EXPECT_EQ(dialog->maxPage(), 4);
    auto* range = dialog->findChild<QRadioButton*>("printRange");
    auto* from = dialog->findChild<QSpinBox*>("from");
    auto* to = dialog->findChild<QSpinBox*>("to");
    ASSERT_TRUE(range && from && to);
    // Before Qt 6.5 the dialogue may have a page-list field; the test requires that it is either
    // absent or hidden.
    if (QT_VERSION < QT_VERSION_CHECK(6, 5, 0)) {
      auto* list = dialog->findChild<QWidget*>("pagesLineEdit");
      EXPECT_TRUE(list == nullptr || list->isHidden()) << "a field that refuses every entry";
    }
    range->setChecked(true);
    from->setValue(2);
    to->setValue(3);
    dialog->accept();
  });
  const auto choice = prompts.ChoosePrint({"Print - Matching Quiz", "", 4});
  ASSERT_TRUE(choice.has_value());
  // The chosen range is returned as (from, to) pairs: From 2 To 3 gives {{2, 3}}.
  EXPECT_EQ(choice->pages, (std::vector<std::pair<int, int>>{{2, 3}}));
  // The printer's output file name makes the choice print to a file.
  EXPECT_TRUE(choice->toFile);
  // The program prints the chosen pages itself; the printer gets them all.
  EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
  std::filesystem::remove_all(dir);
}

TEST(QtPromptsTest, PrintSetUpAsksForPaperNotForMargins) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  QtPrompts prompts(nullptr);
  prompts.SetPrinter(&printer);
  OnNextDialog<PageSetupDialog>([](PageSetupDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Print SetUp");
    EXPECT_TRUE(dialog->findChildren<QDoubleSpinBox*>().isEmpty()) << "no margin boxes";
    auto* paper = dialog->findChild<QComboBox*>("PaperSizeBox");
    ASSERT_NE(paper, nullptr);
    // The combo starts at the printer's Letter size. Choosing A4 and accepting makes PrinterSetup
    // return true and sets the printer's page size.
    EXPECT_EQ(paper->currentText(), QPageSize(QPageSize::Letter).name());
    const int a4 = paper->findText(QPageSize(QPageSize::A4).name());
    ASSERT_GE(a4, 0);
    paper->setCurrentIndex(a4);
    dialog->accept();
  });
  EXPECT_TRUE(prompts.PrinterSetup());
  EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
}

TEST(QtPromptsTest, MultipleFormsStartsAtOneCopyAndTheSaveTitleFollowsTheFormat) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setCopyCount(3);
  QtPrompts prompts(nullptr);
  prompts.SetPrinter(&printer);
  int copiesShown = 0;
  // The copy count is read while the dialogue is open, so it reflects what the dialogue starts
  // with, not the preset 3.
  OnNextDialog<QPrintDialog>([&](QPrintDialog*) { copiesShown = printer.copyCount(); });
  PrintRequest forms{"Print Multiple Forms - Bingo", "", 0};
  forms.oneCopy = true;
  // The dialogue is rejected, so the result is not used.
  prompts.ChoosePrint(forms);
  EXPECT_EQ(copiesShown, 1);

  const auto dir = std::filesystem::temp_directory_path() / "lexi_qt_export_title_test";
  std::filesystem::create_directories(dir);
  FileRequest request{"Save Activity as PDF file", kExportFilterQt, dir, ""};
  // titleFor turns the selected filter into a title: choosing JPG turns "Save Activity as PDF
  // file" into "Save Activity as JPG file".
  request.titleFor = ExportDialogTitleFor;
  QString before, after;
  OnNextDialog<QFileDialog>([&](QFileDialog* dialog) {
    before = dialog->windowTitle();
    dialog->selectNameFilter("JPG files (*.jpg)");
    emit dialog->filterSelected("JPG files (*.jpg)");
    after = dialog->windowTitle();
  });
  // The dialogue is rejected, and only the two titles it recorded are checked.
  prompts.ChooseExportFile(request);
  EXPECT_EQ(before, "Save Activity as PDF file");
  EXPECT_EQ(after, "Save Activity as JPG file");
  std::filesystem::remove_all(dir);
}

TEST(QtPromptsTest, TheExportChooserShowsTheNamesTheTypedNameWrites) {
  const auto dir = std::filesystem::temp_directory_path() / "lexi_qt_export_names_test";
  std::filesystem::create_directories(dir);
  QtPrompts prompts(nullptr);
  FileRequest request{"Save Activity as PDF file", kExportFilterQt, dir, ""};
  std::vector<std::filesystem::path> asked;
  // describe is called with each path the typed name would write. The lambda records the path and
  // builds the label from stem, "-MA" and extension: "matching.pdf" gives "matching-MA.pdf".
  request.describe = [&asked](const std::filesystem::path& chosen) {
    asked.push_back(chosen);
    return "Will write:\n" + chosen.stem().string() + "-MA" + chosen.extension().string();
  };
  OnNextDialog<QFileDialog>([](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* names = dialog->findChild<QLabel*>("ExportNamesLabel");
    ASSERT_TRUE(name && names);
    name->setText("matching.pdf");
    EXPECT_EQ(names->text(), "Will write:\nmatching-MA.pdf");
    name->setText("quiz");  // the chosen kind's extension is added
    EXPECT_EQ(names->text(), "Will write:\nquiz-MA.pdf");
    // The GIFT quiz's extension has two parts, and both are added.
    auto* kinds = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(kinds, nullptr);
    const int gift = kinds->findText("GIFT quiz (*.gift.txt)");
    ASSERT_GE(gift, 0);
    kinds->setCurrentIndex(gift);
    // setCurrentIndex emits neither activated nor textActivated, since these are user signals;
    // both are emitted so any listener on either one runs.
    emit kinds->activated(gift);
    emit kinds->textActivated(kinds->itemText(gift));
    name->setText("quiz");
  });
  // The dialogue is rejected so nothing is returned, but describe has run. Its last path,
  // "quiz.gift.txt", shows both parts of the extension were added.
  EXPECT_FALSE(prompts.ChooseExportFile(request).has_value());
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), dir / "quiz.gift.txt");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lexi::testing
