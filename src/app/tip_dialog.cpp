#include "app/tip_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexi {

TipDialog::TipDialog(const QString& title, bool showNextTime, int firstTip, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TipDialog");
  setWindowTitle(title);
  QFile file(":/tips.txt");
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      if (!line.trimmed().isEmpty()) tips_ << line.trimmed();
    }
  }
  if (tips_.isEmpty()) tips_ << "Welcome to Lexiforge.";

  auto* heading = new QLabel("<b>Did you know...</b>", this);
  text_ = new QLabel(this);
  text_->setObjectName("TipText");
  text_->setWordWrap(true);
  text_->setMinimumSize(320, 80);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  showBox_ = new QCheckBox("&Show this dialog box next time", this);
  showBox_->setObjectName("TipShowBox");
  showBox_->setChecked(showNextTime);
  connect(showBox_, &QCheckBox::toggled, this, &TipDialog::ShowNextTimeChanged);
  auto* next = new QPushButton("&Next Tip", this);
  connect(next, &QPushButton::clicked, this, [this] { ShowTip(current_ + 1); });
  auto* close = new QPushButton("&Close", this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(showBox_);
  buttons->addStretch();
  buttons->addWidget(next);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  ShowTip(firstTip);
}

bool TipDialog::ShowNextTime() const { return showBox_->isChecked(); }

void TipDialog::ShowTip(int index) {
  current_ = ((index % tips_.size()) + tips_.size()) % tips_.size();
  text_->setText(tips_.at(current_));
}

}  // namespace lexi
