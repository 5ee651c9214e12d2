// WLTable's model: the three columns of the word list grid model ("Cnt",
// "Word", "Clue - Definition") for a QTableView, with every user edit
// recorded on an undo stack.
#pragma once

#include <QAbstractTableModel>

class QUndoStack;

namespace lexi {

class WordGrid;

class WordGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  WordGridModel(WordGrid& grid, QUndoStack& undo, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A user edit: goes on the undo stack.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // Writes a cell without recording it (undo and redo themselves).
  void SetCellQuietly(int gridRow, int col, const QString& text);
  // The grid model was rewritten behind the view's back.
  void Refresh();

  WordGrid& grid() { return grid_; }

 signals:
  // Text with characters Windows-1252 cannot hold was given; they were left out.

 private:
  WordGrid& grid_;
  QUndoStack& undo_;
  int shownRows_ = 0;
};

}  // namespace lexi
