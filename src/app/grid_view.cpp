#include "app/grid_view.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lexi {

GridView::GridView(QWidget* parent) : QTableView(parent) {
  setTabKeyNavigation(true);
  // A click on the cell already current opens its editor at once (see
  // mouseReleaseEvent): Qt's delayed "selected clicked" editing would let the
  // first keys typed after the click go astray.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
}

bool GridView::IsEditable(const QModelIndex& index) const {
  return index.isValid() && (index.flags() & Qt::ItemIsEditable) &&
         (index.flags() & Qt::ItemIsEnabled) && !isColumnHidden(index.column());
}

QModelIndex GridView::FirstEditable() const {
  if (!model() || model()->rowCount(rootIndex()) == 0) return {};
  const QModelIndex first = model()->index(0, 0, rootIndex());
  return IsEditable(first) ? first : NextEditable(first, true);
}

QModelIndex GridView::NextEditable(const QModelIndex& index, bool forward) const {
  if (!model() || !index.isValid()) return {};
  const int rows = model()->rowCount(rootIndex());
  const int columns = model()->columnCount(rootIndex());
  int row = index.row(), column = index.column();
  while (true) {
    column += forward ? 1 : -1;
    if (column >= columns) {
      column = 0;
      ++row;
    } else if (column < 0) {
      column = columns - 1;
      --row;
    }
    if (row < 0 || row >= rows) return {};
    const QModelIndex cell = model()->index(row, column, rootIndex());
    if (IsEditable(cell)) return cell;
  }
}

QModelIndex GridView::EditableInRow(const QModelIndex& index) const {
  if (!index.isValid() || IsEditable(index)) return index;
  const int columns = model()->columnCount(rootIndex());
  for (int distance = 1; distance < columns; ++distance) {
    for (int column : {index.column() + distance, index.column() - distance}) {
      if (column < 0 || column >= columns) continue;
      const QModelIndex cell = index.sibling(index.row(), column);
      if (IsEditable(cell)) return cell;
    }
  }
  return index;
}

void GridView::MakeCurrent(const QModelIndex& cell) {
  if (!cell.isValid() || !selectionModel()) return;
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = currentIndex();
  if (!IsEditable(current) && (action == MoveNext || action == MovePrevious)) {
    // Nowhere to start from: Tab starts at the first cell.
    return current.isValid() ? EditableInRow(current) : FirstEditable();
  }
  if (action == MoveNext) return NextEditable(current, true);
  if (action == MovePrevious) return NextEditable(current, false);
  return EditableInRow(QTableView::moveCursor(action, modifiers));
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const bool typed =
      !event->text().isEmpty() && event->text().at(0).isPrint() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (typed && state() != EditingState && !IsEditable(currentIndex())) {
    // The key goes into a cell that takes it, never into the row numbers.
    MakeCurrent(currentIndex().isValid() ? EditableInRow(currentIndex()) : FirstEditable());
  }
  QTableView::keyPressEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex pressed = indexAt(event->position().toPoint());
  const bool plainClick = event->button() == Qt::LeftButton &&
                          !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  clickedCurrent_ = plainClick && pressed.isValid() && pressed == currentIndex() &&
                            selectionModel() && selectionModel()->isSelected(pressed)
                        ? QPersistentModelIndex(pressed)
                        : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
  // A click on a row number chooses that row's first cell to type in.
  if (plainClick && pressed.isValid() && !IsEditable(pressed)) MakeCurrent(EditableInRow(pressed));
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  const QPersistentModelIndex clicked = clickedCurrent_;
  clickedCurrent_ = QPersistentModelIndex();
  QTableView::mouseReleaseEvent(event);
  if (clicked.isValid() && clicked == indexAt(event->position().toPoint()) &&
      clicked == currentIndex() && IsEditable(clicked) && state() != EditingState) {
    edit(clicked);
  }
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // Tab from the box before the grid starts at the first cell; coming back
  // with Shift+Tab (or any other way) keeps the cell, if it takes typing.
  if (event->reason() == Qt::TabFocusReason) {
    MakeCurrent(FirstEditable());
  } else if (!IsEditable(currentIndex())) {
    MakeCurrent(currentIndex().isValid() ? EditableInRow(currentIndex()) : FirstEditable());
  }
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool forward = hint == QAbstractItemDelegate::EditNextItem;
  const bool tabbed = forward || hint == QAbstractItemDelegate::EditPreviousItem;
  if (tabbed && !NextEditable(currentIndex(), forward).isValid()) {
    // Tab past the last cell, or Shift+Tab before the first: on to the
    // next control, as from a cell that is not being edited.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(forward);
    return;
  }
  QTableView::closeEditor(editor, hint);
}

}  // namespace lexi
