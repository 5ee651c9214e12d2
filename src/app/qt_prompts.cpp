/*
 * Puts the core's questions, messages, file choices, printing and spelling prompts on screen with
 * Qt dialogs, parented to parent_. Every print call works through Printer(), so the page setup and
 * print dialogs act on one shared QPrinter, and settings chosen in one carry into the next. Text
 * from the core is UTF-8, and message text has its line ends turned into line feeds first. SetBusy
 * keeps a depth count, so calls to show and clear the wait cursor must come in pairs.
 */
#include "app/qt_prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "app/lang_form.h"
#include "app/manipulate_dialog.h"
#include "app/page_setup_dialog.h"
#include "app/spell_dialog.h"
#include "settings/settings_values.h"

namespace lexi {
namespace {

// Messages keep the carriage returns of their fixed texts; Qt breaks lines
// on line feeds.
QString MessageText(const std::string& text) {
  // "\r\n" is replaced before a lone '\r', so a Windows line end becomes one line feed and not
  // two.
  QString result = QString::fromUtf8(text);
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}

// Folder "/d" with name "a.txt" gives "/d/a.txt". With no folder it gives just "a.txt", and with
// no name just "/d".
QString StartPath(const FileRequest& request) {
  QString folder = QString::fromStdString(request.startFolder.string());
  if (request.proposedName.empty()) return folder;
  if (folder.isEmpty()) return QString::fromUtf8(request.proposedName);
  return folder + "/" + QString::fromUtf8(request.proposedName);
}

std::optional<std::filesystem::path> ToPath(const QString& chosen) {
  // An empty string is what a cancelled file dialog returns, so it becomes "no choice".
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

}  // namespace

QtPrompts::QtPrompts(QWidget* parent) : parent_(parent) {}

QtPrompts::~QtPrompts() = default;

// Qt's own translations lack some shipped languages (Greek), so the
// question buttons are named in the program's language here.
void QtPrompts::NameQuestionButtons(QMessageBox& box) {
  // Each button is renamed only if the box has it, so this fits Yes/No boxes and Yes/No/Cancel
  // boxes alike.
  if (QAbstractButton* yes = box.button(QMessageBox::Yes)) yes->setText(tr("&Yes"));
  if (QAbstractButton* no = box.button(QMessageBox::No)) no->setText(tr("&No"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(tr("Cancel"));
}

bool QtPrompts::Confirm(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), MessageText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  // Enter answers Yes and Escape answers No.
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  NameQuestionButtons(box);
  return box.exec() == QMessageBox::Yes;
}

Answer QtPrompts::AskYesNoCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), MessageText(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);  // Escape must never throw work away
  NameQuestionButtons(box);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

RestoreAnswer QtPrompts::OfferCrashCopy(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), MessageText(text),
                  QMessageBox::NoButton, parent_);
  QPushButton* restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(tr("Later"), QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(later);  // Escape keeps the copy for the next start
  box.exec();
  // Any way of closing other than Restore or Discard, including the window's close button, counts
  // as Later.
  if (box.clickedButton() == restore) return RestoreAnswer::Restore;
  if (box.clickedButton() == discard) return RestoreAnswer::Discard;
  return RestoreAnswer::Later;
}

void QtPrompts::Error(const std::string& text) {
  QMessageBox::critical(parent_, QApplication::applicationDisplayName(), MessageText(text),
                        QMessageBox::Ok);
}

void QtPrompts::Info(const std::string& text) {
  QMessageBox::information(parent_, QApplication::applicationDisplayName(), MessageText(text),
                           QMessageBox::Ok);
}

std::optional<std::filesystem::path> QtPrompts::ChooseOpenWordList(const FileRequest& request) {
  return ToPath(QFileDialog::getOpenFileName(parent_, QString::fromUtf8(request.title),
                                             StartPath(request), QString::fromUtf8(request.filter)));
}

// The extension a filter stands for: the first pattern's ("*.htm" -> "htm",
// "*.gift.txt" -> "gift.txt").
static QString FilterSuffix(const QString& filter) {
  // Only the first "*." pattern of the filter counts: "Pages (*.htm *.html)" gives "htm". A filter
  // with no such pattern, such as "All (*)", gives an empty suffix, and then no suffix is added.
  static const QRegularExpression pattern("\\*\\.([A-Za-z0-9]+(?:\\.[A-Za-z0-9]+)*)");
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<std::filesystem::path> QtPrompts::ChooseSaveWordList(const FileRequest& request) {
  return ChooseSaveFile(request);
}

std::optional<std::filesystem::path> QtPrompts::ChooseSaveFile(const FileRequest& request) {
  QFileDialog dialog(parent_, QString::fromUtf8(request.title), StartPath(request),
                     QString::fromUtf8(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets the chosen kind's, so the
  // overwrite question is asked about the file that will really be written.
  dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
  // The suffix follows each filter the user picks, not just the one selected at the start.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  // The lambda holds dialog and request by reference, which is sound because exec() below runs the
  // dialog inside this call.
  if (request.titleFor) {
    // "Save Activity as JPG file" once JPG is chosen, not "... PDF file".
    const auto retitle = [&dialog, &request](const QString& filter) {
      dialog.setWindowTitle(QString::fromUtf8(request.titleFor(filter.toStdString())));
    };
    retitle(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, retitle);
  }
  if (request.describe) {
    // The files written are named from the typed name (an activity code, a
    // form mark, page numbers): they show before anything is written, and
    // the list says which of them replace a file, so Qt's own question about
    // the typed name, which is not written, is left out.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own dialog is used because the label is added to its grid layout and the name field is
    // found by its object name. A native dialog gives neither.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    auto* names = new QLabel(&dialog);
    names->setObjectName("ExportNamesLabel");
    names->setTextFormat(Qt::PlainText);
    names->setWordWrap(true);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      // The label takes a new row at the bottom, spanning every column.
      grid->addWidget(names, grid->rowCount(), 0, 1, grid->columnCount());
    }
    auto* nameEdit = dialog.findChild<QLineEdit*>("fileNameEdit");
    // Typing "quiz" with the "*.htm" filter in folder "/d" passes "/d/quiz.htm" to describe. An
    // empty name clears the label. If the name field is not found, the label stays empty.
    const auto update = [&dialog, names, nameEdit, &request] {
      QString typed = nameEdit ? nameEdit->text().trimmed() : QString();
      if (typed.isEmpty()) {
        names->clear();
        return;
      }
      if (QFileInfo(typed).suffix().isEmpty() && !dialog.defaultSuffix().isEmpty()) {
        typed += "." + dialog.defaultSuffix();
      }
      const QString path = QFileInfo(typed).isAbsolute() ? typed : dialog.directory().filePath(typed);
      names->setText(QString::fromUtf8(request.describe(std::filesystem::path(path.toStdString()))));
    };
    if (nameEdit) QObject::connect(nameEdit, &QLineEdit::textChanged, &dialog, update);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, update);
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, update);
    // Run once so the proposed name's files show as soon as the dialog opens.
    update();
  }
  // Cancelling, or accepting without a file, gives no path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().first());
}

std::optional<std::filesystem::path> QtPrompts::ChooseImportWordList(const FileRequest& request) {
  return ChooseOpenWordList(request);
}

std::optional<std::filesystem::path> QtPrompts::ChooseExportFile(const FileRequest& request) {
  return ChooseSaveFile(request);
}

QPrinter* QtPrompts::Printer() {
  // A printer set on the prompts object takes priority. Otherwise one high-resolution printer is
  // made on first use and reused, so its setup lasts between prints.
  if (printer_) return printer_;
  if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return ownPrinter_.get();
}

bool QtPrompts::PrinterSetup() {
  PageSetupDialog dialog(*Printer(), parent_);
  // True only when the user pressed OK, that is, once the choice has been written onto the
  // printer.
  return dialog.exec() == QDialog::Accepted;
}

std::optional<PrintChoice> QtPrompts::ChoosePrint(const PrintRequest& request) {
  QPrinter* printer = Printer();
  QPrintDialog dialog(printer, parent_);
  dialog.setObjectName("PrintDialog");
  if (!request.title.empty()) dialog.setWindowTitle(QString::fromUtf8(request.title));
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                     QAbstractPrintDialog::PrintShowPageSize |
                                                     QAbstractPrintDialog::PrintCollateCopies;
  // The range is offered where the pages of a copy can be chosen; the
  // program then prints only those (the printer is sent what it prints).
  printer->setPrintRange(QPrinter::AllPages);
  // The copy count is forced to 1 before the dialog shows, so the user starts from one copy.
  if (request.oneCopy) printer->setCopyCount(1);
  // Without a page count the range controls stay off, and the whole job is printed.
  if (request.pageCount > 0) {
    options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setMinMax(1, request.pageCount);
  }
  dialog.setOptions(options);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // The free list of pages ("1,3-4") of Qt 6.4's dialogue refuses every
  // entry as "Invalid Pages Definition"; "Pages from ... to" does the job.
  for (const char* name : {"pagesRadioButton", "pagesLineEdit"}) {
    if (QWidget* field = dialog.findChild<QWidget*>(name)) field->hide();
  }
#endif
  if (!request.summary.empty()) {
    auto* summary = new QLabel(QString::fromUtf8(request.summary), &dialog);
    summary->setObjectName("PrintSummaryLabel");
    summary->setWordWrap(true);
    QFont bold = summary->font();
    bold.setBold(true);
    summary->setFont(bold);
    // The summary goes at the top of the dialog when its layout is a box layout. Otherwise it is
    // added to the window title.
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout())) {
      box->insertWidget(0, summary);
    } else {
      dialog.setWindowTitle(dialog.windowTitle() + " - " + summary->text());
    }
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrintChoice choice;
  // Pages are only reported when a range was offered and chosen. An empty list means all pages.
  if (request.pageCount > 0 && printer->printRange() == QPrinter::PageRange) {
    for (const QPageRanges::Range& span : printer->pageRanges().toRangeList()) {
      choice.pages.emplace_back(span.from, span.to);
    }
    // When the dialog set only "from" and "to" and no range list, that single span is used.
    if (choice.pages.empty()) choice.pages.emplace_back(printer->fromPage(), printer->toPage());
  }
  choice.toFile = printer->outputFormat() == QPrinter::PdfFormat;
  // The range is cleared after reading it, so the printer prints every page the program sends and
  // the next dialog starts from all pages.
  printer->setPrintRange(QPrinter::AllPages);
  printer->setPageRanges(QPageRanges());
  return choice;
}

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::ProcessPendingEvents() { QApplication::processEvents(); }

int QtPrompts::ChooseManipulation() { return TManipulateDlg::Run(parent_); }

int QtPrompts::ChooseSpecialCharacter() {
  Settings defaults;
  // Without shared settings a local default set is used, and the window position it records is
  // lost when this returns.
  Settings& settings = settings_ ? *settings_ : defaults;
  TLangForm form(settings.FLangLeft, settings.FLangTop, parent_);
  form.exec();
  // The window position after closing is stored so the next call opens it in the same place.
  settings.FLangTop = form.pos().y();
  settings.FLangLeft = form.pos().x();
  // Once the form reports it was laid out, the button size setting is set to 1.
  if (form.LaidOut()) settings.FLangBtnSize = 1;
  return form.ChosenChar();
}

SpellDecision QtPrompts::AskSpelling(const SpellQuery& query) {
  SpellDialog dialog(query, parent_);
  // The decision is read after the dialog closes, however it was closed.
  dialog.exec();
  return dialog.Decision();
}

void QtPrompts::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each true pushes one wait cursor and counts it.
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

}  // namespace lexi
