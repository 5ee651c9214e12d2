// "Manipulate Word List": one of eight rearrangements of the word list.
#pragma once

#include <QDialog>

class QButtonGroup;

namespace lexi {

class TManipulateDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TManipulateDlg(QWidget* parent = nullptr);

  // The item chosen: 0 "No Change" to 7.
  int Choice() const;
  void SetChoice(int item);

  // Shows the dialogue; the chosen item on OK, 0 on Cancel or Esc.
  static int Run(QWidget* parent);

 private:
  QButtonGroup* group_;
};

}  // namespace lexi
