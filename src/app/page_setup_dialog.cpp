/*
 * Lets the user pick the printer and paper size of a QPrinter that the caller owns. The
 * constructor fills the printer list and selects the printer's current one. Each change of printer
 * refills the paper list with that printer's sizes. Only accept() writes the choice back, so
 * Cancel leaves the printer untouched.
 */
#include "app/page_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexi {

PageSetupDialog::PageSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setObjectName("PageSetupDialog");
  setWindowTitle(tr("Print SetUp"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  printers_ = new QComboBox(this);
  printers_->setObjectName("PrinterNameBox");
  for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_->addItem(name, name);
  // A printer set to PDF or another file format has no printer name to look for, so the list keeps
  // its first entry. When the name is not in the list, findData gives -1, which is clamped to
  // entry 0.
  if (printer_.outputFormat() == QPrinter::NativeFormat) {
    printers_->setCurrentIndex(std::max(0, printers_->findData(printer_.printerName())));
  }
  papers_ = new QComboBox(this);
  papers_->setObjectName("PaperSizeBox");
  form->addRow(tr("&Printer:"), printers_);
  form->addRow(tr("Paper &size:"), papers_);
  layout->addLayout(form);
  auto* note =
      new QLabel(tr("Margins are set on the activities page, under \"Margins in Inches\"."), this);
  note->setObjectName("MarginsNote");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Qt's own translations lack some shipped languages (Greek).
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Connected after the printer list is filled, so filling it calls nothing. The explicit call
  // below fills the papers for the starting printer.
  connect(printers_, &QComboBox::currentIndexChanged, this, &PageSetupDialog::FillPaperSizes);
  FillPaperSizes();
}

void PageSetupDialog::FillPaperSizes() {
  const QPageSize current = printer_.pageLayout().pageSize();
  QList<QPageSize> sizes;
  if (printers_->count() > 0)
    sizes = QPrinterInfo::printerInfo(printers_->currentText()).supportedPageSizes();
  // A printer that reports no sizes, or an empty printer list, still gets Letter, Legal, A4 and
  // A5.
  if (sizes.isEmpty()) {
    for (QPageSize::PageSizeId id :
         {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5}) {
      sizes.append(QPageSize(id));
    }
  }
  papers_->clear();
  for (const QPageSize& size : sizes) papers_->addItem(size.name(), QVariant::fromValue(size));
  int index = 0;
  // The last size equivalent to the printer's current one wins. With no match the first size is
  // selected.
  for (int i = 0; i < sizes.size(); ++i) {
    if (sizes[i].isEquivalentTo(current)) index = i;
  }
  papers_->setCurrentIndex(index);
}

void PageSetupDialog::accept() {
  if (printers_->count() > 0) {
    const QString name = printers_->currentData().toString();
    // A native printer that already has this name is not set again. A printer writing to a file is
    // switched back to native output on the chosen printer.
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName() != name) {
      printer_.setOutputFormat(QPrinter::NativeFormat);
      printer_.setPrinterName(name);
    }
  }
  const QVariant paper = papers_->currentData();
  if (paper.canConvert<QPageSize>()) printer_.setPageSize(paper.value<QPageSize>());
  QDialog::accept();
}

}  // namespace lexi
