/*
 * Keeps one "Print style" combo box and its "Lower-case letters" check box in step with the
 * session's program state. Refresh writes state into the widgets, and Take sends a user's change
 * back through Session::SetPrintStyle. The refreshing_ flag separates the two directions.
 */
#include "app/print_style_box.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "session/session.h"

namespace lexi {

PrintStyleBox::PrintStyleBox(Session& session, const QString& namePrefix, QWidget* parent)
    : QWidget(parent), session_(session) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 0);
  auto* label = new QLabel(tr("Print style"), this);
  style_ = new QComboBox(this);
  style_->setObjectName(namePrefix + "PrintStyle");
  // In the order of the stored values 0, 1, 2.
  style_->addItems({tr("Standard"), tr("Large print"), tr("Dyslexia-friendly")});
  style_->setToolTip(tr("How the activity pages are printed, exported and previewed"));
  label->setBuddy(style_);
  lowerCase_ = new QCheckBox(tr("Lower-case letters"), this);
  lowerCase_->setObjectName(namePrefix + "LowerCaseLetters");
  lowerCase_->setToolTip(
      tr("Word search grids, juggled letters, crypto and first letters in lower case"));
  layout->addWidget(label);
  layout->addWidget(style_);
  layout->addWidget(lowerCase_);
  layout->addStretch();

  // Both controls send their current values together, so changing either one resends the pair.
  connect(style_, &QComboBox::currentIndexChanged, this, [this] { Take(); });
  connect(lowerCase_, &QCheckBox::toggled, this, [this] { Take(); });
  Refresh();
}

void PrintStyleBox::Refresh() {
  // Setting the widgets below fires their change signals. The flag makes Take ignore them, so
  // showing a value never writes it back to the session.
  refreshing_ = true;
  const ProgramState& state = session_.programState;
  // A stored value outside 0..2 shows as the nearest end: 5 shows "Dyslexia-friendly" and -1 shows
  // "Standard".
  style_->setCurrentIndex(std::clamp(state.PrintStyle, 0, style_->count() - 1));
  lowerCase_->setChecked(state.LowerCaseLetters == 1);
  refreshing_ = false;
}

void PrintStyleBox::showEvent(QShowEvent* event) {
  // Refreshed on every show, so a change made in the other box appears before this one is seen.
  Refresh();
  QWidget::showEvent(event);
}

void PrintStyleBox::Take() {
  if (refreshing_) return;
  // The key-on-own-page choice is not shown here, so it is passed on as the session already holds
  // it.
  session_.SetPrintStyle(style_->currentIndex(), lowerCase_->isChecked(),
                         session_.programState.KeyOnOwnPage == 1);
}

}  // namespace lexi
