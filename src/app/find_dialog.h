// The Find and Replace dialogues of the grids.
#pragma once

#include <QDialog>

#include "app/grid_search.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace lexi {

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  enum Result { Cancelled = 0, FindOk = 1, ReplaceAll = 2 };
  // replace: the Replace dialogue ("Replace text") rather than Find.
  FindDialog(bool replace, const SearchOptions& initial, QWidget* parent = nullptr);
  SearchOptions Options() const;

 private:
  bool replace_;
  QLineEdit* findText_;
  QLineEdit* replaceText_ = nullptr;
  QButtonGroup* direction_;
  QButtonGroup* scope_;
  QCheckBox* caseSensitive_;
  QCheckBox* wholeWords_;
  QCheckBox* matchFirst_;
  QCheckBox* ignoreHtml_;
  QCheckBox* findFixed_;
  QCheckBox* wildcards_;
  QCheckBox* prompt_ = nullptr;
};

}  // namespace lexi
