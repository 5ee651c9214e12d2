/*
 * Builds the Find or Replace dialogue from a SearchOptions value and reads the user's choices back
 * into one with Options. Direction and scope are radio groups whose button ids follow the enum
 * order, and the check boxes map one to one onto the boolean options. The Replace variant adds a
 * replacement field, a prompt option and a Replace all button. Each button ends the dialogue
 * through done() with a Result code, which the caller reads as the exec() value to tell Find,
 * Replace all and Cancel apart.
 */
#include "app/find_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexi {

FindDialog::FindDialog(bool replace, const SearchOptions& initial, QWidget* parent)
    : QDialog(parent), replace_(replace) {
  setObjectName(replace ? "ReplaceDlg" : "FindDlg");
  setWindowTitle(replace ? tr("Replace text") : tr("Find text"));

  auto* texts = new QFormLayout;
  findText_ = new QLineEdit(initial.text, this);
  findText_->setObjectName("FindText");
  texts->addRow(tr("Text to find"), findText_);
  if (replace) {
    replaceText_ = new QLineEdit(initial.replacement, this);
    replaceText_->setObjectName("ReplaceText");
    texts->addRow(tr("Text to replace"), replaceText_);
  }

  // Ids count from 0 in the order of items, so the items must be listed in the order of the enum
  // they stand for, because Options casts checkedId straight back to it. For example,
  // initial.direction = BottomToTop (2) checks the third button.
  auto makeGroup = [this](const QString& title, std::initializer_list<const char*> items,
                          int checked, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(this);
    int id = 0;
    for (const char* item : items) {
      auto* radio = new QRadioButton(tr(item), box);
      group->addButton(radio, id);
      radio->setChecked(id == checked);
      layout->addWidget(radio);
      ++id;
    }
    return box;
  };
  auto* directionBox =
      makeGroup(tr("Direction"),
                {QT_TR_NOOP("Forward (top to bottom)"), QT_TR_NOOP("Forward (left to right)"),
                 QT_TR_NOOP("Backward (bottom to top)"), QT_TR_NOOP("Backward (right to left)")},
                initial.direction, direction_);
  auto* scopeBox = makeGroup(
      tr("Scope"),
      {QT_TR_NOOP("All cells"), QT_TR_NOOP("Current row only"), QT_TR_NOOP("Current column only")},
      initial.scope, scope_);

  auto* optionsBox = new QGroupBox(this);
  auto* optionsLayout = new QVBoxLayout(optionsBox);
  auto addOption = [&](const QString& text, bool on) {
    auto* box = new QCheckBox(text, optionsBox);
    box->setChecked(on);
    optionsLayout->addWidget(box);
    return box;
  };
  caseSensitive_ = addOption(tr("&Case sensitive"), initial.caseSensitive);
  wholeWords_ = addOption(tr("&Whole words only"), initial.wholeWords);
  matchFirst_ = addOption(tr("&Match from first char"), initial.matchFromFirst);
  ignoreHtml_ = addOption(tr("&Ignore HTML tags"), initial.ignoreHtml);
  findFixed_ = addOption(tr("&Find in fixed cells"), initial.findInFixed);
  wildcards_ = addOption(tr("Match with &wildcards"), initial.wildcards);
  if (replace) prompt_ = addOption(tr("&Prompt on replace"), initial.promptOnReplace);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(tr("Ok"), this);
  ok->setObjectName("FindOkBtn");
  ok->setDefault(true);
  // Cancelled and FindOk equal QDialog's Rejected and Accepted, so closing with Escape reads as
  // Cancelled.
  connect(ok, &QPushButton::clicked, this, [this] { done(FindOk); });
  buttons->addWidget(ok);
  if (replace) {
    auto* all = new QPushButton(tr("Replace all"), this);
    all->setObjectName("ReplaceAllBtn");
    connect(all, &QPushButton::clicked, this, [this] { done(ReplaceAll); });
    buttons->addWidget(all);
  }
  auto* cancel = new QPushButton(tr("Cancel"), this);
  connect(cancel, &QPushButton::clicked, this, [this] { done(Cancelled); });
  buttons->addWidget(cancel);

  auto* groups = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(directionBox);
  left->addWidget(scopeBox);
  groups->addLayout(left);
  groups->addWidget(optionsBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texts);
  layout->addLayout(groups);
  layout->addLayout(buttons);
}

SearchOptions FindDialog::Options() const {
  SearchOptions options;
  options.text = findText_->text();
  if (replaceText_) options.replacement = replaceText_->text();
  options.direction = static_cast<SearchOptions::Direction>(direction_->checkedId());
  options.scope = static_cast<SearchOptions::Scope>(scope_->checkedId());
  options.caseSensitive = caseSensitive_->isChecked();
  options.wholeWords = wholeWords_->isChecked();
  options.matchFromFirst = matchFirst_->isChecked();
  options.ignoreHtml = ignoreHtml_->isChecked();
  options.findInFixed = findFixed_->isChecked();
  options.wildcards = wildcards_->isChecked();
  // replaceText_ and prompt_ exist only in the Replace dialogue; in Find the replacement stays
  // empty and promptOnReplace stays false.
  options.promptOnReplace = prompt_ && prompt_->isChecked();
  return options;
}

}  // namespace lexi
