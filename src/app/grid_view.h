// A table view for typing a list in: Tab and Shift+Tab walk the editable
// cells in reading order and leave the grid at either end, a cell that
// cannot be edited (the row numbers) never holds the focus, and every key
// typed goes into the cell that shows the focus, from its first character.
#pragma once

#include <QPersistentModelIndex>
#include <QTableView>

namespace lexi {

class GridView : public QTableView {
  Q_OBJECT
 public:
  explicit GridView(QWidget* parent = nullptr);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  // Typing edits; it never jumps to a cell that starts with the letter.
  void keyboardSearch(const QString&) override {}

 private:
  bool IsEditable(const QModelIndex& index) const;
  // The first editable cell of the grid, in reading order.
  QModelIndex FirstEditable() const;
  // The next (or previous) editable cell after index in reading order;
  // invalid past either end.
  QModelIndex NextEditable(const QModelIndex& index, bool forward) const;
  // The editable cell of index's row nearest to it (itself when editable).
  QModelIndex EditableInRow(const QModelIndex& index) const;
  // Moves the focus to cell (selecting it) without opening an editor.
  void MakeCurrent(const QModelIndex& cell);

  QPersistentModelIndex clickedCurrent_;  // pressed on the cell already current
};

}  // namespace lexi
