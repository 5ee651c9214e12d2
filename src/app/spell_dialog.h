// The spell checker's dialogue for one misspelt word: ignore, change,
// add to the user dictionary, with suggestions.
#pragma once

#include <QDialog>

#include "session/prompts.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace lexi {

class SpellDialog : public QDialog {
  Q_OBJECT
 public:
  SpellDialog(const SpellQuery& query, QWidget* parent = nullptr);
  SpellDecision Decision() const { return decision_; }

 private:
  void Finish(SpellAction action);
  SpellDecision decision_;
  QLineEdit* changeTo_;
  QListWidget* suggestions_;
};

}  // namespace lexi
