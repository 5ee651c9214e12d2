#include "app/cell_delegate.h"

#include <QLineEdit>

#include "app/cp1252_input.h"

namespace lexi {

CellDelegate::CellDelegate(std::map<int, int> maxLengths, QObject* parent)
    : QStyledItemDelegate(parent), maxLengths_(std::move(maxLengths)) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName("CellEditor");
  editor->setFrame(false);
  if (auto it = maxLengths_.find(index.column()); it != maxLengths_.end()) {
    editor->setMaxLength(it->second);
  }
  auto* validator = new Cp1252Validator(editor);
  connect(validator, &Cp1252Validator::Refused, this, &CellDelegate::CharactersRefused);
  editor->setValidator(validator);
  active_ = editor;
  return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  // Text longer than the limit (pasted or read from a file) stays whole in
  // the editor; the limit only stops typing beyond it.
  const QString text = index.data(Qt::EditRole).toString();
  if (text.size() > line->maxLength()) line->setMaxLength(static_cast<int>(text.size()));
  line->setText(text);
}

std::optional<int> CellDelegate::EditorCaret() const {
  if (!ActiveEditor()) return std::nullopt;
  return active_->cursorPosition();
}

void CellDelegate::CommitAndClose() {
  QLineEdit* editor = ActiveEditor();
  if (!editor) return;
  active_ = nullptr;
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellDelegate::ReopenAt(QAbstractItemView& view, const QModelIndex& index, int caret) {
  view.edit(index);
  if (QLineEdit* editor = ActiveEditor()) {
    editor->deselect();
    editor->setCursorPosition(caret);
  }
}

}  // namespace lexi
