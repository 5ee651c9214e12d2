// The program's own help window: the embedded help page opened at a topic.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace lexi {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Scrolls to the topic's anchor (1000 the contents, 3010 word lists ...).
  void ShowTopic(int topic);
  QString CurrentAnchor() const { return anchor_; }

 private:
  QTextBrowser* browser_;
  QString anchor_;
};

}  // namespace lexi
