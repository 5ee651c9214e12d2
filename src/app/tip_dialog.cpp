/*
 * Shows one translated tip at a time. A Next Tip button cycles through the tips, and a
 * show-next-time check box re-emits its changes as ShowNextTimeChanged. The tip texts are marked
 * for translation in the dialogue's context and translated once, when the dialogue is built.
 * ShowTip keeps the current index in range for any index it is asked for.
 */
#include "app/tip_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexi {

namespace {

// One tip a line of the dialogue, each translated on its own.
const char* const kTips[] = {
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Type a word in the Word column and its definition in the Clue - Definition "
                      "column; Tab moves to the next cell."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Press Go To Activities to turn your word list into bingo cards, quizzes and "
                      "word searches."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Every activity has a teacher's answer key: choose Teacher or Both Copies "
                      "before you print."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Use Multiple Forms to print many different bingo cards or word searches at "
                      "once."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "The Manipulate button sorts your words alphabetically or by length, changes "
                      "their case, or shuffles them."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Special Characters inserts accented letters such as é or ñ at the cursor."),
    QT_TRANSLATE_NOOP(
        "lexi::TipDialog",
        "Reword or translate every text an activity prints on the Instructions page."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Save a word list with the extension .htm to get a web page of your list."),
    QT_TRANSLATE_NOOP(
        "lexi::TipDialog",
        "Import reads any text file with one word, a comma and its clue on each line."),
    QT_TRANSLATE_NOOP("lexi::TipDialog",
                      "Merge adds the words of another list that are not yet in yours."),
};

}  // namespace

TipDialog::TipDialog(const QString& title, bool showNextTime, int firstTip, QWidget* parent)
    : QDialog(parent) {
  setObjectName("TipDialog");
  setWindowTitle(title);
  // tr() looks each string up in the lexi::TipDialog context that the QT_TRANSLATE_NOOP markers
  // name, in the language that is current at construction.
  for (const char* tip : kTips) tips_ << tr(tip);

  auto* heading = new QLabel(tr("<b>Did you know...</b>"), this);
  text_ = new QLabel(this);
  text_->setObjectName("TipText");
  text_->setWordWrap(true);
  text_->setMinimumSize(320, 80);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  showBox_ = new QCheckBox(tr("&Show this dialog box next time"), this);
  showBox_->setObjectName("TipShowBox");
  showBox_->setChecked(showNextTime);
  // Every toggle is forwarded at once, so the caller can store the choice without waiting for the
  // dialogue to close.
  connect(showBox_, &QCheckBox::toggled, this, &TipDialog::ShowNextTimeChanged);
  auto* next = new QPushButton(tr("&Next Tip"), this);
  // Going past the last tip returns to the first through ShowTip's wrap.
  connect(next, &QPushButton::clicked, this, [this] { ShowTip(current_ + 1); });
  auto* close = new QPushButton(tr("&Close"), this);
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
  // Called last because it writes into text_; any firstTip, even a negative or too large one, is
  // wrapped into range.
  ShowTip(firstTip);
}

bool TipDialog::ShowNextTime() const { return showBox_->isChecked(); }

void TipDialog::ShowTip(int index) {
  // Wraps both ways. With 10 tips, index 10 gives 0, and index -1 gives ((-1 % 10) + 10) % 10 = 9.
  current_ = ((index % tips_.size()) + tips_.size()) % tips_.size();
  text_->setText(tips_.at(current_));
}

}  // namespace lexi
