/*
 * Creates the grids' line-edit cell editors with per-column length limits and remembers the one
 * last opened, so callers can read its caret, commit it, or reopen a cell with the caret in place.
 */
#include "app/cell_delegate.h"

#include <QLineEdit>

#include <algorithm>

#include "app/text_input.h"

namespace lexi {

CellDelegate::CellDelegate(std::map<int, int> maxLengths, QObject* parent)
    : QStyledItemDelegate(parent), maxLengths_(std::move(maxLengths)) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setObjectName("CellEditor");
  editor->setFrame(false);
  const auto it = maxLengths_.find(index.column());
  // Columns missing from the map get a limit of 0, which setEditorData leaves as it is.
  editor->setValidator(new LengthValidator(it != maxLengths_.end() ? it->second : 0, editor));
  // active_ is mutable because createEditor is const; as a QPointer it turns null when the editor
  // is deleted.
  active_ = editor;
  return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  // Text longer than the limit (pasted or read from a file) stays whole in
  // the editor; the limit only stops typing beyond it.
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* limit = qobject_cast<LengthValidator*>(const_cast<QValidator*>(line->validator()))) {
    // For example, a limit of 10 and a stored text of 14 characters raise this editor's limit to
    // 14.
    if (limit->Limit() > 0) limit->SetLimit(std::max(limit->Limit(), CharacterCount(text)));
  }
  line->setText(text);
}

std::optional<int> CellDelegate::EditorCaret() const {
  if (!ActiveEditor()) return std::nullopt;
  // The caret is counted in characters, not UTF-16 units; ReopenAt converts it back.
  return CharactersBefore(active_->text(), active_->cursorPosition());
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
    editor->setCursorPosition(Utf16Position(editor->text(), caret));
  }
}

}  // namespace lexi
