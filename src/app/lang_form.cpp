#include "app/lang_form.h"

#include <QFont>
#include <QPushButton>

#include "text/text.h"

namespace lexi {

const unsigned char TLangForm::kCodes[90] = {
    192, 193, 194, 195, 196, 197, 198, 199, 200, 201,  //
    224, 225, 226, 227, 228, 229, 230, 231, 232, 233,  //
    202, 203, 204, 205, 206, 207, 208, 209, 210, 211,  //
    234, 235, 236, 237, 238, 239, 240, 241, 242, 243,  //
    212, 213, 214, 140, 216, 217, 218, 219, 220, 221,  //
    244, 245, 246, 156, 248, 249, 250, 251, 252, 253,  //
    222, 223, 171, 161, 169, 164, 162, 128, 189, 185,  //
    254, 255, 187, 191, 153, 165, 163, 188, 190, 178,  //
    179, 215, 247, 172, 177, 176, 167, 182, 151, 174,
};

TLangForm::TLangForm(int left, int top, QWidget* parent) : QDialog(parent) {
  setObjectName("LangForm");
  setWindowTitle("Click Character to Insert");
  QFont bold = font();
  bold.setPointSize(10);
  bold.setBold(true);
  for (int i = 0; i < 90; ++i) {
    const unsigned char code = kCodes[i];
    auto* button = new QPushButton(QString(QChar(static_cast<char32_t>(CodePointFromCp1252(code)))), this);
    button->setObjectName(QString("LangBtn%1").arg(code));
    button->setFont(bold);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, code] {
      chosenChar_ = code;
      accept();
    });
  }
  auto* cancel = new QPushButton("Cancel", this);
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
