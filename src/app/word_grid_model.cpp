/*
 * Presents the word grid to a table view as three columns: a read-only row number column and two
 * editable text columns, showing grid rows from 1 onward. A user edit becomes a CellEdit pushed on
 * the undo stack. The stack applies it through SetCellQuietly, which writes the grid and tells the
 * view what changed, and undo writes the old text back the same way.
 */
#include "app/word_grid_model.h"

#include <QBrush>
#include <QCoreApplication>
#include <QPalette>
#include <QUndoCommand>
#include <QUndoStack>

#include "app/text_input.h"
#include "text/text.h"
#include "wordlist/word_grid.h"

namespace lexi {
namespace {

// One cell change held as before and after text; it keeps a reference to the model, so the model
// must outlive the undo stack's commands.
class CellEdit : public QUndoCommand {
 public:
  CellEdit(WordGridModel& model, int gridRow, int col, QString before, QString after)
      : model_(model), row_(gridRow), col_(col), before_(std::move(before)), after_(std::move(after)) {
    setText(WordGridModel::tr("Edit cell"));
  }
  void undo() override { model_.SetCellQuietly(row_, col_, before_); }
  void redo() override { model_.SetCellQuietly(row_, col_, after_); }

 private:
  WordGridModel& model_;
  int row_, col_;
  QString before_, after_;
};

}  // namespace

WordGridModel::WordGridModel(WordGrid& grid, QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), undo_(undo) {
  // Grid row 0 is not shown: view row r is grid row r + 1, so a grid of 6 rows shows 5.
  shownRows_ = grid_.RowCount() - 1;
}

int WordGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int WordGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant WordGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    // The number column holds no text of its own; it shows the 1-based grid row.
    if (index.column() == kCntColumn) return row;
    return ToQString(grid_.Cell(index.column(), row));
  }
  if (role == Qt::BackgroundRole && index.column() == kCntColumn) {
    return QPalette().brush(QPalette::Button);
  }
  if (role == Qt::TextAlignmentRole && index.column() == kCntColumn) {
    return int(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role == Qt::ForegroundRole && grid_.HasSpellingMark(index.column(), row)) {
    return QBrush(Qt::red);
  }
  return {};
}

QVariant WordGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case kCntColumn:
      return QCoreApplication::translate("WordList", kCntHeading);
    case kWordColumn:
      return QCoreApplication::translate("WordList", kWordHeading);
    case kClueColumn:
      return QCoreApplication::translate("WordList", kClueHeading);
    default: return {};
  }
}

Qt::ItemFlags WordGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() != kCntColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

bool WordGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() == kCntColumn) return false;
  const int row = index.row() + 1;
  // Normalised to NFC first, so text that differs only in how it is composed compares equal and
  // pushes nothing.
  const QString after = ToQString(FromQString(value.toString()));
  const QString before = ToQString(grid_.Cell(index.column(), row));
  if (after == before) return true;
  // QUndoStack::push calls redo() at once, and that call is what writes the cell.
  undo_.push(new CellEdit(*this, row, index.column(), before, after));
  return true;
}

void WordGridModel::SetCellQuietly(int gridRow, int col, const QString& text) {
  // Grows the grid when the row lies beyond its end. With 5 shown rows, a write to grid row 7
  // makes 8 rows, and the changed count forces a full reset.
  if (gridRow >= grid_.RowCount()) grid_.SetRowCount(gridRow + 1);
  grid_.SetCell(col, gridRow, FromQString(text));
  if (grid_.RowCount() - 1 != shownRows_) {
    Refresh();
    return;
  }
  const QModelIndex cell = index(gridRow - 1, col);
  emit dataChanged(cell, cell);
}

void WordGridModel::Refresh() {
  const int rows = grid_.RowCount() - 1;
  if (rows != shownRows_) {
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
  } else if (rows > 0) {
    // With the same row count any cell may have changed, so all of them are announced; with no
    // rows there is nothing to announce.
    emit dataChanged(index(0, 0), index(rows - 1, 2));
  }
}

}  // namespace lexi
