// Find and replace over the cells of a table model, with the options of the
// Find and Replace dialogues.
#pragma once

#include <QModelIndex>
#include <QRegularExpression>
#include <QString>

class QAbstractItemModel;

namespace lexi {

struct SearchOptions {
  enum Direction { TopToBottom, LeftToRight, BottomToTop, RightToLeft };
  enum Scope { AllCells, CurrentRow, CurrentColumn };
  QString text;
  QString replacement;
  Direction direction = TopToBottom;
  Scope scope = AllCells;
  bool caseSensitive = false;
  bool wholeWords = false;
  bool matchFromFirst = false;
  bool ignoreHtml = false;
  bool findInFixed = false;
  bool wildcards = false;
  bool promptOnReplace = false;
};

class GridSearch {
 public:
  // fixedColumns: the leading columns that are not edited (the row numbers);
  // they are searched only with findInFixed, and never changed.
  GridSearch(QAbstractItemModel& model, int fixedColumns) : model_(model), fixed_(fixedColumns) {}

  // The next matching cell after `from` in the options' order (from the
  // first cell when `from` is invalid); invalid when there is none.
  QModelIndex FindNext(const SearchOptions& options, const QModelIndex& from) const;

  // Whether the cell's text matches.
  bool Matches(const SearchOptions& options, const QModelIndex& cell) const;

  // Replaces every match inside the cell; the number of replacements.
  int ReplaceInCell(const SearchOptions& options, const QModelIndex& cell) const;

  static QRegularExpression Pattern(const SearchOptions& options);

 private:
  QModelIndex Step(const SearchOptions& options, const QModelIndex& at, const QModelIndex& anchor) const;
  QAbstractItemModel& model_;
  int fixed_;
};

}  // namespace lexi
