// The "Print style" choice, shown on the Preferences page and on the
// activity page's preview tool bar: Standard, Large print or
// Dyslexia-friendly, and "Lower-case letters" with any of them. Each box reads the session's choice whenever it is shown, so
// the two agree without knowing of each other.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace lexi {

class Session;

class PrintStyleBox : public QWidget {
  Q_OBJECT

 public:
  // namePrefix tells the two boxes' widgets apart ("Pref", "PAct").
  PrintStyleBox(Session& session, const QString& namePrefix, QWidget* parent = nullptr);

  // Shows the session's choice.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Take();

  Session& session_;
  QComboBox* style_ = nullptr;
  QCheckBox* lowerCase_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace lexi
