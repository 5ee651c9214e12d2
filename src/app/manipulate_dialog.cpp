/*
 * Shows a modal choice dialog of eight radio buttons, each captioned from kManipulateChoiceTexts
 * and given its own index as its button-group id, with item 0 checked at the start. Run builds the
 * dialog on the stack, centres it on its screen's available area, runs it modally and returns the
 * checked id on OK and 0 otherwise. This makes 0 stand both for the first item and for a cancelled
 * dialog.
 */
#include "app/manipulate_dialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "wordlist/editing_commands.h"

namespace lexi {

TManipulateDlg::TManipulateDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ManipulateDlg");
  setWindowTitle(QCoreApplication::translate("WordList", kManipulateDialogTitle));
  auto* box = new QGroupBox(this);
  auto* boxLayout = new QVBoxLayout(box);
  group_ = new QButtonGroup(this);
  // The loop index becomes both the array index into kManipulateChoiceTexts and the group id, so
  // id i always carries caption i.
  for (int i = 0; i < 8; ++i) {
    auto* radio = new QRadioButton(
        QCoreApplication::translate("WordList", kManipulateChoiceTexts[static_cast<size_t>(i)]),
        box);
    radio->setObjectName(QString("ManipItem%1").arg(i));
    group_->addButton(radio, i);
    boxLayout->addWidget(radio);
  }
  // Starting with item 0 checked means Choice() returns 0 if the user presses OK without touching
  // anything.
  group_->button(0)->setChecked(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// checkedId() is -1 when no button is checked, and that case is folded into 0.
int TManipulateDlg::Choice() const { return group_->checkedId() < 0 ? 0 : group_->checkedId(); }

void TManipulateDlg::SetChoice(int item) {
  // button(item) is null for an id outside 0..7, so an out-of-range item leaves the current choice
  // unchanged.
  if (auto* button = group_->button(item)) button->setChecked(true);
}

int TManipulateDlg::Run(QWidget* parent) {
  TManipulateDlg dialog(parent);
  // Centred on the screen rather than on the window.
  if (auto* screen = dialog.screen()) {
    // adjustSize runs before the move so that rect() already holds the fixed final size the
    // centring arithmetic needs.
    dialog.adjustSize();
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  return dialog.exec() == QDialog::Accepted ? dialog.Choice() : 0;
}

}  // namespace lexi
