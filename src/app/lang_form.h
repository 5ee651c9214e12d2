// "Click Character to Insert": 90 accented and special characters of
// Windows-1252 in a fixed 9 x 10 layout.
#pragma once

#include <QDialog>

namespace lexi {

class TLangForm : public QDialog {
  Q_OBJECT
 public:
  // Opens at (left, top) in screen coordinates.
  TLangForm(int left, int top, QWidget* parent = nullptr);

  // The Windows-1252 code clicked, 0 when none (Cancel or closed).
  int ChosenChar() const { return chosenChar_; }
  // Whether the layout has been done (FLangBtnSize is then stored as 1).
  bool LaidOut() const { return laidOut_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOutButtons();
  int chosenChar_ = 0;
  bool laidOut_ = false;
};

}  // namespace lexi
