/*
 * Builds the spell dialogue for one query and records which button ended it, together with the
 * text of the Change To box. The suggestion list feeds the box, every button goes through Finish,
 * and the caller reads Decision() once the dialogue has closed.
 */
#include "app/spell_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexi {

SpellDialog::SpellDialog(const SpellQuery& query, QWidget* parent) : QDialog(parent) {
  setObjectName("SpellDlg");
  setWindowTitle(tr("Spell Check"));
  auto* notFound = new QLabel(tr("Not in Dictionary:"), this);
  auto* word = new QLabel(QString::fromUtf8(query.word), this);
  word->setObjectName("SpellWord");
  QFont bold = word->font();
  bold.setBold(true);
  word->setFont(bold);
  auto* context = new QLabel(QString::fromUtf8(query.context), this);
  context->setObjectName("SpellContext");
  context->setWordWrap(true);
  auto* changeLabel = new QLabel(tr("Change To:"), this);
  changeTo_ = new QLineEdit(this);
  changeTo_->setObjectName("SpellChangeTo");
  suggestions_ = new QListWidget(this);
  suggestions_->setObjectName("SpellSuggestions");
  for (const auto& s : query.suggestions) suggestions_->addItem(QString::fromUtf8(s));
  // The box starts on the first suggestion, or on the word itself when there are none; suggestions
  // {"receive", "relieve"} start it at "receive".
  changeTo_->setText(query.suggestions.empty() ? QString::fromUtf8(query.word)
                                               : QString::fromUtf8(query.suggestions.front()));
  if (!query.suggestions.empty()) suggestions_->setCurrentRow(0);
  // Connected after the first row is set; from then on, picking a suggestion overwrites whatever
  // was typed into the box.
  connect(suggestions_, &QListWidget::currentTextChanged, changeTo_, &QLineEdit::setText);

  auto addButton = [this](const QString& text, SpellAction action, const char* name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // No button takes Enter by auto-default, so Enter triggers Change, the one set as default
    // below.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action] { Finish(action); });
    return button;
  };
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(addButton(tr("&Ignore"), SpellAction::Ignore, "SpellIgnoreBtn"));
  buttons->addWidget(addButton(tr("I&gnore All"), SpellAction::IgnoreAll, "SpellIgnoreAllBtn"));
  auto* change = addButton(tr("&Change"), SpellAction::Change, "SpellChangeBtn");
  change->setDefault(true);
  buttons->addWidget(change);
  buttons->addWidget(addButton(tr("Change A&ll"), SpellAction::ChangeAll, "SpellChangeAllBtn"));
  buttons->addWidget(addButton(tr("&Add"), SpellAction::Add, "SpellAddBtn"));
  // The buttons fill the third column across all four grid rows; the stretch keeps Cancel at the
  // bottom.
  buttons->addStretch();
  buttons->addWidget(addButton(tr("Cancel"), SpellAction::Cancel, "SpellCancelBtn"));

  auto* grid = new QGridLayout(this);
  grid->addWidget(notFound, 0, 0);
  grid->addWidget(word, 0, 1);
  grid->addWidget(context, 1, 0, 1, 2);
  grid->addWidget(changeLabel, 2, 0);
  grid->addWidget(changeTo_, 2, 1);
  grid->addWidget(new QLabel(tr("Suggestions:"), this), 3, 0, Qt::AlignTop);
  grid->addWidget(suggestions_, 3, 1);
  grid->addLayout(buttons, 0, 2, 4, 1);
}

void SpellDialog::Finish(SpellAction action) {
  decision_.action = action;
  decision_.replacement = changeTo_->text().toStdString();
  // Cancel rejects and every other action accepts; the replacement text is recorded for every
  // action. Closing with Escape or the title bar calls reject() without Finish, which leaves
  // decision_ as it was constructed.
  if (action == SpellAction::Cancel) reject(); else accept();
}

}  // namespace lexi
