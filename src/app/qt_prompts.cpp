#include "app/qt_prompts.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "app/lang_form.h"
#include "app/manipulate_dialog.h"
#include "app/spell_dialog.h"
#include "settings/settings_values.h"

namespace lexi {
namespace {

// Messages keep the carriage returns of their fixed texts; Qt breaks lines
// on line feeds.
QString MessageText(const std::string& text) {
  QString result = QString::fromUtf8(text);
  result.replace("\r\n", "\n");
  result.replace('\r', '\n');
  return result;
}

QString StartPath(const FileRequest& request) {
  QString folder = QString::fromStdString(request.startFolder.string());
  if (request.proposedName.empty()) return folder;
  if (folder.isEmpty()) return QString::fromUtf8(request.proposedName);
  return folder + "/" + QString::fromUtf8(request.proposedName);
}

std::optional<std::filesystem::path> ToPath(const QString& chosen) {
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

}  // namespace

QtPrompts::QtPrompts(QWidget* parent) : parent_(parent) {}

QtPrompts::~QtPrompts() = default;

bool QtPrompts::Confirm(const std::string& text) {
  return QMessageBox::question(parent_, QApplication::applicationDisplayName(), MessageText(text),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

Answer QtPrompts::AskYesNoCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), MessageText(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);  // Escape must never throw work away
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
  QPushButton* restore = box.addButton("Restore", QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton("Discard", QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton("Later", QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.setEscapeButton(later);  // Escape keeps the copy for the next start
  box.exec();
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

// The extension a filter stands for: the first pattern's ("*.htm" -> "htm").
static QString FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern("\\*\\.([A-Za-z0-9]+)");
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<std::filesystem::path> QtPrompts::ChooseSaveWordList(const FileRequest& request) {
  QFileDialog dialog(parent_, QString::fromUtf8(request.title), StartPath(request),
                     QString::fromUtf8(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets the chosen kind's, so the
  // overwrite question is asked about the file that will really be written.
  dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().first());
}

std::optional<std::filesystem::path> QtPrompts::ChooseImportWordList(const FileRequest& request) {
  return ChooseOpenWordList(request);
}

std::optional<std::filesystem::path> QtPrompts::ChooseExportFile(const FileRequest& request) {
  return ChooseSaveWordList(request);
}

QPrinter* QtPrompts::Printer() {
  if (printer_) return printer_;
  if (!ownPrinter_) ownPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return ownPrinter_.get();
}

bool QtPrompts::PrinterSetup() {
  QPageSetupDialog dialog(Printer(), parent_);
  return dialog.exec() == QDialog::Accepted;
}

void QtPrompts::Beep() { QApplication::beep(); }

void QtPrompts::ProcessPendingEvents() { QApplication::processEvents(); }

int QtPrompts::ChooseManipulation() { return TManipulateDlg::Run(parent_); }

int QtPrompts::ChooseSpecialCharacter() {
  Settings defaults;
  Settings& settings = settings_ ? *settings_ : defaults;
  TLangForm form(settings.FLangLeft, settings.FLangTop, parent_);
  form.exec();
  settings.FLangTop = form.pos().y();
  settings.FLangLeft = form.pos().x();
  if (form.LaidOut()) settings.FLangBtnSize = 1;
  return form.ChosenChar();
}

SpellDecision QtPrompts::AskSpelling(const SpellQuery& query) {
  SpellDialog dialog(query, parent_);
  dialog.exec();
  return dialog.Decision();
}

void QtPrompts::SetBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

}  // namespace lexi
