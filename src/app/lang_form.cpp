/*
 * A fixed-size dialog with one bold, unfocusable button per entry of kSpecialCharacters, plus a
 * Cancel button. A click on a character button stores that character's code and accepts; Cancel
 * stores 0 and rejects. LayOutButtons places the buttons by hand and runs again on every show and
 * resize, so the grid is always in place however the dialog is shown.
 */
#include "app/lang_form.h"

#include <QCoreApplication>
#include <QFont>
#include <QPushButton>

#include "wordlist/editing_commands.h"

namespace lexi {

TLangForm::TLangForm(int left, int top, QWidget* parent) : QDialog(parent) {
  setObjectName("LangForm");
  setWindowTitle(QCoreApplication::translate("WordList", kSpecialCharDialogTitle));
  QFont bold = font();
  bold.setPointSize(10);
  bold.setBold(true);
  for (const unsigned char code : kSpecialCharacters) {
    auto* button = new QPushButton(QString::fromStdString(SpecialCharacterCaption(code)), this);
    button->setObjectName(QString("LangBtn%1").arg(code));
    button->setFont(bold);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, code] {
      chosenChar_ = code;
      accept();
    });
  }
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName("LangCancelBtn");
  connect(cancel, &QPushButton::clicked, this, [this] {
    chosenChar_ = 0;
    reject();
  });
  // Client area: ten 21-pixel columns, nine 20-pixel rows and the Cancel row.
  setFixedSize(215, 201);
  move(left, top);
  LayOutButtons();
}

void TLangForm::LayOutButtons() {
  int i = 0;
  for (auto* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (button->objectName() == "LangCancelBtn") {
      button->setGeometry(105, 180, 106, 21);
      continue;
    }
    // Buttons fill rows of ten in the order they were created, with Cancel skipped. For example,
    // the 23rd button (i = 22) goes to row 2, column 2, at (42, 40).
    const int row = i / 10, col = i % 10;
    button->setGeometry(21 * col, 20 * row, 21, 21);
    ++i;
  }
  laidOut_ = true;
}

void TLangForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  LayOutButtons();
}

void TLangForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOutButtons();
}

}  // namespace lexi
