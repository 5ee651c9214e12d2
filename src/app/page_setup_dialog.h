// "Print SetUp": the printer and the paper size. Margins are not asked for
// here: the activities page has its own ("Margins in Inches"), and a second
// set would compete with them. Printing is always portrait.
#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;

namespace lexi {

class PageSetupDialog : public QDialog {
  Q_OBJECT
 public:
  PageSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

  // Puts the chosen printer and paper on the printer (on OK).
  void accept() override;

 private:
  void FillPaperSizes();

  QPrinter& printer_;
  QComboBox* printers_ = nullptr;
  QComboBox* papers_ = nullptr;
};

}  // namespace lexi
