// The in-place cell editor of the two grids: a line edit with the column's
// length limit that refuses characters Windows-1252 cannot hold. It keeps
// track of the open editor so commands can take its text in first.
#pragma once

#include <QAbstractItemView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <map>
#include <optional>

#include <QLineEdit>

namespace lexi {

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // maxLengths: column -> most user-perceived characters the editor takes.
  CellDelegate(std::map<int, int> maxLengths, QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  // The open editor, if any (a closed one is hidden until it is deleted).
  QLineEdit* ActiveEditor() const { return active_ && !active_->isHidden() ? active_.data() : nullptr; }
  std::optional<int> EditorCaret() const;
  // Hands the open editor's text to the model and closes it.
  void CommitAndClose();
  // Opens the editor of a cell again with the caret after `caret` characters.
  void ReopenAt(QAbstractItemView& view, const QModelIndex& index, int caret);

 private:
  std::map<int, int> maxLengths_;
  mutable QPointer<QLineEdit> active_;
};

}  // namespace lexi
