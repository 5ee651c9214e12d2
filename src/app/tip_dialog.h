// The tip window shown at start: one helpful tip at a time.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

namespace lexi {

class TipDialog : public QDialog {
  Q_OBJECT
 public:
  TipDialog(const QString& title, bool showNextTime, int firstTip, QWidget* parent = nullptr);
  bool ShowNextTime() const;
  int CurrentTip() const { return current_; }
  QCheckBox* ShowNextTimeBox() const { return showBox_; }

 signals:
  void ShowNextTimeChanged(bool on);

 private:
  void ShowTip(int index);
  QStringList tips_;
  int current_ = 0;
  QLabel* text_;
  QCheckBox* showBox_;
};

}  // namespace lexi
